#pragma once
// The commands beyond the fixed layout: print the calculation sheet, save it as PDF, copy
// it, take back the last measure; the help and the About box. They live in the main
// window's shortcuts and in the report's context menu; the sheet's are greyed until the
// organisational row is charged, the take-back until a measure has been added. F1 opens
// the help from every window of the program.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "ui/help/HelpWindows.h"

class QAction;
class QDialog;
class QPoint;
class QPrinter;
class QWidget;

namespace tpcalc {

struct CalculationSheet;
struct Reopening;
class Tariffs;
struct SavedCalculation;
struct Tariff;
struct TariffStatus;
struct CalculationState;
struct StepInputs;
class ComparisonWindow;
struct MainWindowControls;

// The answers to "the added measures are not saved": save them first, go on without, stay.
enum class Discard { Save, Go, Stay };
// Why the calculation in progress would go: a new one started, the program closed, another
// opened from its PDF.
enum class Leaving { NewCalculation, Closing, Opening };

// The box of a calculation that does not simply come back: what it says, and which ways
// are open besides cancelling.
struct ReopenQuestion {
    QString text;
    bool byOwnTariff = false;  // as it was, by the tariff it was made by
    bool recompute = false;    // by the tariff of a new calculation
};
enum class ReopenAnswer { OwnTariff, Recompute, Cancel };

// The modal dialogs the commands open; tests put their own answers in.
struct SheetDialogs {
    // The path to save to, proposed in full; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& proposedPath)> savePath;
    // The user sets the printer up; false when cancelled. Empty: the system's print dialog.
    std::function<bool(QWidget* parent, QPrinter& printer)> print;
    // The PDF to open a calculation from, starting in `folder`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> openPath;
    // The box of a calculation that comes back otherwise: by its own tariff, recomputed, or not.
    std::function<ReopenAnswer(QWidget* parent, const ReopenQuestion& question)> confirmReplay;
    // Measures not saved would be lost.
    std::function<Discard(QWidget* parent, Leaving why)> confirmDiscard = {};
    // Whether to close the calculation for a new one by the standardized rate; empty: asked
    // in a question box.
    std::function<bool(QWidget* parent)> confirmStartStandardized = {};
    // The print preview shown; true once it has printed. Empty: it runs modal.
    std::function<bool(QDialog& preview)> preview = {};
};
// Returns the previous dialogs.
SheetDialogs SetSheetDialogs(SheetDialogs dialogs);

class CalculationCommands : public QObject {
    Q_OBJECT
public:
    // `window` gets the shortcuts; `refreshPanels` shows the totals again after a take-back.
    CalculationCommands(QWidget& window, CalculationState& state, const MainWindowControls& ui,
                        std::function<void()> refreshPanels);

    // The category step has charged the organisational row: the sheet is there to hand over.
    void SetCharged();
    // Enables each command by what the calculation holds now.
    void Update();

    // Opens the calculation saved in the PDF at `path` with the checks Ctrl+O makes (the
    // command line and a file dropped on the window come here).
    void OpenFile(const QString& path);

    // Replaces the windows by a fresh calculation replayed from the opened one.
    void SetReopen(std::function<void(const Reopening&)> reopen);
    // This calculation was reopened from `saved`: once its totals differ from those, the
    // sheet quotes them beside its own.
    void SetEarlier(const SavedCalculation& saved);

    // A measure was added to the calculation: it is not saved yet.
    void MeasureAdded();
    // What the calculation holds is in a file (a reopened one): nothing to lose.
    void MarkSaved();
    // Before the calculation goes: with measures not saved or printed since they were
    // added, asks whether to save them; false to stay.
    bool MayDiscard(Leaving why);

    // The sheet as of `madeAt` (by default now).
    CalculationSheet Sheet(const QDateTime& madeAt = QDateTime::currentDateTime()) const;

    QAction* print = nullptr;           // Ctrl+P
    QAction* preview = nullptr;         // the pages as they will print
    QAction* savePdf = nullptr;         // Ctrl+S
    QAction* copy = nullptr;            // Ctrl+Shift+C
    QAction* takeBack = nullptr;        // Ctrl+Z
    QAction* open = nullptr;            // Ctrl+O
    QAction* tariffs = nullptr;         // Ctrl+T: the "Тарифы" window, always at hand
    QAction* newCalculation = nullptr;  // Ctrl+N: as the "Новый расчет" button
    QAction* quit = nullptr;            // Ctrl+Q: closes the main window
    QAction* compare = nullptr;         // Ctrl+M: the «Сравнение способов» window

    // What "Тарифы…" opens and what "Новый расчет" does; the main window sets them.
    std::function<void()> showTariffs;
    std::function<void()> startNew;
    // Says in the status bar what a save, print or copy did; the main window sets it.
    std::function<void(const QString&)> showStatus;
    // A new calculation by the standardized rate with these steps' power, voltage and
    // category, in place of this one; the composition sets it.
    std::function<void(const StepInputs&)> startStandardized;
    // Every tariff as of now: an opened calculation is replayed by the one of a fresh
    // calculation, or by its own where it is among them; the main window sets it.
    std::function<const Tariffs&()> tariffsNow;
    // The state of the calculation's tariff as of now, which a sheet warns of when its
    // rates are not in force; the main window sets it.
    std::function<TariffStatus()> tariffStatus;
    // The tariff the About box names; the main window sets it.
    std::function<TariffAbout()> aboutTariff;
    QAction* help = nullptr;  // F1
    QAction* about = nullptr;

    HelpWindows& helpWindows() { return helpWindows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const char* text, const QKeySequence& keys, void (CalculationCommands::*handler)());
    void Print();
    void Preview();
    void PrintOrPreview(bool preview);
    void SavePdf();
    bool SaveAsked();
    void Say(const QString& text);
    void Copy();
    void TakeBack();
    void ShowTariffs();
    void StartNew();
    void ShowComparison();
    void Quit();
    void ShowHelp();
    void ShowAbout();
    void Open();
    void ShowReportMenu(const QPoint& at);

    QWidget& window_;
    CalculationState& state_;
    const MainWindowControls& ui_;
    std::function<void()> refreshPanels_;
    bool charged_ = false;
    bool unsaved_ = false;  // a measure added or taken back since the last save or print
    HelpWindows helpWindows_;
    std::function<void(const Reopening&)> reopen_;
    std::shared_ptr<const SavedCalculation> earlier_;
    QPointer<ComparisonWindow> comparison_;  // built when first asked for
};

}  // namespace tpcalc
