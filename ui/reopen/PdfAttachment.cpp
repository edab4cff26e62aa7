#include "ui/reopen/PdfAttachment.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>

#include <unistd.h>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <new>

#include "core/RegularFile.h"
#include "core/tariff/CalculationFile.h"
#include "ui/reopen/BoundedChild.h"

namespace tpcalc {
namespace {

// A sheet of many pages is a few hundred kilobytes; a file larger than this is none of ours
// and is not read into memory.
constexpr std::size_t kMaxPdfBytes = 64 * 1024 * 1024;

// What reading a file may cost: far above any sheet the program writes (a few hundred
// kilobytes, some hundred objects, a few milliseconds).
constexpr ChildBounds kReadingBounds{96u << 20, 3, 20};
constexpr int kMaxPdfObjects = 100000;

[[noreturn]] void Refuse(const char* why) { throw CalculationFileError(why); }

// A file past a bound: its true cause.
[[noreturn]] void Tangled(const std::string& why) {
    throw CalculationFileError("файл слишком сложен или поврежден: " + why);
}

// Collects the decoded attachment and stops the moment it outgrows the limit: a small
// compressed stream may unpack to gigabytes.
class Bounded : public Pipeline {
public:
    Bounded() : Pipeline("calculation", nullptr) {}
    void write(unsigned char const* data, size_t len) override {
        if (len > kCalculationMaxBytes - bytes.size()) throw TooLarge();
        bytes.append(reinterpret_cast<const char*>(data), len);
    }
    void finish() override {}

    struct TooLarge {};
    std::string bytes;
};

QByteArray ReadWhole(const QString& path) {
    const OpenedFile opened = OpenRegularFile(QFile::encodeName(path).toStdString());
    if (!opened.special.empty()) throw CalculationFileError(NotRegularText(opened.special));
    if (opened.fd < 0) Refuse("файл не удалось открыть для чтения");
    std::string bytes;
    const bool read = ReadUpTo(opened.fd, kMaxPdfBytes + 1, bytes);
    close(opened.fd);
    if (!read) Refuse("файл не удалось прочитать");
    if (bytes.size() > kMaxPdfBytes) Refuse("файл слишком велик для расчетного листа");
    return QByteArray::fromStdString(bytes);
}

// The attachment read from the file's bytes; throws CalculationFileError. Run in a bounded
// child: a file built to expand or to spin ends there.
std::string ParseAttachment(const QByteArray& data) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // A repaired file is not the file that was handed over.
    pdf.setAttemptRecovery(false);
    try {
        pdf.processMemoryFile("sheet", data.constData(), static_cast<size_t>(data.size()));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password) Refuse("документ PDF зашифрован");
        Refuse("документ PDF поврежден");
    } catch (const std::exception&) {
        Refuse("документ PDF поврежден");
    }
    if (pdf.isEncrypted()) Refuse("документ PDF зашифрован");
    if (pdf.getObjectCount() > kMaxPdfObjects) Tangled("в нем больше " + std::to_string(kMaxPdfObjects) + " объектов");
    try {
        QPDFEmbeddedFileDocumentHelper files(pdf);
        const auto attached = files.getEmbeddedFile(kCalculationFileName);
        if (!attached) Refuse("в документе нет сохраненного расчета: его записала не эта программа");
        QPDFObjectHandle stream = attached->getEmbeddedFileStream();
        if (!stream.isStream()) Refuse("сохраненный расчет в документе поврежден");
        Bounded sink;
        if (!stream.pipeStreamData(&sink, 0, qpdf_dl_generalized, true))
            Refuse("сохраненный расчет в документе поврежден");
        return std::move(sink.bytes);
    } catch (const Bounded::TooLarge&) {
        Refuse("сохраненный расчет больше 1 МБ");
    } catch (const CalculationFileError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        Refuse("документ PDF поврежден");
    }
}

}  // namespace

std::string ReadAttachedCalculation(const QString& path) {
    const QByteArray data = ReadWhole(path);
    // A PDF starts with its header within the first kilobyte.
    if (!data.left(1024).contains("%PDF-")) Refuse("это не документ PDF");
    const ChildResult read = RunBounded([&] { return ParseAttachment(data); }, kReadingBounds);
    switch (read.outcome) {
        case ChildOutcome::Done:
            return read.output;
        case ChildOutcome::Refused:
            throw CalculationFileError(read.output);
        case ChildOutcome::OutOfMemory:
            Tangled("для чтения нужно больше " + std::to_string(kReadingBounds.memoryGrowth >> 20) + " МБ памяти");
        case ChildOutcome::OutOfTime:
            Tangled("чтение заняло больше " + std::to_string(kReadingBounds.cpuSeconds) + " с");
        case ChildOutcome::Crashed:
            break;
    }
    Tangled("чтение прервалось");
}

}  // namespace tpcalc
