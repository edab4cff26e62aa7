// The «Сравнение способов» window through the real windows: it opens by its key once the
// category is charged, shows the core's figures as the panels write them, marks the lowest
// and says by how much, follows a take-back, takes the rule's conditions as check boxes, and
// from a per-kW calculation starts a standardized one with the same steps.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>

#include "core/NumberText.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/ui/MeasureFixture.h"
#include "ui/compare/ComparisonText.h"
#include "ui/compare/ComparisonWindow.h"
#include "ui/compare/CostChart.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/reopen/Reopening.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetText.h"

namespace tpcalc::test {
namespace {

// The built-in tariff with a preferential rule of 2000 roubles per kW with VAT.
std::shared_ptr<const Tariffs> WithRule() {
    // The rule's keys go directly behind the categories line, so they belong to the table that
    // line stands in. The [[preferential.social]] entry has to come last: in TOML, keys written
    // after a table header belong to that header, so a rate placed below it would become the
    // social one.
    std::string text = BuiltinTariffText();
    const std::string categories = "categories = [1]\n";
    text.insert(text.find(categories) + categories.size(),
                "rate = \"2000\"\nrate_includes_vat = true\npower_limit = \"15\"\nvoltages = [1]\n"
                "conditions = [\"третья категория надежности\", \"не далее 300 м\"]\n"
                "[[preferential.social]]\ntext = \"малоимущие\"\nrate = \"500\"\n\n");
    // The lambda holds its own copy of the text, so the tariffs can outlive this function. No
    // installed files are given, and the date is fixed at 1 March 2027.
    return std::make_shared<const Tariffs>([text] { return text; }, std::vector<InstalledTariff>{}, Date{2027, 3, 1});
}

// Opens the window as a user does, by its key, and reads its tables back as text. A test that
// replaces the sheet dialogs leaves the old ones in previous_, and TearDown puts them back.
class ComparisonWindowTest : public MeasureFixture {
protected:
    // This runs even when an ASSERT has ended the test early, so replaced dialogs do not reach the
    // next test. They are put back before the base class takes its own things down.
    void TearDown() override {
        if (previous_) SetSheetDialogs(*previous_);
        MeasureFixture::TearDown();
    }

    // Returns null both when the key created no window and when the window did not become visible
    // in time, so callers assert on the result before they use it. The key is sent to the main
    // window, whose command must be enabled by then.
    ComparisonWindow* Open() {
        QTest::keySequence(mainWindow(), QKeySequence(QStringLiteral("Ctrl+M")));
        ComparisonWindow* w = mainWindow()->findChild<ComparisonWindow*>();
        if (!w || !WaitUntil([w] { return w->isVisible(); })) return nullptr;
        return w;
    }

    // A cell without an item reads as an empty string, so a row always has as many entries as the
    // table has columns and can be indexed by column. In the totals, columns 1 to 3 are the
    // amounts and column 4 is the mark of the lowest.
    static QStringList Row(QTableWidget* table, int row) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return cells;
    }

    static QString M(double amount) { return Text(MoneyText(amount)); }
    // The order is that of the amount columns in the totals and of the main window's panels:
    // without VAT, VAT, with VAT. A whole row can therefore be compared at once, as text and not
    // as doubles.
    static QStringList M(const Amounts& a) { return {M(a.withoutVat), M(a.vat), M(a.withVat)}; }

    // Empty unless a test has replaced the dialogs, and then TearDown has nothing to restore.
    std::optional<SheetDialogs> previous_;
};

// The item of the menu «Расчет» that runs the comparison, with its key.
QAction* CompareItem(QMenuBar* bar) {
    // The ampersands that mark mnemonics are removed from the copy that text() returns, so the
    // actions keep theirs. The item is matched by its beginning because its key follows the title
    // after a tab.
    for (QAction* title : bar->actions())
        if (title->text().remove(QLatin1Char('&')) == Text("Расчет"))
            for (QAction* a : title->menu()->actions())
                if (a->text().remove(QLatin1Char('&')).startsWith(Text("Сравнение способов…"))) return a;
    return nullptr;
}

// Follows one calculation from start to take-back. The command is first off, then on once the
// steps are done, and the open window must keep up with the main window without being opened
// again.
TEST_F(ComparisonWindowTest, ShowsBothMethodsMarksTheLowestAndFollowsATakeBack) {
    QAction* item = CompareItem(mainWindow()->menuBar());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().section(QLatin1Char('\t'), 1), QStringLiteral("Ctrl+M"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(mainWindow()->commands().compare->isEnabled());
    Steps(1, "10", 0, 0);
    ASSERT_TRUE(mainWindow()->commands().compare->isEnabled());
    EXPECT_TRUE(item->isEnabled());
    AddMeasure(4, 0, 0, "100");
    AddMeasure(4, 0, 1, "40");  // the same kind of work: charged per kW once
    AddMeasure(4, 4, 2, "35");  // a cable in a trench
    ComparisonWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), Text("Сравнение способов"));
    ASSERT_TRUE(State().Compared);

