/*
 * Supplies a window's names, caption, position and size from a static built on first use, without
 * setting controls or groups.
 */
#include "ui/dialogs/Unit10.h"

namespace tpcalc {

const DialogSpec& Form10Spec() {
    // Fields not named here keep their defaults, and the ones that are named must follow their
    // declaration order in DialogSpec.
    static const DialogSpec spec{
        .className = "TForm10",
        .objectName = "Form10",
        .caption = "Строительство воздушной линии на железобетонных опорах",
        .left = 252,
        .top = 103,
        .width = 616,
        .height = 234,
    };
    return spec;
}

}  // namespace tpcalc
