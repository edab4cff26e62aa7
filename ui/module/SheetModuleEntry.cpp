// The module's side: printing with the system's dialog, and the PDF reader.
#include <QDir>
#include <QLineEdit>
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

// The system's dialog, whose print to a file is first checked by the program: Qt's own
// check answers in its words ("File … is not writable"), the program's names the cause.
class SheetPrintDialog : public QPrintDialog {
public:
    SheetPrintDialog(QPrinter* printer, QWidget* parent, const PrintJob& job) : QPrintDialog(printer, parent), job_(job) {}

    void accept() override {
        // The file's edit is enabled only while the print to a file is chosen.
        const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file && file->isEnabled() && job_.refusesFile) {
            QString path = file->text();
            if (QDir::isRelativePath(path)) path = QDir::home().filePath(path);
            if (job_.refusesFile(this, path)) return;
        }
        QPrintDialog::accept();
    }

private:
    const PrintJob& job_;
};

bool AskPrinter(QWidget* parent, QPrinter& printer, const PrintJob& job) {
    SheetPrintDialog dialog(&printer, parent, job);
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

void Print(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    SetSheetPage(printer);
    printer.setCreator(job.creator);
    // The dialog's print to a file then proposes the name and folder Ctrl+S proposes.
    printer.setDocName(job.proposedFile);
    bool accepted = false;
    {
        const CurrentFolder folder(job.folder);
        accepted = job.ask ? job.ask(parent, printer) : AskPrinter(parent, printer, job);
    }
    if (!accepted) return;
    if (PrintsToFile(printer)) {
        job.toFile(printer.outputFileName(), printer.pageLayout());
        return;
    }
    // On paper the job bears the document's title, as the saved PDF does.
    printer.setDocName(job.title);
    if (!PrintSheet(sheet, printer) || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        throw std::runtime_error("Расчет не напечатан: принтер сообщил об ошибке");
}

const SheetModule kModule{kSheetModuleVersion, Print, ReadAttachedCalculation};

}  // namespace
}  // namespace tpcalc

extern "C" Q_DECL_EXPORT const tpcalc::SheetModule* tpcalc_sheet_module() { return &tpcalc::kModule; }
