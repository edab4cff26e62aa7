// The calculation sheet of real sessions of both methods: every text and amount.
#include <QLabel>
#include <QRegularExpression>
#include <vector>

#include "core/ExtendedLiteral.h"
#include "core/NumberText.h"
#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Plays scripted calculations through the program's windows, one for each of two methods, and
// compares the sheet that Sheet() returns with tables of expected texts. Run enters a scenario's
// steps and then its measures, and the tests ask for the sheet only after that. Amounts are
// compared as text, with the tables and with what the panels show, so a rounding or separator that
// differs on one side fails. The last test also adds to the stored state directly, to pile up two
// hundred equal amounts.
struct Added {
    int item, row;
    const char* length;
    const char* text;  // the report text without the amount and its caption
    const char* quantity;
    const char *net, *vat, *gross;
};

// Method 1 calculates by standardised rates and 0 by unit of power, as the first of the inputs
// tells. A grid row is net, VAT and gross; the second row sums the measures and the third adds the
// first row to it: 463.7 + 475344.86 = 475808.56.
struct Scenario {
    int method;
    const char* power;
    int voltage, category;
    std::vector<Added> measures;
    std::vector<const char*> inputs;  // the report's first lines
    std::vector<const char*> grid;    // the nine amounts, row by row
};

// Each gross is the sum of net and VAT as written. A rate of 3306666.48 per km over 50 m gives
// 165333.324, written 165333.32; with 33066.66 of VAT that makes 198399.98, where the unrounded
// product would round to 198399.99.
const Scenario kScenarios[] = {
    {1,
     "10",
     0,
     0,
     {
         {0, 0, "100", "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03", "100 м",
          "37132.2", "7426.44", "44558.64"},
         {4, 1, "50",
          "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2.  Ставка руб/км: "
          "3306666.48",
          "50 м", "165333.32", "33066.66", "198399.98"},
         {12, 0, "0", "Тип: однотрансформаторные мощностью до 25 кВА включительно.  Ставка руб: 20651.06", "10 кВт",
          "206510.6", "41302.12", "247812.72"},
         // A lump sum: its text stands as the report writes it, with no quantity.
         {11, 0, "7", "Тип: номинальный ток до 100 А включительно.  Ставка : 66368.74", "", "66368.74", "13273.75",
          "79642.49"},
     },
     {"Способ расчета: по стандартизированной ставки", "Значение максимальной присоединяемой мощности, кВт: 10",
      "Уровень напряжения: 0,4 кВ", "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства",
      "Максимальная мощность энергопринимающих установок заявителя: до 15 кВт (включительно)"},
     {"463.7", "92.74", "556.44", "475344.86", "95068.97", "570413.83", "475808.56", "95161.71", "570970.27"}},
    {0,
     "670",
     1,
     2,
     {
         {0, 0, "", "Тип: строительство ВЛЭ по существующим опорам.  Ставка руб/км: 1902.21", "670 кВт", "1274480.7",
          "254896.14", "1529376.84"},
         {1, 0, "", "Тип: строительство пунктов секционирования (СП, РП).  Ставка руб/км: 2239.94", "670 кВт",
          "1500759.8", "300151.96", "1800911.76"},
         {2, 0, "", "Тип: строительство трансформаторных подстанций.  Ставка руб/км: 7527.36", "670 кВт", "5043331.2",
          "1008666.24", "6051997.44"},
     },
     {"Способ расчета: ставка за единицу мощности", "Значение максимальной присоединяемой мощности, кВт: 670",
      "Уровень напряжения: 6-10 кВ", "Максимальная мощность энергопринимающих установок заявителя: более 150 кВт"},
     {"31067.9", "6213.58", "37281.48", "7818571.7", "1563714.34", "9382286.04", "7849639.6", "1569927.92",
      "9419567.52"}},
};

class CalculationSheetTest : public MeasureFixture {
protected:
    // The steps come first because a measure charged by power takes it from there, not from its
    // length: 20651.06 for 10 kW gives 206510.6 although the length is 0.
    void Run(const Scenario& s) {
        Steps(s.method, Text(s.power), s.voltage, s.category);
        for (const Added& m : s.measures) AddMeasure(s.method == 1 ? 4 : 5, m.item, m.row, Text(m.length));
    }
    CalculationCommands& Commands() const { return mainWindow()->commands(); }
};

