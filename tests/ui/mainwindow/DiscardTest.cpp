// Measures not saved are not lost to one click: "Новый расчет", closing the main window and
// opening another calculation ask first, and only then; each answer does what it says. The
// status bar says what a save did.
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>

#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Drives the main window through a table of ways to leave a calculation, with the program's file,
// print and question dialogs replaced by lambdas that answer from the fixture's fields. The test
// loads answer_, savePath_ and openPath_ before it acts, the window calls the lambdas in the
// middle of the action, and asked_ then tells which questions came. What followed is read from the
// counts of started instances and quits, from the main window's identity, and from the files in
// dir_. A second test uses the same save lambda to read the status bar.
class DiscardTest : public MeasureFixture {
protected:
    void SetUp() override {
        MeasureFixture::SetUp();
        // The set in force before is kept for TearDown. The lambdas capture this, so they must not
        // stay installed once the fixture is gone.
        previous_ = SetSheetDialogs({
            [this](QWidget*, const QString&) { return savePath_; },
            [](QWidget*, QPrinter&) { return false; },
            [this](QWidget*, const QString&) { return openPath_; },
            {},
            [this](QWidget*, Leaving why) {
                // One word is added per question, so a question asked twice would read
                // "close,close" and fail the comparison with "close".
                asked_ << (why == Leaving::Closing ? "close" : why == Leaving::Opening ? "open" : "new");
                return answer_;
            },
        });
    }
    void TearDown() override {
        SetSheetDialogs(previous_);
        MeasureFixture::TearDown();
    }
    QTemporaryDir dir_;
    // An empty savePath_ is what the save dialog gives when the user cancels it.
    QString savePath_, openPath_;
    Discard answer_ = Discard::Stay;
    QStringList asked_;
    SheetDialogs previous_;
};

// Ctrl+O; the path the command line and a dropped file take; Ctrl+O of a file that is refused.
enum class Way { Button, Menu, CloseBox, Quit, Open, FromOutside, OpenRefused };
// One row of the table: the calculation before, the answer prepared, the way taken and what must
// follow. saveCancelled matters only with Discard::Save.
struct Case {
    const char* what;
    int measures;
    bool savedAfter;
    Discard answer;
    bool saveCancelled;
    Way way;
    const char* asked;  // "" none
    bool goes;          // a new instance started, the program ended, or the other calculation opened
};
// Rows that expect no question mostly prepare Stay, so a question asked by mistake would also hold
// the window back and fail the later checks. The refused file prepares Go instead: even a willing
// answer must not lose the calculation.
const Case kCases[] = {
    {"nothing added: not asked", 0, false, Discard::Stay, false, Way::Button, "", true},
    {"nothing added, closed: not asked", 0, false, Discard::Stay, false, Way::CloseBox, "", true},
    {"added, saved: not asked", 2, true, Discard::Stay, false, Way::Button, "", true},
    {"added: Отмена stays", 1, false, Discard::Stay, false, Way::Button, "new", false},
    {"added: Начать новый goes", 1, false, Discard::Go, false, Way::Menu, "new", true},
    {"added: Сохранить… saves, then goes", 1, false, Discard::Save, false, Way::Button, "new", true},
    {"added: Сохранить… cancelled stays", 1, false, Discard::Save, true, Way::Button, "new", false},
    {"added, close box: Отмена stays", 1, false, Discard::Stay, false, Way::CloseBox, "close", false},
    {"added, Выход: Закрыть ends", 1, false, Discard::Go, false, Way::Quit, "close", true},
    {"nothing added, opened: not asked", 0, false, Discard::Stay, false, Way::Open, "", true},
    {"added, saved, opened: not asked", 2, true, Discard::Stay, false, Way::Open, "", true},
    {"added, opened: Отмена stays", 1, false, Discard::Stay, false, Way::Open, "open", false},
    {"added, opened from outside: Открыть opens", 1, false, Discard::Go, false, Way::FromOutside, "open", true},
    {"added, opened: Сохранить… saves, then opens", 1, false, Discard::Save, false, Way::Open, "open", true},
    {"added, opened: Сохранить… cancelled stays", 1, false, Discard::Save, true, Way::Open, "open", false},
    {"added, a refused file: its box, not asked", 1, false, Discard::Go, false, Way::OpenRefused, "", false},
};

