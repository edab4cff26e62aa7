#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form10Spec();

class TForm10 : public MeasureDialog {
    Q_OBJECT
public:
    TForm10() : MeasureDialog(Form10Spec()) {}
};

}  // namespace tpcalc
