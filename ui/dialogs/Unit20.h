#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form20Spec();

class TForm20 : public MeasureDialog {
    Q_OBJECT
public:
    TForm20() : MeasureDialog(Form20Spec()) {}
};

}  // namespace tpcalc
