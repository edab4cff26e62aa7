/*
 * Describes Form4's window by class, name, caption, position and size alone; no controls or groups
 * are given.
 */
#include "ui/dialogs/Unit4.h"

namespace tpcalc {

const DialogSpec& Form4Spec() {
    static const DialogSpec spec{
        .className = "TForm4",
        .objectName = "Form4",
        .caption = "Строительство реклоузеров",
        .left = 450,
        .top = 122,
        .width = 527,
        .height = 195,
    };
    return spec;
}

}  // namespace tpcalc