    const Comparison& c = w->comparison();
    ASSERT_TRUE(c.other);
    QTableWidget* totals = w->totals();
    // Three rows for each method. Row 2 is the total of the calculation's own method, here the
    // standardized one, and row 5 the total per kW. A preferential rule would add a seventh row,
    // which this tariff does not give.
    ASSERT_EQ(totals->rowCount(), 6);
    EXPECT_EQ(Row(totals, 2).mid(1, 3), M(State().total));
    // The calculation's own rows are what the panels show.
    EXPECT_EQ(Row(totals, 2).mid(1, 3), Panels(kGridPanels.total));
    EXPECT_EQ(Row(totals, 5).mid(1, 3), M(c.other->total));
    EXPECT_EQ(Row(totals, 5)[4], Text("наименьшая"));
    EXPECT_EQ(Row(totals, 2)[4], QString());
    ASSERT_EQ(c.lowest, Lowest::OtherMethod);
    // The difference is taken in Extended and narrowed to double only afterwards, so the expected
    // text is made from a single rounding and not from two amounts rounded before the subtraction.
    const double saving = static_cast<double>(Extended{State().total.withVat} - Extended{c.other->total.withVat});
    EXPECT_EQ(
        w->verdict()->text(),
        Text("Дешевле всего — по ставке за единицу мощности: дешевле на %1 руб., чем по стандартизированной ставке.")
            .arg(M(saving)));

    QTableWidget* measures = w->measures();
    // One row for each measure, in the order they were added. The second line on existing poles
    // keeps its row, but its per-kW column only points to the row above, because that kind of work
    // is charged once.
    ASSERT_EQ(measures->rowCount(), 3);
    EXPECT_EQ(Row(measures, 0)[2], Text("строительство ВЛЭ по существующим опорам"));
    EXPECT_EQ(Row(measures, 1)[3], Text("учтено выше"));
    EXPECT_EQ(Row(measures, 2)[2], Text("строительство КЛЭ в траншее"));
    EXPECT_EQ(Row(measures, 0)[1], M(State().Measures[0].amounts.withVat));
    // Neither the main window's grid nor its report has changed.
    EXPECT_EQ(Panels(kGridPanels.total), M(State().total));

    // The comparison window was opened last, so the main window is made active again before the
    // take-back key is sent to it.
    ActivateMainWindow();
    QTest::keySequence(mainWindow(), QKeySequence(QStringLiteral("Ctrl+Z")));
    ASSERT_EQ(State().Measures.size(), 2u);
    // The same window object is read again, not a newly opened one: its table must have dropped
    // from three rows to two by itself, and its total must again match the panels.
    EXPECT_EQ(w->measures()->rowCount(), 2);
    EXPECT_EQ(Row(w->totals(), 2).mid(1, 3), Panels(kGridPanels.total));
}

