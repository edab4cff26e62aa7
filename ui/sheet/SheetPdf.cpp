#include "ui/sheet/SheetPdf.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/CalculationFile.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetPages.h"

namespace tpcalc {
namespace {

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
    return QString::fromUtf8("Расчет ТП %1.pdf").arg(madeAt.toString(QStringLiteral("dd.MM.yyyy HH-mm")));
}

void SavePdf(const CalculationSheet& sheet, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.error());
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("tpcalc"));
        SetSheetPage(writer);
        // A viewer lists it; the program reopens the calculation from it.
        if (!sheet.calculation.isEmpty())
            writer.addFileAttachment(QString::fromUtf8(kCalculationFileName), sheet.calculation,
                                     QStringLiteral("application/json"));
        PrintSheet(sheet, writer);
    }  // the writer finishes the PDF when it goes
    if (file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        Fail(path, error);
    }
    if (!file.commit()) Fail(path, file.error());
}

}  // namespace tpcalc
