// The commands beyond the fixed layout, through the real windows: greyed until they apply;
// taking back the last measure leaves the report and the nine panels of a session that
// never added it, and the lines the user typed; the copied tables paste cell by cell.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <cstdint>

#include "tests/core/AmountBits.h"
#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

struct Measure {
    int item, row;
    const char* length;
};
// A, B and C: a line, a cable and a substation, over 0,4 kV up to 150 kW.
const Measure kMeasures[] = {{0, 2, "12.5"}, {4, 1, "37"}, {12, 1, "0"}};

struct Session {
    QString report;
    QStringList grid;
    std::vector<std::uint64_t> amounts;
};

class CalculationCommandsTest : public MeasureFixture {
protected:
    void Start() { Steps(1, "110", 0, 1); }
    void Add(int count) {
        for (int i = 0; i < count; ++i) AddMeasure(4, kMeasures[i].item, kMeasures[i].row, Text(kMeasures[i].length));
    }
    void TypeNote(const QString& note) {
        QPlainTextEdit* memo = mainWindow()->ui().report;
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        TypeText(memo, note);
    }
    void TakeBack() {
        // From the main window with a radio button focused, as after adding.
        mainWindow()->ui().addMeasure->setFocus();
        QTest::keyClick(mainWindow()->ui().addMeasure, Qt::Key_Z, Qt::ControlModifier);
    }
    Session Now() const {
        const CalculationState& s = State();
        return {mainWindow()->ui().report->toPlainText(), Grid(), AmountBits({s.organisational, s.lastMile, s.total})};
    }
    void ExpectSame(const Session& a, const Session& b) {
        EXPECT_EQ(a.report, b.report);
        EXPECT_EQ(a.grid, b.grid);
        EXPECT_EQ(a.amounts, b.amounts);
    }
    // A fresh program that adds the first `count` measures, with the note typed after them.
    Session Fresh(int count, const QString& note) {
        NewWindows();
        mainWindow()->show();
        ActivateMainWindow();
        Start();
        Add(count);
        if (!note.isEmpty()) TypeNote(note);
        return Now();
    }
};

TEST_F(CalculationCommandsTest, EachTakeBackLeavesTheSessionThatNeverAddedTheMeasure) {
    const QString note = Text("Заявитель уточнит длину");
    std::array<Session, 3> expected;
    for (int count = 0; count < 3; ++count) expected[count] = Fresh(count, count == 2 ? note : QString());

    NewWindows();
    mainWindow()->show();
    ActivateMainWindow();
    Start();
    Add(2);
    TypeNote(note);  // typed between B and C: it stays where it is
    AddMeasure(4, kMeasures[2].item, kMeasures[2].row, Text(kMeasures[2].length));
    ASSERT_EQ(State().Measures.size(), 3u);
    TakeBack();
    ExpectSame(Now(), expected[2]);
    TakeBack();
    TakeBack();
    // The note stays although its neighbours went: every measure line is gone.
    Session none = Now();
    EXPECT_EQ(none.grid, expected[0].grid);
    EXPECT_EQ(none.amounts, expected[0].amounts);
    EXPECT_EQ(none.report, expected[0].report + u'\n' + note);
    EXPECT_EQ(PanelText(10), QStringLiteral("0"));
    EXPECT_EQ(PanelText(12), QStringLiteral("0"));
    EXPECT_FALSE(mainWindow()->commands().takeBack->isEnabled());
    TakeBack();  // nothing left: nothing happens
    EXPECT_EQ(Now().report, none.report);
}

TEST_F(CalculationCommandsTest, TheMeasuresOwnLineGoesHoweverTheReportWasEdited) {
    Start();
    Add(3);
    QPlainTextEdit* memo = mainWindow()->ui().report;
    const QStringList lines = ReportLines();
    const QString lineB = lines[lines.size() - 2], lineC = lines.last();
    // A blank line typed before C's line, and a copy of B's line typed after it.
    QTextCursor cursor(memo->document()->lastBlock());
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertBlock();
    memo->moveCursor(QTextCursor::End);
    memo->appendPlainText(lineB);
    TakeBack();
    EXPECT_EQ(ReportLines().mid(lines.size() - 2), (QStringList{lineB, QString(), lineB}));
    // B's own line goes, not the copy the user made of it.
    TakeBack();
    EXPECT_EQ(ReportLines().mid(lines.size() - 2), (QStringList{QString(), lineB}));

    // A line the user has changed is theirs now: its amounts go, the text stays.
    const int before = ReportLines().size();
    QTextCursor edit(memo->document()->findBlockByNumber(lines.size() - 3));
    edit.movePosition(QTextCursor::EndOfBlock);
    edit.insertText(Text(" (под вопросом)"));
    TakeBack();
    EXPECT_EQ(ReportLines().size(), before);
    EXPECT_TRUE(State().Measures.empty());
    EXPECT_EQ(PanelText(10), QStringLiteral("0"));
}

