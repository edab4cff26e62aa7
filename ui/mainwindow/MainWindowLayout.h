#pragma once
// The controls of the main window: names, geometry, fonts, texts, initial state, tab order.
#include "ui/mainwindow/MainWindowControls.h"

class QWidget;

namespace tpcalc {

// The main window itself: its caption, its frame's position on the screen, its fixed client size.
struct WindowPlace {
    const char* caption;
    int left, top, width, height;
};
inline constexpr WindowPlace kMainWindow{
    .caption = "Калькулятор  Технологического Присоединения АО ТАЛМИР",
    .left = 211,
    .top = 155,
    .width = 1097,
    .height = 625,
};

// Creates every control of the main window on `form` and returns them by name.
MainWindowControls LayOutMainWindow(QWidget& form);

}  // namespace tpcalc
