#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form11Spec();

class TForm11 : public MeasureDialog {
    Q_OBJECT
public:
    TForm11() : MeasureDialog(Form11Spec()) {}
};

}  // namespace tpcalc
