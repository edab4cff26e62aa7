#pragma once
// The sheet saved as a PDF file: fonts embedded, text selectable, written atomically; the
// same writer serves the print dialog's print to a file.
#include <QDateTime>
#include <QString>
#include <stdexcept>

class QPageLayout;

class QWidget;

namespace tpcalc {

struct CalculationSheet;

// A write that failed; what() says why, in Russian. The file is as it was before.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Расчет ТП дд.мм.гггг чч-мм.pdf": the name proposed in the save dialog.
QString ProposedPdfName(const QDateTime& madeAt);

// "Расчет ТП дд.мм.гггг чч:мм": the document's title, saved or printed.
QString DocumentTitle(const CalculationSheet& sheet);

// Writes the whole sheet to a temporary file beside `path` and only then puts it in
// place: a failed write leaves no partial file and an existing file untouched, and says
// its real cause. Refused before anything is written when the fonts cannot draw it.
void SavePdf(const CalculationSheet& sheet, const QString& path, const QPageLayout* layout = nullptr);

// How long a save may take before it shows its progress.
inline constexpr int kSaveProgressDelayMs = 500;

// SavePdf of Ctrl+S and of a print to a file: the sheet drawn on a thread of its own; a save
// that takes longer than the delay shows a window-modal progress dialog over `window` with
// "Отмена", and cancelled it writes nothing (the old file stays as it was). False when
// cancelled.
bool SavePdfWithProgress(const CalculationSheet& sheet, const QString& path, QWidget* window,
                         const QPageLayout* layout = nullptr);
// The delay before the progress shows (kSaveProgressDelayMs; tests set it).
void SetSaveProgressDelay(int ms);

// Throws SaveError, as SavePdf would, when nothing could be written to `path` at all.
void RequireWritable(const QString& path);

}  // namespace tpcalc
