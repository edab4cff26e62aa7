#pragma once
// The main window: the three steps, the report, the result grid, the routing.
#include <QWidget>
#include <array>
#include <functional>

#include "core/CalculationState.h"
#include "ui/Form1Ui.h"

namespace tpcalc {

struct DialogSpec;

// The measure dialog built from this data, as the routing names it.
using DialogLookup = std::function<QWidget*(const DialogSpec& table)>;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `state` is the calculation the window steps through; `dialogs` finds the dialog a
    // measure is routed to.
    TForm1(CalculationState& state, DialogLookup dialogs, QWidget* parent = nullptr);

    // Appends one line to the report Memo1.
    void AppendReportLine(const QString& line);

    const Form1Ui& ui() const { return ui_; }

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
    void ShowDialog(QWidget* dialog, int variant);

    CalculationState& state_;
    DialogLookup dialogs_;
    Form1Ui ui_;
};

}  // namespace tpcalc
