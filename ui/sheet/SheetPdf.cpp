#include "ui/sheet/SheetPdf.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "ui/Version.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/PdfInfo.h"
#include "ui/sheet/SheetPages.h"

namespace tpcalc {
namespace {

constexpr const char* kDocumentName = "Расчет ТП ";

QString Why(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::PermissionsError: return QString::fromUtf8("нет прав на запись в эту папку");
        case QFileDevice::OpenError: return QString::fromUtf8("файл не удалось создать: папки нет или запись в нее запрещена");
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError: return QString::fromUtf8("данные не удалось записать: возможно, на диске нет места");
        case QFileDevice::RenameError: return QString::fromUtf8("готовый файл не удалось поставить на место прежнего");
        default: return QString::fromUtf8("ошибка записи");
    }
}

[[noreturn]] void Fail(const QString& path, QFileDevice::FileError error) {
    const QString text = QString::fromUtf8("Расчет не сохранен в файл «%1»: %2").arg(QDir::toNativeSeparators(path), Why(error));
    throw SaveError(text.toStdString());
}

}  // namespace

QString ProposedPdfName(const QDateTime& madeAt) {
    // A colon is no part of a file name everywhere the file may be copied to.
    return QString::fromUtf8(kDocumentName) + madeAt.toString(QStringLiteral("dd.MM.yyyy HH-mm")) + QStringLiteral(".pdf");
}

QString DocumentTitle(const CalculationSheet& sheet) { return QString::fromUtf8(kDocumentName) + sheet.madeAt; }

QByteArray SheetPdf(const CalculationSheet& sheet, const QDateTime& created) {
    const PdfInfo info{DocumentTitle(sheet), QString::fromUtf8(sheet::kCompany), QString::fromUtf8(sheet::kShortTitle),
                       QString::fromUtf8(kProgramAndVersion)};
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setDocumentXmpMetadata(XmpMetadata(info, created));
        SetSheetPage(writer);
        PrintSheet(sheet, writer);
    }  // the writer finishes the PDF when it goes
    AddDocumentInfo(pdf, info, created);
    return pdf;
}

void SavePdf(const CalculationSheet& sheet, const QString& path) {
    const QByteArray pdf = SheetPdf(sheet, QDateTime::currentDateTime());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.error());
    if (file.write(pdf) != pdf.size() || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        Fail(path, error);
    }
    if (!file.commit()) Fail(path, file.error());
}

}  // namespace tpcalc
