#pragma once
// The controls of the main window: names, geometry, fonts, texts, initial state, tab order.
#include "ui/mainwindow/Form1Ui.h"

class QWidget;

namespace tpcalc {

// The main window itself: its caption, its frame's position on the screen, its fixed client size.
struct WindowSpec {
    const char* caption;
    int left, top, width, height;
};
inline constexpr WindowSpec kForm1Window{
    .caption = "Калькулятор  Технологического Присоединения АО ТАЛМИР",
    .left = 211,
    .top = 155,
    .width = 1097,
    .height = 625,
};

// Creates every control of the main window on `form` and returns them by name.
Form1Ui LayOutForm1(QWidget& form);

}  // namespace tpcalc
