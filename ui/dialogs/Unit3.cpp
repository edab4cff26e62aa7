#include "ui/dialogs/Unit3.h"

namespace tpcalc {

const DialogSpec& Form3Spec() {
    static const DialogSpec spec{
        .className = "TForm3",
        .objectName = "Form3",
        .caption = "Строительство кабельно линии в галлереях и эстакадах",
        .left = 787,
        .top = 178,
        .width = 610,
        .height = 266,
    .resizable = true,
    .outerSize = true,
    };
    return spec;
}

}  // namespace tpcalc
