#include "ui/dialogs/Unit11.h"

namespace tpcalc {

const DialogSpec& Form11Spec() {
    static const DialogSpec spec{
        .className = "TForm11",
        .objectName = "Form11",
        .caption = "Строительство ТП, РТП, ПС",
        .left = 503,
        .top = 207,
        .width = 560,
        .height = 156,
    };
    return spec;
}

}  // namespace tpcalc
