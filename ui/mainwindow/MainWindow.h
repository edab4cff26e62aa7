#pragma once
// The main window: the three steps, the report, the result grid, the routing, in a fixed
// client area between the menu bar above and the status bar below.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "core/tariff/CalculationState.h"
#include "ui/desktop/ProgramControl.h"
#include "ui/mainwindow/MainMenus.h"
#include "ui/mainwindow/MainWindowControls.h"
#include "ui/mainwindow/ReportMarks.h"

class QLabel;

namespace tpcalc {

class CalculationCommands;
class TariffStatusLine;
class TariffsToday;
struct DialogTable;
struct Tariff;

// The measure dialog built from this data, as the routing names it.
using DialogLookup = std::function<QWidget*(const DialogTable& table)>;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `state` is the calculation the window steps through; `dialogs` finds the dialog a
    // measure is routed to; `program` starts a fresh instance and ends this one; `tariffs`
    // holds the tariff a calculation charges by as of today (none: the built-in one).
    MainWindow(CalculationState& state, DialogLookup dialogs, ProgramControl program,
               std::shared_ptr<TariffsToday> tariffs = nullptr, QWidget* parent = nullptr);

    // Appends one line to the report.
    void AppendReportLine(const QString& line);
    // Appends the report line of the measure just added, marked as its own.
    void AppendMeasureLine(const QString& line);
    // The lines of measures added at once (a calculation opened again), each marked as its
    // own; the panels and commands then show the calculation.
    void AppendMeasureLines(const MeasureLines& lines);

    // Print, PDF, copy and take-back: shortcuts and the report's context menu.
    CalculationCommands& commands() const { return *commands_; }

    const MainWindowControls& ui() const { return ui_; }

    // Opens a saved calculation (a PDF) as Ctrl+O does, its checks and boxes included.
    void OpenFile(const QString& path);

    // The fixed area of the controls (kMainWindow's size), below the menu bar.
    QWidget* clientArea() const { return centralWidget(); }
    // The menus of the menu bar (menuBar()); the status bar is statusBar(): its temporary
    // messages say what a command did, its permanent widgets stay beside them.
    const MainMenus& menus() const { return menus_; }
    // The permanent part of the status bar: the calculation's tariff and its state.
    TariffStatusLine* tariffStatus() const { return tariffStatus_; }

    // Asks the clock again and shows the state: a calculation not charged yet takes the
    // tariff in force now, one in progress keeps its own.
    void RecheckTariff();

    // The category step charges by `tariff` rather than by the one in force: an old
    // calculation opened by the tariff it was made by. Set before the steps are answered.
    void ChargeBy(std::shared_ptr<const Tariff> tariff) { chargeBy_ = std::move(tariff); }

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // After the first paint the tariff files are read in full off the GUI thread.
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildFrame();
    void FormCreate();
    void FormActivate();
    void MethodClick(int item);
    void VoltageClick(int item);
    void CategoryClick(int item);
    void AddMeasureClick();
    void NewCalculationClick();

    void ShowPanels(GridRow row, const std::array<std::string, 6>& texts);
    void EnableMeasureList();
    void ShowDialog(QWidget* dialog, int variant);
    // A fresh instance with these arguments, and the end of this one.
    void StartFresh(const QStringList& arguments);
    void ShowTariffs();

    CalculationState& state_;
    DialogLookup dialogs_;
    ProgramControl program_;
    std::shared_ptr<TariffsToday> tariffs_;
    std::shared_ptr<const Tariff> chargeBy_;  // none: the tariff in force at the charge
    MainWindowControls ui_;
    TariffStatusLine* tariffStatus_ = nullptr;
    QLabel* totalNotice_ = nullptr;  // the total, spoken when it changes
    MainMenus menus_;
    CalculationCommands* commands_ = nullptr;
    bool restarting_ = false;  // "Новый расчет" has brought a fresh instance up
    bool painted_ = false;
};

}  // namespace tpcalc
