#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form7Spec();

class TForm7 : public MeasureDialog {
    Q_OBJECT
public:
    TForm7() : MeasureDialog(Form7Spec()) {}
};

}  // namespace tpcalc
