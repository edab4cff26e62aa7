#pragma once
// Printing and reading PDFs live in a module of their own, loaded on first use: start-up
// pays neither for the print support library nor for the PDF reader. What crosses is
// the sheet as texts and the file's path; errors come back as exceptions whose what()
// says why in Russian.
#include <QString>
#include <functional>
#include <string>

class QDialog;
class QPageLayout;
class QPrinter;
class QWidget;

namespace tpcalc {

struct CalculationSheet;

// The user sets the printer up; false when cancelled. Empty: the system's print dialog.
using PrinterQuestion = std::function<bool(QWidget* parent, QPrinter& printer)>;

// What a print needs from the program.
struct PrintJob {
    QString proposedFile;  // the file the print to a file proposes, in `folder`
    QString folder;
    QString title;    // the job's name on paper
    QString creator;  // the program and its version
    PrinterQuestion ask;
    // A print to a file: the same PDF as saved, written whole or not at all (throws with
    // the real cause); false when the user cancelled it while it was written.
    std::function<bool(const QString& path, const QPageLayout& layout)> toFile;
    // Asked when the system's dialog is accepted with a print to a file, before the
    // dialog's own check: true when the file cannot be written, after the program has said
    // why (the dialog then stays open for another name).
    std::function<bool(QWidget* dialog, const QString& path)> refusesFile;
    // Shows the print preview; true once it has printed. Empty: the dialog runs modal.
    std::function<bool(QDialog& preview)> showPreview;
};

inline constexpr int kSheetModuleVersion = 6;
// The module's file, and the function that hands out its table.
inline constexpr const char* kSheetModuleFile = "libtpcalc_sheet.so";
inline constexpr const char* kSheetModuleEntry = "tpcalc_sheet_module";

struct SheetModule {
    int version;
    // The sheet on an A4 printer the user chose, or to the file the user named; throws
    // when the printer reports a failure. Returns what was done, for the status bar; empty
    // when the user cancelled.
    QString (*print)(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job);
    // The sheet's pages on screen as they will print, and printed from there if asked.
    // Returns what was done, as print does.
    QString (*preview)(const CalculationSheet& sheet, QWidget* parent, const PrintJob& job);
    // The calculation's document attached to the PDF at `path` (ReadAttachedCalculation).
    std::string (*readAttachment)(const QString& path);
};

// The module, loaded the first time; throws when it is missing or not the program's own.
const SheetModule& LoadSheetModule();

}  // namespace tpcalc
