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

struct Form1Ui {
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;  // names the power edit
    QLabel* Label2 = nullptr;  // the note under it
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* StaticText1 = nullptr;  // caption of RadioGroup3
    QLabel* StaticText2 = nullptr;  // caption of RadioGroup1
    QLabel* StaticText3 = nullptr;  // caption of RadioGroup2
    QLabel* StaticText4 = nullptr;  // the result grid's rows
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;  // caption of RadioGroup4 and RadioGroup5
    QLineEdit* Edit1 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;  // voltage
    RadioGroup* RadioGroup2 = nullptr;  // power category
    RadioGroup* RadioGroup3 = nullptr;  // method
    RadioGroup* RadioGroup4 = nullptr;  // measures of the standardized rate
    RadioGroup* RadioGroup5 = nullptr;  // measures of the rate per kW
    QPushButton* Button1 = nullptr;     // "Добавить мероприятие"
    QPushButton* Button2 = nullptr;     // "Новый расчет"
    QPlainTextEdit* Memo1 = nullptr;
    std::array<QLabel*, 17> Panel{};  // Panel[1] .. Panel[16]
};

// The result grid's value panels by row, each net, VAT and gross: numbers into Form1Ui::Panel.
struct GridPanels {
    std::array<int, 3> organisational, lastMile, total;
};
inline constexpr GridPanels kGridPanels{{6, 7, 8}, {10, 11, 12}, {14, 15, 16}};

}  // namespace tpcalc
