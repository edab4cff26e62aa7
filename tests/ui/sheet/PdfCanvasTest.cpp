// The PDF writer's glyphs where the layout puts them: each word of a text drawn on the PDF
// canvas, read back by poppler, starts and ends where the laid-out glyph run's positions
// and advances say, aligned left, right and centred, wrapped, kerned and clipped, in
// TrueType and in CFF outlines.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/sheet/PdfCanvas.h"
#include "ui/sheet/PdfFile.h"
#include "ui/sheet/SheetPages.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/sheet/WrappedText.h"
#include "ui/widgets/Fonts.h"

namespace tpcalc::test {
namespace {

// Draws texts on a PdfCanvas, saves the PDF and compares the word boxes that pdftotext reads from
// it with the places the glyph runs give. Draw hands one WrappedText both to the canvas and to
// LaidWords, so a difference comes from the drawing and not from a second layout. It then sorts
// both lists into reading order, because ExpectSamePlaces pairs them by index. The tests need
// poppler's command line tools, and those for CFF and Type 1 outlines skip themselves when their
// font is not installed.
struct Box {
    double xMin, xMax, baseline;  // points from the page's top left; the baseline only as laid out
    double yMin, yMax;            // as read back
};

// Words as the glyph runs of the layout place them: between the space glyphs.
void LaidWords(const WrappedText& laid, const QRectF& rect, Qt::Alignment alignment, const QPointF& page,
               std::vector<Box>& words) {
    // Points per device pixel at 1200 dpi, 0.06: a width of 3000 is 180 points.
    constexpr double kPoint = 72.0 / 1200;
    for (const auto& [origin, line] : laid.Place(rect, alignment, 1).lines) {
        for (const QGlyphRun& run : line->runs) {
            // Glyph numbers belong to a font, and a line may mix fonts through fallback, so the
            // space is looked up for each run.
            const quint32 space = run.rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
            for (qsizetype i = 0; i < glyphs.size();) {
                if (glyphs[i] == space) {
                    ++i;
                    continue;
                }
                // A word covers glyphs i to last, both included, and ends at a space or at the end
                // of the run. For "1 234" the words are glyphs 0 to 0 and 2 to 4.
                qsizetype last = i;
                while (last + 1 < glyphs.size() && glyphs[last + 1] != space) ++last;
                // The right edge is the last glyph's position plus its advance, not the edge of
                // its ink.
                words.push_back({page.x() + (origin.x() + positions[i].x()) * kPoint,
                                 page.x() + (origin.x() + positions[last].x() + advances[last].x()) * kPoint,
                                 page.y() + (origin.y() + positions[i].y()) * kPoint, 0, 0});
                i = last + 1;
            }
        }
    }
}

// Gives an empty list when pdftotext is absent, fails or takes over 30 seconds; the size check in
// ExpectSamePlaces then reports it.
std::vector<Box> ReadWords(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re"));
    std::vector<Box> words;
    for (auto m = word.globalMatch(QString::fromUtf8(tool.readAllStandardOutput())); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        // The tool writes xMin, yMin, xMax, yMax, while Box starts with both x values, hence
        // captures 1, 3, 2, 4. The baseline is not in the output and stays 0.
        words.push_back({w.captured(1).toDouble(), w.captured(3).toDouble(), 0, w.captured(2).toDouble(),
                         w.captured(4).toDouble()});
    }
    return words;
}

struct Case {
    const char* text;
    qreal points;
    bool bold;
    qreal width;  // device pixels, 1/1200 inch
    Qt::Alignment alignment;
    int lines;  // the rectangle's height in lines; 0: as tall as the text
};

// The cases drawn in `font`'s family on the PDF canvas of an A4 sheet, as `pdf`; the words
// as laid out and as read back, each in reading order.
void Draw(const std::vector<Case>& cases, const QFont& base, const QString& pdf, std::vector<Box>& expected,
          std::vector<Box>& read) {
    // The writer only lends its page layout, resolution and font metrics; the bytes of the PDF
    // come from PdfFile.
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    SetSheetPage(device);
    // The canvas counts from the corner of the printable area and pdftotext from that of the page,
    // so the margins, turned from pixels into points, are added to each expected place.
    const QPointF corner =
        QPointF(device.pageLayout().paintRectPixels(device.resolution()).topLeft()) * 72 / device.resolution();
    PdfFile file;
    PdfCanvas canvas(file, device.pageLayout(), device.resolution());
    qreal y = 0;
    for (const Case& c : cases) {
        QFont font = base;
        font.setPointSizeF(c.points);
        font.setBold(c.bold);
        const QString text = QString::fromUtf8(c.text);
        const WrappedText laid(text, font, c.width, device, LineMetricsOf(font, device));
        // The height is counted in quarters of the laid text: lines = 2 gives half of it, which is
        // two lines when the text wraps into four.
        const qreal height = c.lines ? laid.Height() * c.lines / 4 : laid.Height();
        const QRectF rect(100, y, c.width, height);
        canvas.Text(laid, text, font, rect, c.alignment);
        LaidWords(laid, rect, c.alignment, corner, expected);
        // Steps by the full height even when the rectangle is shorter. The gap of 300 pixels, 18
        // points, keeps the cases apart, so sorting by height does not mix their words.
        y += laid.Height() + 300;
    }
    const int root = file.NewObject(), info = file.NewObject();
    // The catalog refers to the page tree by the number canvas.Finish() returns, so the canvas is
    // finished before the file is.
    file.Object(root, "<</Type/Catalog/Pages " + std::to_string(canvas.Finish()) + " 0 R>>");
    file.Object(info, "<<>>");
    const std::string bytes = file.Finish(root, info);
    QFile out(pdf);
    // Leaves only Draw: the caller goes on with expected words and none read, and fails on the
    // sizes.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Closing flushes the buffered bytes, which pdftotext must find on disk.
    out.close();

    read = ReadWords(pdf);
    // Boxes read back have no baseline, so their bottom edge takes its place as the key. The two
    // orders agree as long as the words of a line share the same value.
    std::sort(expected.begin(), expected.end(),
              [](const Box& a, const Box& b) { return std::tie(a.baseline, a.xMin) < std::tie(b.baseline, b.xMin); });
    std::sort(read.begin(), read.end(),
              [](const Box& a, const Box& b) { return std::tie(a.yMax, a.xMin) < std::tie(b.yMax, b.xMin); });
}

// Horizontally the tolerance of 0.01 point is a sixth of a device pixel. Vertically the laid
// baseline need only lie inside the box read back, whose top and bottom the layout does not give.
void ExpectSamePlaces(const std::vector<Box>& read, const std::vector<Box>& expected) {
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(read[i].xMin, expected[i].xMin, 0.01);
        EXPECT_NEAR(read[i].xMax, expected[i].xMax, 0.01);
        EXPECT_LT(read[i].yMin, expected[i].baseline);
        EXPECT_GT(read[i].yMax, expected[i].baseline);
    }
}

// Empty output stands for a failure or a timeout too, so callers must check for text they expect.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST(PdfCanvas, EveryWordStandsWhereTheLayoutPutsIt) {
    // In turn: wrapping within 180 points, right alignment, centring, kerning pairs such as AV on
    // one wide line, and a rectangle that cuts off the lower lines.
    const std::vector<Case> cases = {
        {"Расчет стоимости технологического присоединения энергопринимающих устройств заявителя к "
         "электрическим сетям АО ТАЛМИР по стандартизированным ставкам",
         10, false, 3000, Qt::AlignLeft, 0},
        {"1 234 567,89", 10, true, 1500, Qt::AlignRight, 0},
        {"Стоимость, руб. без НДС", 10, true, 1200, Qt::AlignHCenter, 0},
        {"AVATAR Táta ТАТУ Ау LTd 1/4", 12, false, 6000, Qt::AlignLeft, 0},
        {"Строительство воздушной линии на существующих опорах", 8, false, 700, Qt::AlignLeft, 2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<Box> expected, read;
    Draw(cases, SansFont(13), dir.filePath(QStringLiteral("words.pdf")), expected, read);
    ExpectSamePlaces(read, expected);
}

// A fallback font may have CFF outlines: embedded as OpenType, read back and placed alike.
TEST(PdfCanvas, AFontOfCffOutlinesIsEmbeddedAsOpenType) {
    const int added =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/urw-base35/C059-Roman.otf"));
    if (added < 0) GTEST_SKIP() << "no CFF font installed (fonts-urw-base35)";
    // QFont selects by family, so the name is taken from the font file just added.
    const QString family = QFontDatabase::applicationFontFamilies(added).value(0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("cff.pdf"));
    std::vector<Box> expected, read;
    Draw({{"Стоимость AVATAR 1 234,56", 10, false, 6000, Qt::AlignLeft, 0},
          {"Итого с НДС", 12, false, 6000, Qt::AlignRight, 0}},
         QFont(family), pdf, expected, read);
    ExpectSamePlaces(read, expected);
    // The first two lines of pdffonts are its column titles and a rule.
    const QStringList fonts = Tool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("CID Type 0C (OT)"))) << font.toStdString();
        // The three columns say that the font is embedded, is a subset and has a map to Unicode;
        // without the last, text could not be reliably copied or searched.
        EXPECT_TRUE(font.contains(QStringLiteral(" yes yes yes "))) << font.toStdString();
    }
    // simplified() turns line and page breaks into single spaces, so both cases read as one
    // string.
    EXPECT_EQ(Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified(),
              QStringLiteral("Стоимость AVATAR 1 234,56 Итого с НДС"));
    // The font was added for the whole application and would otherwise stay available to later
    // tests.
    QFontDatabase::removeApplicationFont(added);
}

// A Type 1 font has no outlines a PDF's composite font takes: the save says so, naming it.
TEST(PdfCanvas, AFontOfAnotherKindRefusesTheSaveNamingIt) {
    const QFont font(QStringLiteral("Nimbus Sans"));
    const QRawFont raw = QRawFont::fromFont(font);
    // Skips when the system substitutes another family, or when the font has a "head" table, which
    // TrueType and OpenType files carry and Type 1 does not.
    if (raw.familyName() != font.family() || !raw.fontTable("head").isEmpty())
        GTEST_SKIP() << "no Type 1 font installed (fonts-urw-base35)";
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    PdfFile file;
    PdfCanvas canvas(file, device.pageLayout(), device.resolution());
    const QString text = QStringLiteral("Итого");
    const WrappedText laid(text, font, 5000, device, LineMetricsOf(font, device));
    canvas.Text(laid, text, font, QRectF(0, 0, 5000, laid.Height()), Qt::AlignLeft);
    try {
        // The refusal is expected here and not from Text() above, which stands outside the try
        // block.
        canvas.Finish();
        ADD_FAILURE() << "no error";
    } catch (const SaveError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("«Nimbus Sans»"))) << e.what();
    }
}

}  // namespace
}  // namespace tpcalc::test
