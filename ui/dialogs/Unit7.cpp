/*
 * Describes Form7's window by class, name, caption, position and size alone; no controls, groups
 * or rates are given.
 */
#include "ui/dialogs/Unit7.h"

namespace tpcalc {

const DialogSpec& Form7Spec() {
    static const DialogSpec spec{
        .className = "TForm7",
        .objectName = "Form7",
        .caption = "Строительство линий электропередачи (ЛЭП) 0,4 кВ",
        .left = 419,
        .top = 230,
        .width = 625,
        .height = 146,
    };
    return spec;
}

}  // namespace tpcalc
