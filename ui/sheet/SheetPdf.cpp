#include "ui/sheet/SheetPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

#include "ui/sheet/AtomicFile.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetPages.h"

namespace tpcalc {
namespace {

// The sheet as a PDF document, on A4 or on the page `layout` gives.
QByteArray SheetPdf(const CalculationSheet& sheet, const QPageLayout* layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("tpcalc"));
        if (layout)
            writer.setPageLayout(*layout);
        else
            SetSheetPage(writer);
        PrintSheet(sheet, writer);
    }  // the writer finishes the PDF when it goes
    return buffer.data();
}

}  // namespace

QString ProposedPdfName(const QDateTime& madeAt) {
    // A colon is no part of a file name everywhere the file may be copied to.
    return QString::fromUtf8("Расчет ТП %1.pdf").arg(madeAt.toString(QStringLiteral("dd.MM.yyyy HH-mm")));
}

void SavePdf(const CalculationSheet& sheet, const QString& path, const QPageLayout* layout) {
    RequireFontsFor(sheet);
    const QByteArray pdf = SheetPdf(sheet, layout);
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
    } catch (const WriteFailure& failure) {
        const QString text = QString::fromUtf8("Расчет не сохранен в файл «%1»: %2")
                                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(WriteFailureCause(failure.error)));
        throw SaveError(text.toStdString());
    }
}

}  // namespace tpcalc
