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
#include "ui/sheet/PdfCanvas.h"
#include "ui/sheet/PdfFile.h"
#include "ui/sheet/PdfInfo.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetPages.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

constexpr const char* kDocumentName = "Расчет ТП ";

// The sheet as a whole PDF, on A4 or on the page `layout` gives: its title, the grid
// company as author, the short title as subject and the program with its version as
// creator, in the document information and in the metadata stream alike. Empty when
// `progress` stopped it.
QByteArray SheetPdf(const CalculationSheet& sheet, const QDateTime& created, const QPageLayout* layout,
                    const SheetProgress& progress = {}) {
    const PdfInfo info{DocumentTitle(sheet), Text(sheet::kCompany), Text(sheet::kShortTitle), Text(kProgramAndVersion)};
    // Qt's PDF device, never painted on, gives the page its size and resolution as a
    // printer's PDF has them: the sheet is laid out alike on both.
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    if (layout)
        device.setPageLayout(*layout);
    else
        SetSheetPage(device);
    PdfFile file;
    PdfCanvas canvas(file, device.pageLayout(), device.resolution());
    if (!DrawSheet(sheet, device, canvas, progress)) return {};
    std::string catalog = "<</Type/Catalog/Pages ";
    AppendReference(catalog, canvas.Finish());

    const int metadata = file.NewObject();
    const QByteArray xmp = XmpMetadata(info, created);
    // Left uncompressed: programs that know no PDF find it as XMP packets are found.
    file.Stream(metadata, "/Type/Metadata/Subtype/XML", std::string_view(xmp.constData(), xmp.size()), false);
    catalog += "/Metadata ";
    AppendReference(catalog, metadata);

    // A viewer lists it; the program reopens the calculation from it.
    if (!sheet.calculation.isEmpty()) {
        const int attached = file.NewObject(), entry = file.NewObject();
        const std::string name = PdfText(Text(kCalculationFileName));
        file.Stream(attached,
                    "/Type/EmbeddedFile/Subtype/application#2Fjson/Params<</Size " +
                        std::to_string(sheet.calculation.size()) + ">>",
                    std::string_view(sheet.calculation.constData(), sheet.calculation.size()));
        std::string dictionary =
            "<</Type/Filespec/F(" + std::string(kCalculationFileName) + ")/UF " + name + "/EF<</F ";
        AppendReference(dictionary, attached);
        dictionary += "/UF ";
        AppendReference(dictionary, attached);
        dictionary += ">>>>";
        file.Object(entry, dictionary);
        catalog += "/Names<</EmbeddedFiles<</Names[" + name + " ";
        AppendReference(catalog, entry);
        catalog += "]>>>>";
    }
    catalog += ">>";
    const int root = file.NewObject(), document = file.NewObject();
    file.Object(root, catalog);
    file.Object(document, InfoDictionary(info, created));
    return QByteArray::fromStdString(file.Finish(root, document));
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
