#include "ui/dialogs/Unit6.h"

namespace tpcalc {

const DialogSpec& Form6Spec() {
    static const DialogSpec spec{
        .className = "TForm6",
        .objectName = "Form6",
        .caption = "Строительство воздушной линии на деревянных опорах",
        .left = 530,
        .top = 131,
        .width = 560,
        .height = 242,
    };
    return spec;
}

}  // namespace tpcalc
