/*
 * Supplies the names, caption, position and size of the window for cable in channels, leaving
 * controls and groups unset.
 */
#include "ui/dialogs/Unit20.h"

namespace tpcalc {

const DialogSpec& Form20Spec() {
    static const DialogSpec spec{
        .className = "TForm20",
        .objectName = "Form20",
        .caption = "Строительство кабельной линии в каналах",
        .left = 733,
        .top = 180,
        .width = 599,
        .height = 217,
    };
    return spec;
}

}  // namespace tpcalc
