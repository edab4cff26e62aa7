#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form2Spec();

class TForm2 : public MeasureDialog {
    Q_OBJECT
public:
    TForm2() : MeasureDialog(Form2Spec()) {}
};

}  // namespace tpcalc
