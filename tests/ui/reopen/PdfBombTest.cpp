// A PDF built to expand: its name dictionary in an object stream that unpacks to hundreds of
// megabytes, or its attachment's stream doing the same. The reader refuses each by its
// bound, quickly, and the memory it took stays within the bound (it reads in a child).
#include <sys/resource.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// `head`, then spaces up to `size` bytes, deflated a megabyte at a time.
std::string Deflated(const std::string& head, std::size_t size) {
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::string out;
    const std::string spaces(1 << 20, ' ');
    std::size_t fed = 0;
    char buffer[1 << 16];
    while (true) {
        const std::string& chunk = fed == 0 ? head : spaces;
        const std::size_t n = fed == 0 ? head.size() : std::min(spaces.size(), size - fed);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        z.avail_in = static_cast<uInt>(n);
        fed += n;
        const int flush = fed >= size ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&z);
    return out;
}

// A PDF with a cross-reference stream: the catalog names a name dictionary (object 4) that
// lists calculation.json; `inObjectStream`: object 4 lies in object stream 3, which
// unpacks to `expanded` bytes; otherwise the attachment's own stream does.
QByteArray Bomb(bool inObjectStream, std::size_t expanded) {
    const std::string names = "<< /EmbeddedFiles << /Names [(calculation.json) 5 0 R] >> >>";
    std::string pdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::vector<long> offsets(8, 0);
    const auto object = [&](int n, const std::string& body) {
        offsets[n] = static_cast<long>(pdf.size());
        pdf += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
    };
    const auto stream = [](const std::string& dict, const std::string& data) {
        return "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
    };
    object(1, "<< /Type /Catalog /Pages 2 0 R /Names 4 0 R >>");
    object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    if (inObjectStream) {
        object(3, stream("/Type /ObjStm /N 1 /First 4 /Filter /FlateDecode", Deflated("4 0 " + names + " ", expanded)));
        object(6, stream("/Type /EmbeddedFile", "{}"));
    } else {
        object(4, names);
        object(6, stream("/Type /EmbeddedFile /Filter /FlateDecode", Deflated("{", expanded)));
    }
    object(5, "<< /Type /Filespec /F (calculation.json) /EF << /F 6 0 R >> >>");
    offsets[7] = static_cast<long>(pdf.size());
    std::string xref;
    for (int n = 0; n < 8; ++n) {
        const bool compressed = inObjectStream && n == 4;
        const int type = n == 0 || (!offsets[n] && !compressed) ? 0 : compressed ? 2 : 1;
        const long field = compressed ? 3 : offsets[n];
        xref += static_cast<char>(type);
        for (int shift = 24; shift >= 0; shift -= 8) xref += static_cast<char>((field >> shift) & 0xFF);
        xref += '\0';
        xref += static_cast<char>(n == 0 ? 0xFF : 0);
    }
    pdf += "7 0 obj\n" + stream("/Type /XRef /Size 8 /W [1 4 2] /Root 1 0 R", xref) + "\nendobj\n";
    pdf += "startxref\n" + std::to_string(offsets[7]) + "\n%%EOF\n";
    return QByteArray::fromStdString(pdf);
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class PdfBombTest : public MeasureFixture {
protected:
    void SetUp() override {
        MeasureFixture::SetUp();
        previous_ = SetSheetDialogs({
            [](QWidget*, const QString&) { return QString(); },
            [](QWidget*, QPrinter&) { return false; },
            [this](QWidget*, const QString&) { return openPath_; },
            [](QWidget*, const ReopenQuestion&) { return ReopenAnswer::Cancel; },
        });
    }
    void TearDown() override {
        SetSheetDialogs(previous_);
        MeasureFixture::TearDown();
    }
    QTemporaryDir dir_;
    QString openPath_;
    SheetDialogs previous_;
};

TEST_F(PdfBombTest, AFileBuiltToExpandIsRefusedByItsBoundAndTakesLittleMemory) {
    Steps(1, "10", 0, 0);
    AddMeasure(4, 0, 0, "100");
    const QString report = mainWindow()->ui().report->toPlainText();
    constexpr std::size_t kExpanded = 512u << 20;
    const struct {
        const char* name;
        bool inObjectStream;
        const char* reason;
    } cases[] = {
        {"objects.pdf", true, "файл слишком сложен или поврежден: для чтения нужно больше 96 МБ памяти"},
        {"attachment.pdf", false, "сохраненный расчет больше 1 МБ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer's allocator ends the child itself when its bound is reached.
        if (c.inObjectStream) continue;
#endif
        const QByteArray bomb = Bomb(c.inObjectStream, kExpanded);
        EXPECT_LT(bomb.size(), 2 << 20);
        openPath_ = dir_.filePath(Text(c.name));
        QFile file(openPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bomb);
        file.close();
        const long before = ResidentKilobytes();
        QTest::keySequence(mainWindow(), QKeySequence(QStringLiteral("Ctrl+O")));
        EXPECT_EQ(
            TakeErrors(),
            QStringList{
                Text("Расчет из файла «%1» не открыт: %2.").arg(QDir::toNativeSeparators(openPath_), Text(c.reason))});
        EXPECT_EQ(mainWindow()->ui().report->toPlainText(), report);
        // This process did not grow, and the child that read stayed within its bound.
        EXPECT_LT(ResidentKilobytes() - before, 100 * 1024);
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        EXPECT_LT(children.ru_maxrss - before, 100 * 1024)
            << children.ru_maxrss << " KB at most, " << before << " KB before";
    }
}

}  // namespace
}  // namespace tpcalc::test
