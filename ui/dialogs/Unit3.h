#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form3Spec();

class TForm3 : public MeasureDialog {
    Q_OBJECT
public:
    TForm3() : MeasureDialog(Form3Spec()) {}
};

}  // namespace tpcalc
