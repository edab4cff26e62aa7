#pragma once
// The sheet's two tables as rows of cell texts, for every output to lay out alike.
#include <QString>
#include <QStringList>
#include <vector>

namespace tpcalc {

struct CalculationSheet;

struct SheetColumn {
    QString title;
    double share;  // of the table's width on paper
    bool right;    // amounts and numbers stand right-aligned
};

struct SheetTable {
    std::vector<SheetColumn> columns;
    std::vector<QStringList> rows;
};

// The column titles of a table, in order.
QStringList Titles(const SheetTable& table);

// Number, measure, quantity, the three amounts: one row per added measure.
SheetTable MeasuresTable(const CalculationSheet& sheet);
// The result grid: its header, then its three rows with their labels.
SheetTable ResultsTable(const CalculationSheet& sheet);
// The earlier calculation's grid, laid out as the result grid: no rows when there is none.
SheetTable EarlierTable(const CalculationSheet& sheet);
// The comparison of methods: a row a figure, the lowest marked; no rows when there is none.
SheetTable ComparisonTable(const CalculationSheet& sheet);

}  // namespace tpcalc
