#pragma once
// The sheet as text for the clipboard: tables with one value per tab-separated cell, so
// the text reads as it is and pastes into a spreadsheet cell by cell.
#include <QString>

namespace tpcalc {

struct CalculationSheet;

// The whole sheet: heading, inputs, the two tables, the disclaimer.
QString SheetPlainText(const CalculationSheet& sheet);

// The measures table, a blank line, then the result grid: tab-separated values only.
QString SheetTables(const CalculationSheet& sheet);

}  // namespace tpcalc