// Keeps order and duplicates, so comparing two lists also checks the sequence.
QStringList Utf8(const std::vector<const char*>& texts) {
    QStringList list;
    for (const char* t : texts) list << Text(t);
    return list;
}

TEST_F(CalculationSheetTest, EachMethodsSheetHoldsEveryTextAndTheAmountsThePanelsShow) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.power);
        // The expected totals count one scenario's measures alone, so each scenario starts from
        // new windows.
        NewWindows();
        mainWindow()->show();
        ActivateMainWindow();
        Run(s);
        const CalculationSheet sheet = Commands().Sheet();
        EXPECT_EQ(sheet.title, mainWindow()->ui().title->text());
        EXPECT_EQ(sheet.disclaimer, mainWindow()->ui().disclaimer->text());
        // The time differs from run to run, so only its shape is checked.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                        .match(sheet.madeAt)
                        .hasMatch())
            << sheet.madeAt.toStdString();
        EXPECT_EQ(sheet.inputs, Utf8(s.inputs));
        // The inputs are the report's first lines, in its order.
        EXPECT_EQ(sheet.inputs, ReportLines().mid(0, sheet.inputs.size()));

        // Stops the test here on a mismatch, since the loop indexes the sheet's measures by the
        // table's size.
        ASSERT_EQ(sheet.measures.size(), s.measures.size());
        for (std::size_t i = 0; i < s.measures.size(); ++i) {
            const SheetMeasure& m = sheet.measures[i];
            const Added& e = s.measures[i];
            EXPECT_EQ(m.number, static_cast<int>(i + 1));
            EXPECT_EQ(m.text, Text(e.text));
            EXPECT_EQ(m.quantity, Text(e.quantity));
            const SheetAmounts& a = m.amounts;
            EXPECT_EQ((QStringList{a.withoutVat, a.vat, a.withVat}), Utf8({e.net, e.vat, e.gross}));
        }
        QStringList grid;
        for (const SheetResult& r : sheet.results) grid << r.amounts.withoutVat << r.amounts.vat << r.amounts.withVat;
        EXPECT_EQ(grid, Utf8(s.grid));
        EXPECT_EQ(grid, Grid());
        EXPECT_EQ(sheet.results[0].label, mainWindow()->ui().organisationalRowLabel->text());
        EXPECT_EQ(sheet.results[2].label, mainWindow()->ui().totalRowLabel->text());
    }
}

TEST_F(CalculationSheetTest, AmountsTakeTheLocalesSeparatorLikeThePanels) {
    SetDecimalSeparator(',');
    Run(kScenarios[0]);
    const CalculationSheet sheet = Commands().Sheet();
    // Put back before the checks; the sheet holds finished texts, which keep their comma.
    SetDecimalSeparator('.');
    EXPECT_EQ(sheet.measures[0].amounts.withVat, QStringLiteral("44558,64"));
    EXPECT_EQ(sheet.results[0].amounts.vat, PanelText(7));
}

// The sheet writes the totals to the kopeck, as the panels do, however many adds drifted
// the stored sums.
TEST_F(CalculationSheetTest, TotalsOfManyIdenticalAddsAreWrittenToTheKopeck) {
    Run(kScenarios[0]);
    // A copy, not a reference: push_back below may move the elements.
    const AddedMeasure first = State().Measures.front();
    for (int i = 0; i < 200; ++i) {
        // The sums and the list are filled separately, so both calls are needed for a sheet whose
        // rows and totals agree.
        State().AddMeasure(first.amounts.withoutVat, 0.2_ext);
        State().Measures.push_back(first);
    }
    const CalculationSheet sheet = Commands().Sheet();
    const auto panels = State().ActivationPanelTexts();
    // Rows 1 and 2 of the sheet are entries 0 to 2 and 3 to 5 of the panel texts, hence 3 * row -
    // 3 for the net amount.
    for (std::size_t row : {1, 2}) {
        const SheetAmounts& a = sheet.results[row].amounts;
        EXPECT_EQ((QStringList{a.withoutVat, a.vat, a.withVat}.join(u' ')),
                  Text(panels[3 * row - 3] + ' ' + panels[3 * row - 2] + ' ' + panels[3 * row - 1]));
    }
    // 475344.86 from the scenario plus 200 times 37132.2.
    EXPECT_EQ(sheet.results[1].amounts.withoutVat, QStringLiteral("7901784.86"));
    EXPECT_EQ(sheet.measures.back().amounts.withVat, QStringLiteral("44558.64"));
}

}  // namespace
}  // namespace tpcalc::test
