#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form4Spec();

class TForm4 : public MeasureDialog {
    Q_OBJECT
public:
    TForm4() : MeasureDialog(Form4Spec()) {}
};

}  // namespace tpcalc
