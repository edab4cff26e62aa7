#include "ui/sheet/PdfCanvas.h"

#include <QGlyphRun>
#include <charconv>
#include <cmath>

#include "ui/sheet/PdfFile.h"
#include "ui/sheet/WrappedText.h"

namespace tpcalc {
namespace {

constexpr qreal kPointsPerInch = 72;

// A glyph placed within this of where the previous one's width puts it is not moved: a
// hundredth of a pixel, 1/1200 of a point at the writer's resolution.
constexpr double kPlacementTolerance = 0.01;

void AppendExact(std::string& out, double value) {
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A glyph's two bytes in a literal string, the string's delimiters and escape escaped:
// half the bytes of hex to compress.
void AppendGlyph(std::string& out, unsigned glyph) {
    for (const char byte : {char(glyph >> 8), char(glyph)}) {
        if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
        // A bare carriage return in a string reads as a line end.
        if (byte == '\r') {
            out += "\\r";
            continue;
        }
        out += byte;
    }
}

void AppendPoint(std::string& out, const QPointF& p) {
    AppendNumber(out, p.x());
    out += ' ';
    AppendNumber(out, p.y());
}

}  // namespace

PdfCanvas::PdfCanvas(PdfFile& file, const QPageLayout& layout, int resolution)
    : file_(file), tree_(file.NewObject()), resources_(file.NewObject()) {
    // The printable area's top left at the origin, y running down, in the device's pixels
    // (its corner on a whole pixel, as Qt's PDF device puts it); the page in whole points.
    const QRect page = layout.fullRectPoints(), paint = layout.paintRectPixels(resolution);
    mediaBox_ = "[0 0 " + std::to_string(page.width()) + " " + std::to_string(page.height()) + "]";
    const double scale = kPointsPerInch / resolution;
    AppendExact(matrix_, scale);
    matrix_ += " 0 0 ";
    AppendExact(matrix_, -scale);
    matrix_ += ' ';
    AppendNumber(matrix_, paint.left() * scale);
    matrix_ += ' ';
    AppendNumber(matrix_, page.height() - paint.top() * scale);
    matrix_ += " cm\n";
    Begin();
}

void PdfCanvas::Begin() {
    // Qt's default pen: square caps, bevelled joins.
    content_ = matrix_ + "2 J 2 j\n";
    penWidth_ = -1;
}

void PdfCanvas::EndPage() {
    const int content = file_.NewObject(), page = file_.NewObject();
    file_.Stream(content, "", content_);
    std::string dictionary = "<</Type/Page/Parent ";
    AppendReference(dictionary, tree_);
    dictionary += "/MediaBox" + mediaBox_ + "/Resources ";
    AppendReference(dictionary, resources_);
    dictionary += "/Contents ";
    AppendReference(dictionary, content);
    dictionary += ">>";
    file_.Object(page, dictionary);
    pages_.push_back(page);
}

void PdfCanvas::NewPage() {
    EndPage();
    Begin();
}

void PdfCanvas::Rect(const QRectF& rect) {
    AppendPoint(content_, rect.topLeft());
    content_ += ' ';
    AppendPoint(content_, QPointF(rect.width(), rect.height()));
    content_ += " re";
}

void PdfCanvas::Fill(const QRectF& rect, const QColor& color) {
    AppendNumber(content_, color.redF());  // the sheet fills in greys only
    content_ += " g ";
    Rect(rect);
    content_ += " f 0 g\n";
}

void PdfCanvas::Pen(qreal width) {
    if (width == penWidth_) return;
    penWidth_ = width;
    AppendNumber(content_, width);
    content_ += " w\n";
}

void PdfCanvas::Frame(const QRectF& rect, qreal width) {
    Pen(width);
    Rect(rect);
    content_ += " S\n";
}

void PdfCanvas::Line(const QPointF& from, const QPointF& to, qreal width) {
    Pen(width);
    AppendPoint(content_, from);
    content_ += " m ";
    AppendPoint(content_, to);
    content_ += " l S\n";
}

void PdfCanvas::Text(const WrappedText& laid, const QString& text, const QFont&, const QRectF& rect,
                     Qt::Alignment alignment) {
    fonts_.AddCharacters(text);
    // The writer's device is painted on untransformed: a centred line goes to a whole pixel.
    const WrappedText::Placement placement = laid.Place(rect, alignment, 1);
    if (placement.lines.empty()) return;
    if (placement.clip) {
        content_ += "q ";
        Rect(rect);
        content_ += " W n\n";
    }
    for (const auto& [origin, line] : placement.lines) {
        for (const QGlyphRun& run : line->runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            if (glyphs.isEmpty()) continue;
            const int font = fonts_.Use(run.rawFont());
            const double size = fonts_.Size(font);
            content_ += "BT /F" + std::to_string(font) + ' ';
            AppendNumber(content_, size);
            content_ += " Tf";
            double pen = 0, y = 0;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const double x = origin.x() + positions[i].x(), at = origin.y() + positions[i].y();
                if (i == 0 || at != y) {
                    if (i > 0) content_ += ")]TJ";
                    content_ += " 1 0 0 -1 ";
                    AppendPoint(content_, QPointF(x, at));
                    content_ += " Tm[(";
                    pen = x;
                    y = at;
                } else if (std::abs(x - pen) > kPlacementTolerance) {
                    // Kerned, or placed otherwise than by the width: moved as the layout has it.
                    const double adjustment = std::llround((pen - x) * 1000 / size * 1000) / 1000.0;
                    content_ += ')';
                    AppendNumber(content_, adjustment);
                    content_ += '(';
                    pen -= adjustment * size / 1000;
                }
                AppendGlyph(content_, glyphs[i]);
                pen += fonts_.Width(font, glyphs[i]) * size / 1000;
            }
            content_ += ")]TJ ET\n";
        }
    }
    if (placement.clip) content_ += "Q\n";
}

int PdfCanvas::Finish() {
    EndPage();
    std::string resources = "<</Font<<" + fonts_.Write(file_) + ">>/ProcSet[/PDF/Text]>>";
    file_.Object(resources_, resources);
    std::string tree = "<</Type/Pages/Kids[";
    for (const int page : pages_) {
        AppendReference(tree, page);
        tree += ' ';
    }
    tree += "]/Count " + std::to_string(pages_.size()) + ">>";
    file_.Object(tree_, tree);
    return tree_;
}

}  // namespace tpcalc
