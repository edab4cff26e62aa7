#include "ui/dialogs/Unit9.h"

namespace tpcalc {

const DialogSpec& Form9Spec() {
    static const DialogSpec spec{
        .className = "TForm9",
        .objectName = "Form9",
        .caption = "Строительство пунктов секционирования",
        .left = 450,
        .top = 223,
        .width = 637,
        .height = 143,
    };
    return spec;
}

}  // namespace tpcalc