TEST_F(DiscardTest, AskedExactlyWithMeasuresNotSavedAndEachAnswerDoesWhatItSays) {
    // Another calculation to open: two measures of another power.
    Steps(1, "25", 0, 1);
    AddMeasure(4, 0, 0, QStringLiteral("40"));
    AddMeasure(4, 12, 0, QString());
    // other keeps this path for the whole test, while savePath_ is set anew by the cases.
    const QString other = savePath_ = dir_.filePath(QStringLiteral("other.pdf"));
    mainWindow()->commands().savePdf->trigger();
    ASSERT_TRUE(QFile::exists(other));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case begins with new windows, so measures or a changed main window from the case
        // before cannot reach it.
        NewWindows();
        mainWindow()->show();
        ActivateMainWindow();
        asked_.clear();
        Steps(1, "10", 0, 0);
        for (int i = 0; i < c.measures; ++i) AddMeasure(4, 0, 0, QStringLiteral("10"));
        if (c.savedAfter) {
            // This save goes to a file of its own; asked.pdf is left to show only a save made by
            // answering the question.
            savePath_ = dir_.filePath(QStringLiteral("before.pdf"));
            mainWindow()->commands().savePdf->trigger();
            ASSERT_TRUE(QFile::exists(savePath_));
        }
        answer_ = c.answer;
        savePath_ = c.saveCancelled ? QString() : dir_.filePath(QStringLiteral("asked.pdf"));
        // A case that saves leaves asked.pdf behind, and the cancelled one after it would then
        // seem to have saved.
        QFile::remove(dir_.filePath(QStringLiteral("asked.pdf")));
        // Starts and quits add up over the cases, so each is checked as a difference from here.
        const qsizetype started = Started().size();
        const int quits = Quits();
        // Opening may destroy this window. A QPointer then turns null, where a plain pointer would
        // dangle in the visibility check below.
        const QPointer<MainWindow> before = mainWindow();
        // No save in this test writes missing.pdf, so opening it has to fail.
        openPath_ = c.way == Way::OpenRefused ? dir_.filePath(QStringLiteral("missing.pdf")) : other;
        switch (c.way) {
            case Way::Button:
                QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
                break;
            case Way::Menu:
                mainWindow()->commands().newCalculation->trigger();
                break;
            case Way::CloseBox:
                mainWindow()->close();
                break;
            case Way::Quit:
                mainWindow()->commands().quit->trigger();
                break;
            case Way::Open:
            // Both run the same command; only the path in openPath_ differs.
            case Way::OpenRefused:
                mainWindow()->commands().open->trigger();
                break;
            case Way::FromOutside:
                // The path is handed over directly, so the open dialog's lambda has no part in
                // this way.
                mainWindow()->OpenFile(other);
                break;
        }
        EXPECT_EQ(asked_.join(u','), QString::fromLatin1(c.asked));
        EXPECT_EQ(TakeErrors().size(), c.way == Way::OpenRefused ? 1 : 0);
        const bool closing = c.way == Way::CloseBox || c.way == Way::Quit;
        const bool opening = c.way == Way::Open || c.way == Way::FromOutside || c.way == Way::OpenRefused;
        // A new calculation also ends this program: "Начать новый" counts one quit and one start,
        // "Выход" one quit and no start, and opening neither.
        EXPECT_EQ(Quits() - quits, c.goes && !opening ? 1 : 0);
        EXPECT_EQ(Started().size() - started, c.goes && !closing && !opening ? 1 : 0);
        // A calculation that opens comes in another main window; a refused or declined one leaves
        // the same window in place.
        EXPECT_EQ(mainWindow() != before, c.goes && opening);
        if (c.goes && opening) {
            // The calculation on screen was charged for 10 kW and the saved one for 25, so 25
            // shows that the file's contents arrived.
            EXPECT_EQ(State().RequestedPower, 25);
        }
        // After a new calculation the old window is still visible here, because the quit is only
        // counted; closing and opening do take it away.
        EXPECT_EQ(before && before->isVisible(), !(c.goes && (closing || opening)));
        // *c.asked is the first character of the word, zero for "", so a file is expected only
        // where a question was asked.
        EXPECT_EQ(QFile::exists(dir_.filePath(QStringLiteral("asked.pdf"))),
                  c.answer == Discard::Save && !c.saveCancelled && *c.asked);
        // What stays is the calculation as it was.
        if (!c.goes) {
            EXPECT_EQ(State().Measures.size(), static_cast<std::size_t>(c.measures));
        }
    }
}

TEST_F(DiscardTest, TheStatusBarSaysWhereTheSheetWasSaved) {
    Steps(1, "10", 0, 0);
    savePath_ = dir_.filePath(QStringLiteral("Расчет.pdf"));
    mainWindow()->commands().savePdf->trigger();
    // The message shows the path with the platform's separators, while savePath_ holds Qt's
    // forward slashes.
    EXPECT_EQ(mainWindow()->statusBar()->currentMessage(), Text("Сохранено: ") + QDir::toNativeSeparators(savePath_));
    mainWindow()->commands().copy->trigger();
    EXPECT_EQ(mainWindow()->statusBar()->currentMessage(), Text("Расчет скопирован в буфер обмена"));
}

}  // namespace
}  // namespace tpcalc::test