TEST_F(CalculationCommandsTest, CommandsAreGreyedUntilTheyApplyInShortcutsAndTheReportsMenu) {
    CalculationCommands& c = mainWindow()->commands();
    const std::pair<QAction*, const char*> actions[] = {{c.print, "Ctrl+P"},
                                                        {c.savePdf, "Ctrl+S"},
                                                        {c.copy, "Ctrl+Shift+C"},
                                                        {c.takeBack, "Ctrl+Z"},
                                                        {c.open, "Ctrl+O"}};
    for (const auto& [action, keys] : actions) {
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(keys)));
        EXPECT_TRUE(mainWindow()->actions().contains(action));
    }
    const auto enabled = [&] {
        std::vector<bool> e;
        for (const auto& [action, keys] : actions) e.push_back(action->isEnabled());
        return e;
    };
    // A calculation can be opened at any time.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true}));
    Steps(1, "10", 0, 1);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, true}));
    AddMeasure(4, 0, 0, "100");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));

    // The report's own menu, then the commands below it.
    emit mainWindow()->ui().report->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_GT(texts.size(), 6);
    // The report's own undo and redo, greyed for good, are left out.
    for (QAction* a : menu->actions()) EXPECT_FALSE(QStringList({"edit-undo", "edit-redo"}).contains(a->objectName()));
    // The commands below the report's own are the menu bar's (tested in MainMenusTest).
    EXPECT_EQ(texts.last(), Text("О программе"));
    EXPECT_EQ(c.help->shortcut(), QKeySequence(Qt::Key_F1));
    menu->close();

    // The report keeps no undo history of its own: Ctrl+Z takes back there too.
    mainWindow()->ui().report->setFocus();
    QTest::keyClick(mainWindow()->ui().report, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(CalculationCommandsTest, CopiedTablesPasteOneValuePerCell) {
    Start();
    Add(3);
    QTest::keySequence(mainWindow(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const CalculationSheet sheet = mainWindow()->commands().Sheet();

    std::vector<QStringList> expected;
    expected.push_back({QStringLiteral("№"), Text("Мероприятие"), Text("Объем"), Text("без НДС, руб."),
                        Text("НДС, руб."), Text("с НДС, руб.")});
    for (const SheetMeasure& m : sheet.measures)
        expected.push_back({QString::number(m.number), m.construction + QStringLiteral(". ") + m.text, m.quantity,
                            m.amounts.withoutVat, m.amounts.vat, m.amounts.withVat});
    expected.push_back({QString()});
    expected.push_back({Text("Итого"), Text("без НДС, руб."), Text("НДС, руб."), Text("с НДС, руб.")});
    for (int i = 0; i < 3; ++i) {
        const int p = 6 + 4 * i;  // the panels of row i
        expected.push_back({sheet.results[i].label, PanelText(p), PanelText(p + 1), PanelText(p + 2)});
    }
    std::vector<QStringList> cells;
    const QString tables = Text(data->data(QStringLiteral("text/tab-separated-values")));
    for (const QString& row : tables.split(u'\n')) cells.push_back(row.split(u'\t'));
    ASSERT_EQ(cells.back(), QStringList{QString()});  // the text ends with a line break
    cells.pop_back();
    EXPECT_EQ(cells, expected);

    // The plain text holds the same rows, among the sheet's lines.
    const QStringList lines = data->text().split(u'\n');
    for (const QString& row : tables.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(lines.contains(row)) << row.toStdString();
    EXPECT_TRUE(lines.contains(sheet.title));
    EXPECT_TRUE(lines.contains(sheet.disclaimer));
    EXPECT_TRUE(data->html().contains(QStringLiteral("<table")));
    // Spreadsheets read an HTML paste without a character set as Latin-1.
    EXPECT_TRUE(data->html().startsWith(QStringLiteral("<html><head><meta charset=\"utf-8\">")));
}

}  // namespace
}  // namespace tpcalc::test
