// The module's side: printing with the system's dialog, and the PDF reader.
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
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
    SheetPrintDialog(QPrinter* printer, QWidget* parent, const PrintJob& job)
        : QPrintDialog(printer, parent), job_(job) {}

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

// The printer as the print dialog gets it: A4, the program as creator, and the name and
// folder Ctrl+S proposes for its print to a file.
void SetUp(QPrinter& printer, const PrintJob& job) {
    SetSheetPage(printer);
    printer.setCreator(job.creator);
    printer.setDocName(job.proposedFile);
}

// The print to a file: what was done, for the status bar; empty when cancelled.
QString ToFile(const QPrinter& printer, const PrintJob& job) {
    if (!job.toFile(printer.outputFileName(), printer.pageLayout())) return {};
    return Text("Сохранено: ") + QDir::toNativeSeparators(printer.outputFileName());
}

// The printer set up: to the file the user named, or on paper.
QString PrintOn(QPrinter& printer, const CalculationSheet& sheet, const PrintJob& job) {
    if (PrintsToFile(printer)) return ToFile(printer, job);
    // On paper the job bears the document's title, as the saved PDF does.
    printer.setDocName(job.title);
    if (!PrintSheet(sheet, printer) || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        throw std::runtime_error("Расчет не напечатан: принтер сообщил об ошибке");
    return Text("Отправлено на печать: ") + printer.printerName();
}

QString Print(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, job);
    bool accepted = false;
    {
        const CurrentFolder folder(job.folder);
        accepted = job.ask ? job.ask(parent, printer) : AskPrinter(parent, printer, job);
    }
    return accepted ? PrintOn(printer, sheet, job) : QString();
}

// Qt's preview draws the pages with the same layout the printer gets; its print button
// asks for the printer and prints the previewed pages.
QString Preview(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, job);
    QPrintPreviewDialog dialog(&printer, parent, Qt::Window);
    dialog.setWindowTitle(Text("Предварительный просмотр"));
    dialog.resize(900, 700);
    bool drawn = true;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* shown) { drawn = PrintSheet(sheet, *shown); });
    bool printed = false;
    {
        const CurrentFolder folder(job.folder);
        printed = job.showPreview ? job.showPreview(dialog) : dialog.exec() == QDialog::Accepted;
    }
    if (!printed) return {};
    if (!drawn || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw std::runtime_error("Расчет не напечатан: принтер сообщил об ошибке");
    if (!PrintsToFile(printer)) return Text("Отправлено на печать: ") + printer.printerName();
    // Printed to a file: the file becomes the PDF a save writes, its calculation attached.
    return ToFile(printer, job);
}

const SheetModule kModule{kSheetModuleVersion, Print, Preview, ReadAttachedCalculation};

}  // namespace
}  // namespace tpcalc

extern "C" Q_DECL_EXPORT const tpcalc::SheetModule* tpcalc_sheet_module() { return &tpcalc::kModule; }
