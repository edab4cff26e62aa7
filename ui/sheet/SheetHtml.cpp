#include "ui/sheet/SheetHtml.h"

#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetTables.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QString Esc(const QString& text) { return text.toHtmlEscaped(); }

QString Paragraph(const QString& text, const char* tag = "p") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), Esc(text));
}

QString Table(const SheetTable& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const QString& title : Titles(table)) html += QStringLiteral("<th>%1</th>").arg(Esc(title));
    html += QStringLiteral("</tr>");
    for (const QStringList& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < row.size(); ++i)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(table.columns[i].right ? QStringLiteral(" align=\"right\"") : QString(), Esc(row[i]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString SheetHtml(const CalculationSheet& sheet) {
    // Without the character set a spreadsheet may read the UTF-8 as Latin-1.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + Paragraph(sheet.title, "h3") +
                   Paragraph(Text(sheet::kMadeAt) + sheet.madeAt);
    if (!sheet.warning.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(Esc(sheet.warning));
    html += Paragraph(Text(sheet::kInputsHeading), "h4");
    for (const QString& line : sheet.inputs) html += Paragraph(line);
    if (!sheet.tariff.isEmpty()) html += Paragraph(sheet.tariff);
    html += Paragraph(Text(sheet::kMeasuresHeading), "h4");
    html += sheet.measures.empty() ? Paragraph(Text(sheet::kNoMeasures)) : Table(MeasuresTable(sheet));
    html += Paragraph(Text(sheet::kResultsHeading), "h4") + Table(ResultsTable(sheet));
    if (sheet.earlier) html += Paragraph(QString()) + Table(EarlierTable(sheet));
    if (sheet.comparison) {
        html += Paragraph(Text(sheet::kComparisonHeading), "h4") + Table(ComparisonTable(sheet));
        for (const QString& line : sheet.comparison->lines) html += Paragraph(line);
    }
    return html + Paragraph(sheet.disclaimer) + QStringLiteral("</body></html>");
}

}  // namespace tpcalc
