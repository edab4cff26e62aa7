// The module's side: printing with the system's dialog, and the PDF reader.
#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>
#include <stdexcept>

#include "ui/module/SheetModule.h"
#include "ui/reopen/PdfAttachment.h"
#include "ui/sheet/SheetPages.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

bool AskPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Text("Печать расчета"));
    return dialog.exec() == QDialog::Accepted;
}

// The process's current folder set for a while: Qt's print dialog proposes its "print to
// file" in the current folder, under the document's name.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString Print(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    SetSheetPage(printer);
    printer.setCreator(job.creator);
    // The dialog's print to a file then proposes the name and folder Ctrl+S proposes.
    printer.setDocName(job.proposedFile);
    bool accepted = false;
    {
        const CurrentFolder folder(job.folder);
        accepted = job.ask ? job.ask(parent, printer) : AskPrinter(parent, printer);
    }
    if (!accepted) return {};
    if (PrintsToFile(printer)) {
        job.toFile(printer.outputFileName(), printer.pageLayout());
        return Text("Сохранено: ") + QDir::toNativeSeparators(printer.outputFileName());
    }
    // On paper the job bears the document's title, as the saved PDF does.
    printer.setDocName(job.title);
    if (!PrintSheet(sheet, printer) || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        throw std::runtime_error("Расчет не напечатан: принтер сообщил об ошибке");
    return Text("Отправлено на печать: ") + printer.printerName();
}

const SheetModule kModule{kSheetModuleVersion, Print, ReadAttachedCalculation};

}  // namespace
}  // namespace tpcalc

extern "C" Q_DECL_EXPORT const tpcalc::SheetModule* tpcalc_sheet_module() { return &tpcalc::kModule; }
