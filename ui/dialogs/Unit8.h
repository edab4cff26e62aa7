#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form8Spec();

class TForm8 : public MeasureDialog {
    Q_OBJECT
public:
    TForm8() : MeasureDialog(Form8Spec()) {}
};

}  // namespace tpcalc