TEST_F(ComparisonWindowTest, TheRulesConditionsDecideThePreferentialFigure) {
    // The windows are created anew with the rule's tariff before anything is entered. The new main
    // window then has to be shown and made active, or the keys sent later would not reach it.
    NewWindows(WithRule());
    mainWindow()->show();
    ActivateMainWindow();
    Steps(1, "10", 0, 0);
    AddMeasure(4, 0, 0, "100");
    ComparisonWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->conditions().size(), 2u);
    ASSERT_TRUE(w->comparison().preferential);
    EXPECT_FALSE(w->comparison().preferentialApplies);
    EXPECT_EQ(w->totals()->rowCount(), 7);
    // The preferential figure is shown even while its conditions are unconfirmed: 2000 roubles
    // with VAT for each of 10 kW gives 20000 in the column with VAT.
    EXPECT_EQ(Row(w->totals(), 6)[3], QStringLiteral("20000"));
    for (QCheckBox* box : w->conditions()) box->click();
    EXPECT_TRUE(w->comparison().preferentialApplies);
    // One flag for each condition, in the order the rule lists them. Both have to be true before
    // the preferential figure can be marked as the lowest.
    EXPECT_EQ(State().Compared->confirmed, (std::vector<bool>{true, true}));
    EXPECT_EQ(w->comparison().lowest, Lowest::Preferential);
    EXPECT_EQ(Row(w->totals(), 6)[4], Text("наименьшая"));
    // A social category's own rate.
    ASSERT_NE(w->social(), nullptr);
    w->social()->setCurrentIndex(1);
    // The list has one entry ahead of the rule's social categories, so its index 1 is category 0.
    // The rate of 500 replaces the general 2000, and 10 kW then cost 5000.
    EXPECT_EQ(State().Compared->social, 0);
    EXPECT_EQ(Row(w->totals(), 6)[3], QStringLiteral("5000"));
    EXPECT_TRUE(w->verdict()->text().startsWith(Text("Дешевле всего — по льготной ставке: дешевле на ")));
    // A second click clears the box again. One missing condition is enough for the rate not to
    // apply, and the window names the one that is missing.
    w->conditions()[1]->click();
    EXPECT_FALSE(w->comparison().preferentialApplies);
    EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("Unmet"))->text().indexOf(Text("не подтверждено: не далее 300 м")),
              -1);
}

TEST_F(ComparisonWindowTest, OnceOpenedTheSheetAndTheFileCarryItAndReopeningRestoresTheConditions) {
    const auto tariffs = WithRule();
    NewWindows(tariffs);
    mainWindow()->show();
    ActivateMainWindow();
    Steps(1, "10", 0, 0);
    AddMeasure(4, 0, 0, "100");
    AddMeasure(4, 4, 2, "35");
    // Taken with the measures already entered but the window never opened. It shows that opening
    // the window, and not the calculation itself, puts the comparison on the sheet.
    const CalculationSheet before = mainWindow()->commands().Sheet();
    EXPECT_FALSE(before.comparison);
    EXPECT_EQ(SheetPlainText(before).indexOf(Text("Сравнение способов расчета")), -1);

    ComparisonWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->conditions()[0]->click();
    const CalculationSheet sheet = mainWindow()->commands().Sheet();
    ASSERT_TRUE(sheet.comparison);
    const Comparison& c = w->comparison();
    // The totals only: the calculation's own method, the other method, the preferential rate. Just
    // one of the two conditions is ticked, so the third row has to say that the rate is not
    // applied.
    ASSERT_EQ(sheet.comparison->rows.size(), 3u);
    EXPECT_EQ(sheet.comparison->rows[0],
              QStringList{Text("По стандартизированной ставке")} + M(State().total) + QStringList{QString()});
    EXPECT_EQ(sheet.comparison->rows[1],
              QStringList{Text("По ставке за единицу мощности")} + M(c.other->total) + QStringList{Text("наименьшая")});
    EXPECT_EQ(sheet.comparison->rows[2][0], Text("По льготной ставке (не применяется)"));
    EXPECT_TRUE(sheet.comparison->lines.contains(Text("Подтверждено: третья категория надежности.")));
    EXPECT_TRUE(sheet.comparison->lines.contains(w->verdict()->text()));
    EXPECT_TRUE(sheet.comparison->lines[0].startsWith(
        Text("Льготная ставка: 2000 руб. за кВт с НДС, до 15 кВт включительно; ")));
    const QString text = SheetPlainText(sheet);
    EXPECT_NE(text.indexOf(Text("Сравнение способов расчета\n")), -1);
    EXPECT_NE(text.indexOf(w->verdict()->text()), -1);

    // The file carries what was confirmed; opened again, the comparison is back as it was.
    const std::string json = sheet.calculation.toStdString();
    // The reading function ignores the path and hands over the JSON from the sheet, so no file is
    // written or read and the name is only a name.
    const ReopenChoice reopening = PrepareReopening(
        QStringLiteral("saved.pdf"), [&](const QString&) { return json; }, *tariffs);
    // Asserted first, because the next line dereferences the recomputed calculation.
    ASSERT_TRUE(reopening.Plain());
    App().Reopen(*reopening.recomputed);
    ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }));
    ASSERT_TRUE(State().Compared);
    EXPECT_EQ(State().Compared->confirmed, (std::vector<bool>{true, false}));
    // The sheet is taken before the window is opened again. The comparison must therefore come
    // from the reopened state alone, with the same rows and lines as before.
    const CalculationSheet again = mainWindow()->commands().Sheet();
    ASSERT_TRUE(again.comparison);
    EXPECT_EQ(again.comparison->rows, sheet.comparison->rows);
    EXPECT_EQ(again.comparison->lines, sheet.comparison->lines);
    ComparisonWindow* reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->conditions()[0]->isChecked());
    EXPECT_FALSE(reopened->conditions()[1]->isChecked());
}

