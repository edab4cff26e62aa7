/*
 * Builds the whole calculation sheet as one HTML string, section by section from the title to the
 * disclaimer. Running text goes through Lines() and tabular data through Table(), so the body
 * holds nothing but tables. Both escape the text they are given; the optional parts are left out
 * when the sheet lacks them.
 */
#include "ui/sheet/SheetHtml.h"

#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetTables.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QString Esc(const QString& text) { return text.toHtmlEscaped(); }

QString Table(const SheetTable& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const QString& title : Titles(table)) html += QStringLiteral("<th>%1</th>").arg(Esc(title));
    html += QStringLiteral("</tr>");
    for (const QStringList& row : table.rows) {
        html += QStringLiteral("<tr>");
        // The cell's index also picks its column, so a row must not have more cells than the table
        // has columns. Both values go to a single arg() call: a "%1" within a cell's text is then
        // not taken for a place to fill.
        for (qsizetype i = 0; i < row.size(); ++i)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(table.columns[i].right ? QStringLiteral(" align=\"right\"") : QString(), Esc(row[i]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// A spreadsheet's importer takes tables alone: the title, the date, the inputs and the
// headings go into a table of one column without borders, a line per row.
QString Lines(const QList<std::pair<QString, const char*>>& lines) {
    QString html = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    // The tag is inserted unescaped, at both ends of the text: "A<B" with "b" gives <b>A&lt;B</b>
    // in its cell.
    for (const auto& [text, tag] : lines)
        html += QStringLiteral("<tr><td><%1>%2</%1></td></tr>").arg(QLatin1String(tag), Esc(text));
    return html + QStringLiteral("</table>");
}

}  // namespace

QString SheetHtml(const CalculationSheet& sheet) {
    QList<std::pair<QString, const char*>> head{{sheet.title, "b"}, {Text(sheet::kMadeAt) + sheet.madeAt, "span"}};
    if (!sheet.warning.isEmpty()) head.push_back({sheet.warning, "b"});
    head.push_back({Text(sheet::kInputsHeading), "b"});
    for (const QString& line : sheet.inputs) head.push_back({line, "span"});
    if (!sheet.tariff.isEmpty()) head.push_back({sheet.tariff, "span"});
    // Without the character set a spreadsheet may read the UTF-8 as Latin-1.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + Lines(head) +
                   Lines({{Text(sheet::kMeasuresHeading), "b"}});
    html += sheet.measures.empty() ? Lines({{Text(sheet::kNoMeasures), "span"}}) : Table(MeasuresTable(sheet));
    html += Lines({{Text(sheet::kResultsHeading), "b"}}) + Table(ResultsTable(sheet));
    // The empty line keeps this table from running into the results above it.
    if (sheet.earlier) html += Lines({{QString(), "span"}}) + Table(EarlierTable(sheet));
    if (sheet.comparison) {
        html += Lines({{Text(sheet::kComparisonHeading), "b"}}) + Table(ComparisonTable(sheet));
        QList<std::pair<QString, const char*>> lines;
        for (const QString& line : sheet.comparison->lines) lines.push_back({line, "span"});
        html += Lines(lines);
    }
    // The disclaimer comes last whatever optional parts went before it.
    return html + Lines({{sheet.disclaimer, "span"}}) + QStringLiteral("</body></html>");
}

}  // namespace tpcalc
