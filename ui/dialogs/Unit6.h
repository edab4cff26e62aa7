#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form6Spec();

class TForm6 : public MeasureDialog {
    Q_OBJECT
public:
    TForm6() : MeasureDialog(Form6Spec()) {}
};

}  // namespace tpcalc