// On the laptop's 1366 x 768 screen the window opens whole on it, beside the main window;
// what does not fit in it scrolls.
TEST_F(ComparisonWindowTest, OnALaptopScreenTheWindowIsWholeOnIt) {
    QScreen* laptop = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("Laptop")) laptop = screen;
    ASSERT_NE(laptop, nullptr);
    mainWindow()->move(laptop->geometry().topLeft() + QPoint(211, 100));
    // The move may take effect only after a while. The test waits until the main window counts as
    // being on the laptop screen, since the comparison window is to open on that same screen.
    ASSERT_TRUE(WaitUntil([&] { return mainWindow()->screen() == laptop; }));
    Steps(1, "97.3", 0, 1);
    AddMeasure(4, 0, 0, "100");
    ComparisonWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return laptop->availableGeometry().contains(w->frameGeometry()); }))
        << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
        << w->frameGeometry().height();
    // Over the category's range, a point every 0,1 kW, each in the table too.
    EXPECT_EQ(w->curveTable()->rowCount(), 1351);
    // From 15 to 150 kW there are 135 / 0.1 = 1350 steps, and with both ends counted 1351 points.
    // The chart and the table must hold the same number.
    EXPECT_EQ(w->curveTable()->item(0, 0)->text(), QStringLiteral("15"));
    EXPECT_EQ(w->chart()->curve().points.size(), 1351u);
}

TEST_F(ComparisonWindowTest, APerKwCalculationOffersAStandardizedOneWithTheSameSteps) {
    int asked = 0;
    // SetSheetDialogs returns the dialogs that were in place, so setting empty ones is how the
    // test gets hold of them. They are kept for TearDown and then set again with only the
    // confirmation replaced.
    SheetDialogs answers = SetSheetDialogs({});
    previous_ = answers;
    // Counts the question and answers yes every time, as the count is above zero after the
    // increment. The count later proves that the user was asked exactly once.
    answers.confirmStartStandardized = [&](QWidget*) { return ++asked > 0; };
    SetSheetDialogs(answers);
    Steps(0, "12.5", 1, 1);
    AddMeasure(5, 0, 1);
    ComparisonWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // A calculation per kW has no second method to compare with, so the window offers to start a
    // standardized one instead.
    EXPECT_FALSE(w->comparison().other);
    EXPECT_TRUE(w->verdict()->text().startsWith(Text("Расчет выполнен по ставке за единицу мощности")));
    ASSERT_TRUE(w->startStandardizedButton()->isVisible());
    MainWindow* before = mainWindow();
    const QPointer<ComparisonWindow> window = w;  // it goes with the old main window
    w->startStandardizedButton()->click();
    EXPECT_EQ(asked, 1);
    // The old pointer is only compared, never dereferenced, because the click has put another main
    // window in its place. For the same reason w is not used after the click, only the QPointer,
    // which turns null when its window is deleted.
    ASSERT_NE(mainWindow(), before);
    ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }));
    EXPECT_TRUE(!window || !window->isVisible());
    // The method has changed from 0 to 1 while power, voltage and category are carried over.
    // Measures and comparison start empty, yet the command is enabled at once, because the steps
    // are already done in the new calculation.
    EXPECT_EQ(State().Inputs.method, 1);
    EXPECT_EQ(State().Inputs.power, "12.5");
    EXPECT_EQ(State().Inputs.voltage, 1);
    EXPECT_EQ(State().Inputs.category, 1);
    EXPECT_TRUE(State().Measures.empty());
    EXPECT_FALSE(State().Compared);
    EXPECT_TRUE(mainWindow()->commands().compare->isEnabled());
}

}  // namespace
}  // namespace tpcalc::test
