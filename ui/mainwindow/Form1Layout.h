#pragma once
// The controls of the main window: names, geometry, fonts, texts, initial state, tab order.
#include "ui/mainwindow/Form1Ui.h"

class QWidget;

namespace tpcalc {

// Creates every control of the main window on `form` and returns them by name.
Form1Ui LayOutForm1(QWidget& form);

}  // namespace tpcalc
