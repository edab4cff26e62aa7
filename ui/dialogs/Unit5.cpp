#include "ui/dialogs/Unit5.h"

namespace tpcalc {

const DialogSpec& Form5Spec() {
    static const DialogSpec spec{
        .className = "TForm5",
        .objectName = "Form5",
        .caption = "Строительство ТП",
        .left = 434,
        .top = 157,
        .width = 742,
        .height = 169,
    };
    return spec;
}

}  // namespace tpcalc
