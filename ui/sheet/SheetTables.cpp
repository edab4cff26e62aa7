/*
 * Turns a CalculationSheet into tables of finished cell texts, with each column's width share and
 * alignment beside them. Each builder sets its columns first and then fills rows in the same cell
 * order; where rows are built here, Cells() supplies the closing three amounts. The earlier and
 * comparison tables keep their columns but get no rows when the sheet lacks that part.
 */
#include "ui/sheet/SheetTables.h"

#include "core/MainWindowTexts.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QStringList Cells(const SheetAmounts& a) { return {a.withoutVat, a.vat, a.withVat}; }

// The result grid's columns, the first titled as given.
SheetTable GridTable(const QString& firstColumn) {
    // The shares add up to 1: 0.55 for the labels and three times 0.15 for the amounts, so
    // widening one column means narrowing another.
    const auto& h = mainTexts::kGridHeaders;
    return {{{firstColumn, 0.55, false}, {Text(h[1]), 0.15, true}, {Text(h[2]), 0.15, true}, {Text(h[3]), 0.15, true}},
            {}};
}

// The construction first, then the row's type; a line of its own on paper, a sentence of
// its own where a cell has no line breaks.
QString MeasureCell(const SheetMeasure& m) {
    // A text that already starts with the construction stays as it is, so the construction is not
    // named twice.
    if (m.construction.isEmpty() || m.text.startsWith(m.construction)) return m.text;
    return m.construction + QStringLiteral(".\n") + m.text;
}

}  // namespace

QStringList Titles(const SheetTable& table) {
    QStringList titles;
    for (const SheetColumn& c : table.columns) titles << c.title;
    return titles;
}

SheetTable MeasuresTable(const CalculationSheet& sheet) {
    // The amounts are titled as the main window's grid titles them.
    const auto& c = sheet::kMeasureColumns;
    const auto& h = mainTexts::kGridHeaders;
    SheetTable table{{{Text(c[0]), 0.05, true},
                      {Text(c[1]), 0.38, false},
                      {Text(c[2]), 0.12, true},
                      {Text(h[1]), 0.15, true},
                      {Text(h[2]), 0.15, true},
                      {Text(h[3]), 0.15, true}},
                     {}};
    for (const SheetMeasure& m : sheet.measures)
        table.rows.push_back(QStringList{QString::number(m.number), MeasureCell(m), m.quantity} + Cells(m.amounts));
    return table;
}

SheetTable ResultsTable(const CalculationSheet& sheet) {
    SheetTable table = GridTable(Text(mainTexts::kGridHeaders[0]));
    for (const SheetResult& r : sheet.results) table.rows.push_back(QStringList{r.label} + Cells(r.amounts));
    return table;
}

SheetTable ComparisonTable(const CalculationSheet& sheet) {
    const auto& h = mainTexts::kGridHeaders;
    SheetTable table{{{Text(sheet::kComparisonColumn), 0.43, false},
                      {Text(h[1]), 0.14, true},
                      {Text(h[2]), 0.14, true},
                      {Text(h[3]), 0.14, true},
                      {QString(), 0.15, false}},
                     {}};
    // The rows are taken as the sheet holds them, so each needs five cells already, the last one
    // under the untitled column.
    if (sheet.comparison) table.rows = sheet.comparison->rows;
    return table;
}

SheetTable EarlierTable(const CalculationSheet& sheet) {
    SheetTable table = GridTable(Text(sheet::kEarlierColumn).arg(sheet.earlier ? sheet.earlier->date : QString()));
    if (!sheet.earlier) return table;
    // Amounts are paired with the current labels by index: the earlier results must keep the same
    // order and have no fewer entries.
    for (std::size_t i = 0; i < sheet.results.size(); ++i)
        table.rows.push_back(QStringList{sheet.results[i].label} + Cells(sheet.earlier->results[i]));
    return table;
}

}  // namespace tpcalc
