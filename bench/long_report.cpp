// A long report: measures added one by one through the real main window and dialogs
// (the routing, the dialog's "Добавить", the report, the totals), timing each add,
// then the resident memory against the report's own text.
// Usage: long_report [ADDS]   (default 10000)
#include <malloc.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ShownGroup.h"
#include "core/NumberText.h"
#include "ui/Windows.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/RadioGroup.h"

using namespace tpcalc;

namespace {

// VmRSS or VmHWM of this process, in kB.
long StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kb = 0;
    while (status >> name) {
        if (name == key + ":") {
            status >> kb;
            return kb;
        }
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

// Runs the event loop until the condition holds; false after ten seconds.
template <class Condition>
bool Await(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Bytes the program holds from the allocator, after handing back what it can: the
// arena's chunks in use and the large blocks it maps on their own.
double HeapInUseMb() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / 1048576.0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The platforms' notes on what they cannot do (raise a window, grab the keyboard)
// would be printed at every add.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "long_report: %s\n", what);
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int adds = argc > 1 ? std::atoi(argv[1]) : 10000;
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    SetDecimalSeparator('.');
    int errors = 0;
    SetErrorPresenter([&errors](QWidget*, const QString&, const QString&) { ++errors; });
    Windows windows;  // the dialogs' controls at once: start-up is not what is measured here
    MainWindow* mainWindow = windows.Main();
    mainWindow->show();
    mainWindow->activateWindow();  // as a window manager would; without one nobody does
    if (!Await([mainWindow] { return mainWindow->isActiveWindow(); })) Fail("the main window never became active");

    // 670 kW, standardized rate, 0,4 kV, above 150 kW: every measure but the reclosers.
    mainWindow->ui().power->setText(QStringLiteral("670"));
    mainWindow->ui().method->Item(1)->click();
    mainWindow->ui().voltage->Item(0)->click();
    mainWindow->ui().category->Item(2)->click();
    std::vector<QRadioButton*> measures;
    for (int i = 0; i < mainWindow->ui().standardizedMeasures->Count(); ++i)
        if (mainWindow->ui().standardizedMeasures->Item(i)->isEnabled())
            measures.push_back(mainWindow->ui().standardizedMeasures->Item(i));
    if (measures.empty()) Fail("no measure can be chosen");
    // The timings' own arrays exist before memory is first measured.
    std::vector<double> openMs, handlerMs, addMs;
    for (auto* v : {&openMs, &handlerMs, &addMs}) v->reserve(adds);
    QCoreApplication::processEvents();
    const int linesBefore = mainWindow->ui().report->document()->blockCount();
    const double heapBefore = HeapInUseMb();
    const long rssBefore = StatusKb("VmRSS");

    // Half-way too: the second half's growth per add is free of what the first adds set up once.
    double heapHalf = 0;
    long rssHalf = 0;
    for (int i = 0; i < adds; ++i) {
        if (i == adds / 2) {
            heapHalf = HeapInUseMb();
            rssHalf = StatusKb("VmRSS");
        }
        measures[i % measures.size()]->click();
        QElapsedTimer opening;
        opening.start();
        mainWindow->ui().addMeasure->click();
        MeasureDialog* dialog = nullptr;
        if (!Await([&dialog] { return (dialog = qobject_cast<MeasureDialog*>(QApplication::activeWindow())); }))
            Fail("no dialog opened");
        openMs.push_back(opening.nsecsElapsed() / 1e6);
        const ControlGroup* group = ShownGroup(*dialog, windows.State().VariantCode);
        if (!group) Fail("the dialog has no group for its variant");
        // A row that has a rate: every row in turn.
        const std::vector<int> rated = RatedRows(*group);
        const int row = rated[(i / measures.size()) % rated.size()];
        dialog->findChild<QComboBox*>(QString::fromUtf8(group->combo()))->setCurrentIndex(row);
        if (group->edit())
            dialog->findChild<QLineEdit*>(QString::fromUtf8(group->edit()))->setText(QStringLiteral("125.5"));
        auto* add = dialog->findChild<QPushButton*>(QString::fromUtf8(group->button()));

        QElapsedTimer timer;
        timer.start();
        add->click();
        handlerMs.push_back(timer.nsecsElapsed() / 1e6);
        // The add as the user sees it: until the main window is active and repainted.
        if (!Await([mainWindow] { return mainWindow->isActiveWindow(); })) Fail("the main window did not come back");
        QCoreApplication::processEvents();
        addMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double heapAfter = HeapInUseMb();
    const long rssAfter = StatusKb("VmRSS");
    const long rssPeak = StatusKb("VmHWM");
    const int lines = mainWindow->ui().report->document()->blockCount() - linesBefore;
    const QString text = mainWindow->ui().report->toPlainText();
    if (errors != 0 || lines != adds) Fail("an add failed or did not write exactly one line");

    std::printf("%d adds through %zu measures of the standardized rate, %s\n", adds, measures.size(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("one add, handler only (line, totals, close): median %.3f ms, worst %.3f ms\n", Median(handlerMs),
                *std::max_element(handlerMs.begin(), handlerMs.end()));
    std::printf("one add until the main window is active and repainted: median %.3f ms, worst %.3f ms\n", Median(addMs),
                *std::max_element(addMs.begin(), addMs.end()));
    std::printf("opening the dialog (\"Добавить мероприятие\" until it is active): median %.3f ms, worst %.3f ms\n",
                Median(openMs), *std::max_element(openMs.begin(), openMs.end()));
    // Whether a longer report makes the adds slower.
    const auto byTenth = [](const char* what, const std::vector<double>& ms) {
        std::printf("%s, median of each tenth, ms:", what);
        const std::size_t tenth = std::max<std::size_t>(ms.size() / 10, 1);
        for (std::size_t from = 0; from + tenth <= ms.size(); from += tenth)
            std::printf(" %.3f", Median({ms.begin() + from, ms.begin() + from + tenth}));
        std::printf("\n");
    };
    byTenth("add until repainted", addMs);
    byTenth("opening", openMs);
    std::printf("report: %d lines, %.2f MB of text (%.2f MB as UTF-16)\n",
                mainWindow->ui().report->document()->blockCount(), text.toUtf8().size() / 1048576.0,
                text.size() * 2 / 1048576.0);
    std::printf("resident memory: before %.1f MB, half-way %.1f MB, after %.1f MB, peak %.1f MB\n", rssBefore / 1024.0,
                rssHalf / 1024.0, rssAfter / 1024.0, rssPeak / 1024.0);
    std::printf("heap in use: before %.1f MB, half-way %.1f MB, after %.1f MB\n", heapBefore, heapHalf, heapAfter);
    const int secondHalf = adds - adds / 2;
    std::printf(
        "second half, per add: +%.0f bytes resident, +%.0f bytes of heap, for %.0f bytes of report text "
        "(UTF-16)\n",
        (rssAfter - rssHalf) * 1024.0 / secondHalf, (heapAfter - heapHalf) * 1048576.0 / secondHalf,
        text.size() * 2.0 / adds);
    return 0;
}
