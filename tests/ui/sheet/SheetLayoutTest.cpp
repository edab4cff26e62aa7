// What the customer reads on the sheet: each measure named by its construction, and the
// result with its heading on one page however many measures come before it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/MainWindowTexts.h"
#include "core/tariff/Measures.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Two stages of the sheet are tested apart. The first test builds a calculation state holding one
// measure per listed item and checks the rows MakeSheet derives from it, without writing a PDF.
// The second fills a sheet by hand, saves it with SavePdf and locates texts in what pdftotext
// extracts, using Pages to split the output and PageWith to find a page index. It adds one measure
// per round, so the result starts at a different height each time.
TEST(SheetLayout, EveryMeasureRowNamesItsConstructionAsTheMainWindowListsIt) {
    for (const Method method : {Method::Standardized, Method::PerKw}) {
        const auto items = MeasuresOf(method == Method::Standardized ? MeasureList::Standardized : MeasureList::PerKw);
        // A fresh state for each method, since the measure index set below is a position in that
        // method's own list.
        CalculationState state;
        state.CalcMethod = method;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            AddedMeasure m;
            m.text = "Тип: строка " + std::to_string(i);
            m.input.measure = i;
            state.Measures.push_back(m);
        }
        const CalculationSheet sheet = MakeSheet(state, 0, 0, QDateTime::currentDateTime());
        // Fatal on a mismatch, because the loop below indexes the sheet's rows up to the size of
        // the list.
        ASSERT_EQ(sheet.measures.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(sheet.measures[i].construction, Text(items[i]->itemText)) << i;
            EXPECT_EQ(sheet.measures[i].text, Text(state.Measures[i].text)) << i;
        }
    }
}

// The pages of a PDF's text, as pdftotext separates them.
QStringList Pages(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // An empty list means the tool failed; the caller asserts on it before searching.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\f');
}

// Gives the first matching page, or -1 when there is none. Whitespace runs in the page are
// collapsed, so a text wrapped over two lines still matches, provided the text sought has single
// blanks itself.
int PageWith(const QStringList& pages, const QString& text) {
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].simplified().contains(text)) return i;
    return -1;
}

TEST(SheetLayout, TheResultAndItsHeadingNeverSplitAcrossPages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CalculationSheet sheet;
    sheet.title = Text(mainTexts::kTitle);
    sheet.madeAt = QStringLiteral("31.12.2026 15:24");
    sheet.inputs = {Text(mainTexts::kMethodLines[1]), Text(mainTexts::kPowerLine) + QStringLiteral("10"),
                    Text(mainTexts::kVoltageLines[0]), Text(mainTexts::kCategoryLines[0])};
    // Figures found nowhere else on the sheet, one per cell of the result.
    const QString figures[3][3] = {
        {"901.01", "902.02", "903.03"}, {"904.04", "905.05", "906.06"}, {"907.07", "908.08", "909.09"}};
    for (int r = 0; r < 3; ++r)
        sheet.results[r] = {Text(mainTexts::kGridRows[r]), {figures[r][0], figures[r][1], figures[r][2]}};
    sheet.disclaimer = Text(mainTexts::kDisclaimer);
    int pagesSeen = 0;
    // The sheet lives outside the loop and keeps its rows, so round 7 saves seven measures.
    // Stepping by one keeps a break that occurs only at certain row counts from being skipped.
    for (int count = 1; count <= 60; ++count) {
        SCOPED_TRACE(count);
        sheet.measures.push_back(
            {count,
             Text("Строительство воздушной линии на деревянных опорах"),
             Text("Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03"),
             QStringLiteral("%1 м").arg(count),
             {"1.00", "0.20", "1.20"}});
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        SavePdf(sheet, path);
        const QStringList pages = Pages(path);
        ASSERT_FALSE(pages.isEmpty());
        pagesSeen = std::max(pagesSeen, static_cast<int>(pages.size()));
        const int heading = PageWith(pages, Text(sheet::kResultsHeading));
        // Must come before the comparison: if heading and figure were both missing, both lookups
        // would give -1 and count as the same page.
        ASSERT_GE(heading, 0);
        for (const auto& row : figures)
            for (const QString& figure : row) EXPECT_EQ(PageWith(pages, figure), heading) << figure.toStdString();
    }
    EXPECT_GE(pagesSeen, 3) << "the premise: the sheets run over several page boundaries";
}

}  // namespace
}  // namespace tpcalc::test
