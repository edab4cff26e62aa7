// One interaction of the real main window, from the user's action until the window has
// repainted, with callgrind counting only that stretch, on every thread (run it under
// `valgrind --tool=callgrind`: the stretch is dumped as part 1; natively it prints
// milliseconds):
//   interactions answer            the category step's first answer (its tariff read after
//                                  the first paint, as it is by the time a user clicks)
//   interactions save N PDF        Ctrl+S of a calculation of N measures into PDF
//   interactions open PDF          Ctrl+O of that file into a fresh window (the first open)
// Built against the calculator's own libraries by bench/interactions.sh.
#include <valgrind/callgrind.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/ShownGroup.h"
#include "core/NumberText.h"
#include "ui/Windows.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/widgets/RadioGroup.h"

using namespace tpcalc;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "interactions: %s\n", what);
    std::exit(1);
}

template <class Condition>
void Await(Condition condition, const char* what) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 120000) Fail(what);
        QCoreApplication::processEvents();
    }
}

// Until nothing is left to do: the repaints the action has posted are done.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The action and its repaint, counted (under callgrind) and timed.
void Measure(const char* name, const std::function<void()>& action) {
    Settle();
    QElapsedTimer timer;
    timer.start();
    CALLGRIND_ZERO_STATS;
    action();
    Settle();
    CALLGRIND_DUMP_STATS_AT(name);
    std::printf("%s %.3f ms\n", name, timer.nsecsElapsed() / 1e6);
}

void Start(MainWindow* mainWindow) {
    mainWindow->show();
    mainWindow->activateWindow();
    Await([mainWindow] { return mainWindow->isActiveWindow(); }, "the main window never became active");
}

// 670 kW, standardized rate, 0,4 kV: the step before the category.
void BeforeCategory(MainWindow* mainWindow) {
    mainWindow->ui().power->setText(QStringLiteral("670"));
    mainWindow->ui().method->Item(1)->click();
    mainWindow->ui().voltage->Item(0)->click();
}

// `adds` measures as a user adds them: each measure of the category in turn, each rated
// row of its dialog in turn, 125.5 m where a length is asked.
void AddMeasures(Windows& windows, int adds) {
    MainWindow* mainWindow = windows.Main();
    std::vector<QRadioButton*> measures;
    for (int i = 0; i < mainWindow->ui().standardizedMeasures->Count(); ++i)
        if (mainWindow->ui().standardizedMeasures->Item(i)->isEnabled())
            measures.push_back(mainWindow->ui().standardizedMeasures->Item(i));
    if (measures.empty()) Fail("no measure can be chosen");
    for (int i = 0; i < adds; ++i) {
        measures[i % measures.size()]->click();
        mainWindow->ui().addMeasure->click();
        MeasureDialog* dialog = nullptr;
        Await([&dialog] { return (dialog = qobject_cast<MeasureDialog*>(QApplication::activeWindow())); },
              "no dialog opened");
        const ControlGroup* group = ShownGroup(*dialog, windows.State().VariantCode);
        if (!group) Fail("the dialog has no group for its variant");
        const std::vector<int> rated = RatedRows(*group);
        dialog->findChild<QComboBox*>(QString::fromUtf8(group->combo()))
            ->setCurrentIndex(rated[(i / measures.size()) % rated.size()]);
        if (group->edit())
            dialog->findChild<QLineEdit*>(QString::fromUtf8(group->edit()))->setText(QStringLiteral("125.5"));
        dialog->findChild<QPushButton*>(QString::fromUtf8(group->button()))->click();
        Await([mainWindow] { return mainWindow->isActiveWindow(); }, "the main window did not come back");
    }
}

void Quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* what = argc > 1 ? argv[1] : "";
    qInstallMessageHandler(Quiet);
    QApplication app(argc, argv);
    SetDecimalSeparator('.');
    SetErrorPresenter([](QWidget*, const QString&, const QString& text) { Fail(qPrintable(text)); });
    QString pdf;
    SetSheetDialogs({
        [&pdf](QWidget*, const QString&) { return pdf; },
        [](QWidget*, QPrinter&) { return false; },
        [&pdf](QWidget*, const QString&) { return pdf; },
        [](QWidget*, const ReopenQuestion&) { return ReopenAnswer::Recompute; },
    });
    Windows windows(DialogControls::WhenShown);
    Start(windows.Main());
    if (std::strcmp(what, "answer") == 0) {
        BeforeCategory(windows.Main());
        // As a user clicks, long after the files were read behind the first paint.
        windows.TariffsInUse();
        Measure("answer", [&windows] { windows.Main()->ui().category->Item(2)->click(); });
    } else if (std::strcmp(what, "save") == 0 && argc == 4) {
        pdf = QString::fromLocal8Bit(argv[3]);
        BeforeCategory(windows.Main());
        windows.Main()->ui().category->Item(2)->click();
        AddMeasures(windows, std::atoi(argv[2]));
        // Natively a save of these sizes ends well before its progress would show; under
        // callgrind it runs fifty times slower and would count a dialog no user sees.
        SetSaveProgressDelay(3'600'000);
        Measure("save", [&windows] { windows.Main()->commands().savePdf->trigger(); });
    } else if (std::strcmp(what, "open") == 0 && argc == 3) {
        pdf = QString::fromLocal8Bit(argv[2]);
        MainWindow* before = windows.Main();
        Measure("open", [&windows, before] {
            windows.Main()->commands().open->trigger();
            if (windows.Main() == before) Fail("the calculation was not opened");
            Await([&windows] { return windows.Main()->isActiveWindow(); }, "the opened window never became active");
        });
    } else {
        Fail("usage: interactions answer | save N PDF | open PDF");
    }
    return 0;
}
