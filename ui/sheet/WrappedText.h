#pragma once
// A text laid out once in a font and a width as QPainter::drawText lays it out in a
// rectangle with Qt::TextWordWrap, its glyphs kept: measuring it and drawing it, as often
// as a long sheet's rows repeat it, shape it only once.
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <Qt>
#include <utility>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;
class QRectF;
class QString;

namespace tpcalc {

// What drawText takes of a font's metrics: the leading between lines and an empty text's height.
struct LineMetrics {
    qreal leading, emptyHeight;
};
LineMetrics LineMetricsOf(const QFont& font, const QPaintDevice& device);

// The width as the lines are broken to it: in 1/64 pixel, as the font engines measure.
inline int LineWidthKey(qreal width) { return static_cast<int>(width * 64); }

class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, qreal width, const QPaintDevice& device,
                const LineMetrics& metrics);

    // As QFontMetricsF::boundingRect() in that width gives it.
    qreal Height() const { return height_; }

    struct Line {
        QList<QGlyphRun> runs;  // placed as the line is, from the text's top left
        qreal height, naturalWidth, advance;
    };
    // Where drawText puts the lines in a rectangle: each drawn line with the origin of its
    // runs, and whether the text must be clipped to the rectangle.
    struct Placement {
        std::vector<std::pair<QPointF, const Line*>> lines;
        bool clip = false;
    };
    // `scale` is the painter's, to which a centred line is rounded to whole pixels.
    Placement Place(const QRectF& rect, Qt::Alignment alignment, qreal scale) const;

    // As QPainter::drawText(rect, alignment | Qt::AlignTop | Qt::TextWordWrap, text) draws it,
    // the rectangle as wide as the text was laid out in.
    void Draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const;

private:
    std::vector<Line> lines_;
    qreal leading_ = 0, height_ = 0;
};

}  // namespace tpcalc
