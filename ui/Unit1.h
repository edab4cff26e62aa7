#pragma once
// The main window: the three steps, the report, the result grid, the routing.
#include <QWidget>
#include <array>

#include "core/CalculationState.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tpcalc {

class RadioGroup;

// Unit1's values, shared by every window.
CalculationState& State();

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Appends one line to the report Memo1.
    void AppendReportLine(const QString& line);

    QLabel* Image1 = nullptr;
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

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void RadioGroup3Click(int item);
    void RadioGroup1Click(int item);
    void RadioGroup2Click(int item);
    void Button1Click();
    void Button2Click();

    void ShowPanels(const std::array<int, 6>& panels, const std::array<std::string, 6>& texts);
    void EnableMeasureList();
};

}  // namespace tpcalc
