/*
 * Supplies the names, caption, position and size of the window for cable in blocks, leaving
 * controls and groups unset.
 */
#include "ui/dialogs/Unit16.h"

namespace tpcalc {

const DialogSpec& Form16Spec() {
    static const DialogSpec spec{
        .className = "TForm16",
        .objectName = "Form16",
        .caption = "Строительство кабельной линии в блоках",
        .left = 315,
        .top = 117,
        .width = 501,
        .height = 213,
    };
    return spec;
}

}  // namespace tpcalc
