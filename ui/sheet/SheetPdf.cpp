#include "ui/sheet/SheetPdf.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "core/tariff/CalculationFile.h"
#include "ui/desktop/Version.h"
#include "ui/sheet/AtomicFile.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/PdfInfo.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetPages.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

constexpr const char* kDocumentName = "Расчет ТП ";

// The sheet as a whole PDF, on A4 or on the page `layout` gives: its title, the grid
// company as author, the short title as subject and the program with its version as
// creator, in the document information and in the metadata stream alike.
QByteArray SheetPdf(const CalculationSheet& sheet, const QDateTime& created, const QPageLayout* layout,
                    const SheetProgress& progress = {}) {
    const PdfInfo info{DocumentTitle(sheet), Text(sheet::kCompany), Text(sheet::kShortTitle), Text(kProgramAndVersion)};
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
            writer.addFileAttachment(Text(kCalculationFileName), sheet.calculation, QStringLiteral("application/json"));
        PrintSheet(sheet, writer, progress);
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
    const QString text =
        Text("Расчет не сохранен в файл «%1»: %2").arg(QDir::toNativeSeparators(path), Text(WriteFailureCause(error)));
    throw SaveError(text.toStdString());
}

void Write(const QString& path, const QByteArray& pdf) {
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
    } catch (const WriteFailure& failure) {
        NotSaved(path, failure.error);
    }
}

int progressDelayMs = kSaveProgressDelayMs;

}  // namespace

void SavePdf(const CalculationSheet& sheet, const QString& path, const QPageLayout* layout) {
    RequireFontsFor(sheet);
    Write(path, SheetPdf(sheet, QDateTime::currentDateTime(), layout));
}

void SetSaveProgressDelay(int ms) { progressDelayMs = ms; }

bool SavePdfWithProgress(const CalculationSheet& sheet, const QString& path, QWidget* window,
                         const QPageLayout* layout) {
    RequireFontsFor(sheet);
    const QDateTime created = QDateTime::currentDateTime();
    std::atomic<int> drawn{0};
    std::atomic<bool> cancelled{false}, done{false};
    QByteArray pdf;
    std::exception_ptr failure;
    // The sheet is the calculation as it was when the command was given: the window may
    // change beside it, the file does not.
    std::thread worker([&] {
        try {
            pdf = SheetPdf(sheet, created, layout, [&](int rows, int) {
                drawn = rows;
                return !cancelled;
            });
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> dialog;
    const auto tick = [&] {
        if (!dialog && !done && clock.elapsed() >= progressDelayMs) {
            dialog = std::make_unique<QProgressDialog>(Text("Расчет сохраняется в PDF…"), Text("Отмена"), 0,
                                                       static_cast<int>(sheet.measures.size()), window);
            dialog->setWindowTitle(Text("Сохранение расчета"));
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            QObject::connect(dialog.get(), &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
            dialog->show();
            loop.quit();  // from here on the dialog keeps the window's input
        }
        if (dialog && dialog->wasCanceled()) cancelled = true;
        if (dialog && !cancelled) dialog->setValue(drawn);
        if (cancelled || done) loop.quit();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, tick);
    poll.start(20);
    tick();
    // Until the dialog shows, what the user does waits; then only Cancel is open to him.
    if (!dialog && !done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (dialog && !cancelled && !done) loop.exec();
    poll.stop();
    worker.join();
    if (cancelled) return false;
    if (failure) std::rethrow_exception(failure);
    Write(path, pdf);
    return true;
}

void RequireWritable(const QString& path) {
    if (const auto obstacle = WriteObstacle(QFile::encodeName(path).toStdString())) NotSaved(path, *obstacle);
}

}  // namespace tpcalc
