#pragma once
// The sheet as HTML: the clipboard's rich text, which word processors and spreadsheets
// paste as headings and tables with one value per cell.
#include <QString>

namespace tpcalc {

struct CalculationSheet;

QString SheetHtml(const CalculationSheet& sheet);

}  // namespace tpcalc
