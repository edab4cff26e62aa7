#include "ui/dialogs/Unit8.h"

namespace tpcalc {

const DialogSpec& Form8Spec() {
    static const DialogSpec spec{
        .className = "TForm8",
        .objectName = "Form8",
        .caption = "Строительство воздушной линии на металлических опорах",
        .left = 430,
        .top = 147,
        .width = 572,
        .height = 218,
    };
    return spec;
}

}  // namespace tpcalc
