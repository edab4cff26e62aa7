/*
 * Supplies the trench cable window's names, caption, position and size from a shared static,
 * without setting controls or groups.
 */
#include "ui/dialogs/Unit12.h"

namespace tpcalc {

const DialogSpec& Form12Spec() {
    static const DialogSpec spec{
        .className = "TForm12",
        .objectName = "Form12",
        .caption = "Строительство кабельной линии в траншее",
        .left = 347,
        .top = 83,
        .width = 527,
        .height = 222,
    };
    return spec;
}

}  // namespace tpcalc
