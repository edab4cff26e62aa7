#pragma once
// The main window's controls by their names: the layout creates and fills them, the
// window owns them, accessibility and the handlers work on them.
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tpcalc {

class RadioGroup;

struct MainWindowControls {
    QLabel* logo = nullptr;
    QLabel* powerLabel = nullptr;  // names the power edit
    QLabel* powerNote = nullptr;  // the note under it
    QLabel* title = nullptr;
    QLabel* disclaimer = nullptr;
    QLabel* methodCaption = nullptr;  // caption of the method
    QLabel* voltageCaption = nullptr;  // caption of the voltage
    QLabel* categoryCaption = nullptr;  // caption of the category
    QLabel* organisationalRowLabel = nullptr;  // the result grid's rows
    QLabel* lastMileRowLabel = nullptr;
    QLabel* totalRowLabel = nullptr;
    QLabel* measuresCaption = nullptr;  // caption of both measure lists
    QLineEdit* power = nullptr;
    RadioGroup* voltage = nullptr;  // voltage
    RadioGroup* category = nullptr;  // power category
    RadioGroup* method = nullptr;  // method
    RadioGroup* standardizedMeasures = nullptr;  // measures of the standardized rate
    RadioGroup* perKwMeasures = nullptr;  // measures of the rate per kW
    QPushButton* addMeasure = nullptr;     // "Добавить мероприятие"
    QPushButton* newCalculation = nullptr;     // "Новый расчет"
    QPlainTextEdit* report = nullptr;
    std::array<QLabel*, 17> Panel{};  // Panel[1] .. Panel[16]
};

// The result grid's value panels by row, each net, VAT and gross: numbers into MainWindowControls::Panel.
struct GridPanels {
    std::array<int, 3> organisational, lastMile, total;
};
inline constexpr GridPanels kGridPanels{{6, 7, 8}, {10, 11, 12}, {14, 15, 16}};

}  // namespace tpcalc
