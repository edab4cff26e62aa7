#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form5Spec();

class TForm5 : public MeasureDialog {
    Q_OBJECT
public:
    TForm5() : MeasureDialog(Form5Spec()) {}
};

}  // namespace tpcalc
