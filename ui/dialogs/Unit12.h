#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form12Spec();

class TForm12 : public MeasureDialog {
    Q_OBJECT
public:
    TForm12() : MeasureDialog(Form12Spec()) {}
};

}  // namespace tpcalc
