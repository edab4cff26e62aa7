#pragma once
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

const DialogSpec& Form9Spec();

class TForm9 : public MeasureDialog {
    Q_OBJECT
public:
    TForm9() : MeasureDialog(Form9Spec()) {}
};

}  // namespace tpcalc
