#include "ui/sheet/SheetPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

#include "core/CalculationFile.h"
#include "ui/desktop/Version.h"
#include "ui/widgets/Text.h"
#include "ui/sheet/AtomicFile.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/PdfInfo.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetPages.h"

namespace tpcalc {
namespace {

constexpr const char* kDocumentName = "Расчет ТП ";

// The sheet as a whole PDF, on A4 or on the page `layout` gives: its title, the grid
// company as author, the short title as subject and the program with its version as
// creator, in the document information and in the metadata stream alike.
QByteArray SheetPdf(const CalculationSheet& sheet, const QDateTime& created, const QPageLayout* layout) {
    const PdfInfo info{DocumentTitle(sheet), Text(sheet::kCompany), Text(sheet::kShortTitle),
                       Text(kProgramAndVersion)};
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setDocumentXmpMetadata(XmpMetadata(info, created));
        if (layout)
            writer.setPageLayout(*layout);
        else
            SetSheetPage(writer);
        // A viewer lists it; the program reopens the calculation from it.
        if (!sheet.calculation.isEmpty())
            writer.addFileAttachment(Text(kCalculationFileName), sheet.calculation,
                                     QStringLiteral("application/json"));
        PrintSheet(sheet, writer);
    }  // the writer finishes the PDF when it goes
    AddDocumentInfo(pdf, info, created);
    return pdf;
}

}  // namespace

QString ProposedPdfName(const QDateTime& madeAt) {
    // A colon is no part of a file name everywhere the file may be copied to.
    return Text(kDocumentName) + madeAt.toString(QStringLiteral("dd.MM.yyyy HH-mm")) + QStringLiteral(".pdf");
}

QString DocumentTitle(const CalculationSheet& sheet) { return Text(kDocumentName) + sheet.madeAt; }

namespace {

[[noreturn]] void NotSaved(const QString& path, int error) {
    const QString text = Text("Расчет не сохранен в файл «%1»: %2")
                             .arg(QDir::toNativeSeparators(path), Text(WriteFailureCause(error)));
    throw SaveError(text.toStdString());
}

}  // namespace

void SavePdf(const CalculationSheet& sheet, const QString& path, const QPageLayout* layout) {
    RequireFontsFor(sheet);
    const QByteArray pdf = SheetPdf(sheet, QDateTime::currentDateTime(), layout);
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
    } catch (const WriteFailure& failure) {
        NotSaved(path, failure.error);
    }
}

void RequireWritable(const QString& path) {
    if (const auto obstacle = WriteObstacle(QFile::encodeName(path).toStdString())) NotSaved(path, *obstacle);
}

}  // namespace tpcalc
