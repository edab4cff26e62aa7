#pragma once
// The sheet drawn on paper: A4, 2 cm margins, a table row never split, the measures
// table's header repeated on every page it runs over; each page's head names the
// calculation, its date and time and "Страница N из M", each foot the program and its
// version. Print and PDF both draw it.
#include <functional>

class QPaintDevice;
class QPagedPaintDevice;

namespace tpcalc {

struct CalculationSheet;
class SheetCanvas;

// A4 portrait with the sheet's margins.
void SetSheetPage(QPagedPaintDevice& device);

// Told of the rows drawn so far of all there are; false stops the drawing.
using SheetProgress = std::function<bool(int drawn, int total)>;

// Draws every page of the sheet on the device as it is set up; false when the device
// could not be painted on or did not finish (a printer that refused the job), or when
// `progress` stopped it.
bool PrintSheet(const CalculationSheet& sheet, QPagedPaintDevice& device, const SheetProgress& progress = {});

// The same pages on `canvas`, laid out for `device` (its page size and resolution), which
// is not painted on; false when `progress` stopped the drawing.
bool DrawSheet(const CalculationSheet& sheet, const QPaintDevice& device, SheetCanvas& canvas,
               const SheetProgress& progress = {});

}  // namespace tpcalc
