// The module's side: printing with the system's dialog, and the PDF reader.
#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>
#include <stdexcept>

#include "ui/module/SheetModule.h"
#include "ui/reopen/PdfAttachment.h"
#include "ui/sheet/SheetPages.h"

namespace tpcalc {
namespace {

bool AskPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromUtf8("Печать расчета"));
    return dialog.exec() == QDialog::Accepted;
}

void Print(const CalculationSheet& sheet, QWidget* parent, const QString& docName, const PrinterQuestion& ask) {
    QPrinter printer(QPrinter::HighResolution);
    SetSheetPage(printer);
    printer.setDocName(docName);
    if (!(ask ? ask(parent, printer) : AskPrinter(parent, printer))) return;
    PrintSheet(sheet, printer);
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error("Расчет не напечатан: принтер сообщил об ошибке");
}

const SheetModule kModule{kSheetModuleVersion, Print, ReadAttachedCalculation};

}  // namespace
}  // namespace tpcalc

extern "C" Q_DECL_EXPORT const tpcalc::SheetModule* tpcalc_sheet_module() { return &tpcalc::kModule; }
