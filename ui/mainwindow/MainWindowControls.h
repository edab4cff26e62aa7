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
    QLabel* powerNote = nullptr;   // the note under it
    QLabel* title = nullptr;
    QLabel* disclaimer = nullptr;
    QLabel* methodCaption = nullptr;
    QLabel* voltageCaption = nullptr;
    QLabel* categoryCaption = nullptr;
    QLabel* organisationalRowLabel = nullptr;  // the result grid's rows
    QLabel* lastMileRowLabel = nullptr;
    QLabel* totalRowLabel = nullptr;
    QLabel* measuresCaption = nullptr;  // caption of both measure lists
    QLineEdit* power = nullptr;
    RadioGroup* voltage = nullptr;
    RadioGroup* category = nullptr;  // the power category
    RadioGroup* method = nullptr;
    RadioGroup* standardizedMeasures = nullptr;  // the measures of the standardized rate
    RadioGroup* perKwMeasures = nullptr;         // the measures of the rate per kW
    QPushButton* addMeasure = nullptr;           // "Добавить мероприятие"
    QPushButton* newCalculation = nullptr;       // "Новый расчет"
    QPlainTextEdit* report = nullptr;
    // The result grid by row (GridRow) and column (GridColumn): Panel1..Panel16 row by row.
    std::array<std::array<QLabel*, 4>, 4> resultPanels{};
};

// The result grid's rows: the header, then the three rows of amounts.
enum GridRow { kHeaderRow, kOrganisationalRow, kLastMileRow, kTotalRow };
// Its columns: the row's caption, then the amount without VAT, the VAT, with VAT.
enum GridColumn { kCaptionColumn, kNetColumn, kVatColumn, kGrossColumn };

}  // namespace tpcalc
