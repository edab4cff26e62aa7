#pragma once
// The sheet saved as a PDF file: fonts embedded, text selectable, written atomically.
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace tpcalc {

struct CalculationSheet;

// A write that failed; what() says why, in Russian. The file is as it was before.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Расчет ТП дд.мм.гггг чч-мм.pdf": the name proposed in the save dialog.
QString ProposedPdfName(const QDateTime& madeAt);

// Writes the whole sheet to a temporary file beside `path` and only then puts it in
// place: a failed write leaves no partial file and an existing file untouched.
void SavePdf(const CalculationSheet& sheet, const QString& path);

}  // namespace tpcalc
