#include "ui/dialogs/Unit2.h"

namespace tpcalc {

const DialogSpec& Form2Spec() {
    static const DialogSpec spec{
        .className = "TForm2",
        .objectName = "Form2",
        .caption = "Строительство воздушной линии по существующим опорам",
        .left = 277,
        .top = 137,
        .width = 520,
        .height = 219,
    };
    return spec;
}

}  // namespace tpcalc
