#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form16Spec();

class TForm16 : public MeasureDialog {
    Q_OBJECT
public:
    TForm16() : MeasureDialog(Form16Spec()) {}
};

}  // namespace tpcalc
