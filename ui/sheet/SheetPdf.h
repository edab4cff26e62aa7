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

// "Расчет ТП дд.мм.гггг чч:мм": the document's title, saved or printed.
QString DocumentTitle(const CalculationSheet& sheet);

// The sheet as a whole PDF: its title, the grid company as author, the short title as
// subject and the program with its version as creator, in the document information and
// in the metadata stream alike.
QByteArray SheetPdf(const CalculationSheet& sheet, const QDateTime& created);

// Writes the whole sheet to a temporary file beside `path` and only then puts it in
// place: a failed write leaves no partial file and an existing file untouched.
void SavePdf(const CalculationSheet& sheet, const QString& path);

}  // namespace tpcalc
