/*
 * Writes the sheet as plain text, either whole or as its tables alone. Both forms take their
 * tables from the builders in SheetTables.h and pass them through Tsv(), which puts the titles
 * first and ends every row with a line feed. One more line feed between blocks therefore makes the
 * blank line that parts them.
 */
#include "ui/sheet/SheetText.h"

#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetTables.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// A cell never holds a tab or a line break of its own.
QString Cell(QString text) {
    // Characters are replaced one for one, so the "A.\nB" of a measure's cell becomes "A. B" and
    // the row keeps its column count.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return text;
}

QString Row(const QStringList& cells) {
    QStringList row;
    for (const QString& cell : cells) row << Cell(cell);
    return row.join(u'\t') + u'\n';
}

QString Tsv(const SheetTable& table) {
    QString text = Row(Titles(table));
    for (const QStringList& row : table.rows) text += Row(row);
    return text;
}

}  // namespace

QString SheetPlainText(const CalculationSheet& sheet) {
    QString text = sheet.title + u'\n' + Text(sheet::kMadeAt) + sheet.madeAt + QStringLiteral("\n\n");
    if (!sheet.warning.isEmpty()) text += sheet.warning + QStringLiteral("\n\n");
    text += Text(sheet::kInputsHeading) + u'\n';
    for (const QString& line : sheet.inputs) text += line + u'\n';
    if (!sheet.tariff.isEmpty()) text += sheet.tariff + u'\n';
    text += u'\n' + Text(sheet::kMeasuresHeading) + u'\n';
    // Without measures a sentence stands in for the table here, while SheetTables() still gives
    // the title row.
    text += sheet.measures.empty() ? Text(sheet::kNoMeasures) + u'\n' : Tsv(MeasuresTable(sheet));
    text += u'\n' + Text(sheet::kResultsHeading) + u'\n' + Tsv(ResultsTable(sheet));
    if (sheet.earlier) text += u'\n' + Tsv(EarlierTable(sheet));
    if (sheet.comparison) {
        text += u'\n' + Text(sheet::kComparisonHeading) + u'\n' + Tsv(ComparisonTable(sheet));
        for (const QString& line : sheet.comparison->lines) text += line + u'\n';
    }
    text += u'\n' + sheet.disclaimer + u'\n';
    return text;
}

QString SheetTables(const CalculationSheet& sheet) {
    QString text = Tsv(MeasuresTable(sheet)) + u'\n' + Tsv(ResultsTable(sheet));
    if (sheet.earlier) text += u'\n' + Tsv(EarlierTable(sheet));
    return sheet.comparison ? text + u'\n' + Tsv(ComparisonTable(sheet)) : text;
}

}  // namespace tpcalc
