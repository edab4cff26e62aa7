#include "ui/sheet/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tpcalc {
namespace {

// What drawText makes of the characters it does not draw as they are.
QString AsDrawn(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

// drawText places a line in 1/64 pixel, cut towards zero, as the font engines measure.
qreal Fixed(qreal coordinate) { return LineWidthKey(coordinate) / 64.0; }

}  // namespace

LineMetrics LineMetricsOf(const QFont& font, const QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    return {metrics.leading(), metrics.height()};
}

WrappedText::WrappedText(const QString& text, const QFont& font, qreal width, const QPaintDevice& device,
                         const LineMetrics& metrics)
    : leading_(metrics.leading) {
    if (text.isEmpty()) {
        height_ = metrics.emptyHeight;
        return;
    }
    QTextLayout layout(AsDrawn(text), font, &device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = -leading_;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(0, width));
        // drawText puts each line on a whole pixel.
        height = std::ceil(height + leading_);
        line.setPosition(QPointF(0, height));
        // As drawText counts a line: its ascent and descent, not rounded up as height() is.
        const qreal lineHeight = line.ascent() + line.descent();
        height += lineHeight;
        lines_.push_back({{}, lineHeight, line.naturalTextWidth(), line.horizontalAdvance()});
    }
    layout.endLayout();
    height_ = height;
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].runs = layout.lineAt(static_cast<int>(i)).glyphRuns();
}

WrappedText::Placement WrappedText::Place(const QRectF& rect, Qt::Alignment alignment, qreal scale) const {
    // drawText lays out lines only until one reaches the rectangle's bottom.
    std::size_t count = 0;
    qreal height = -leading_, width = 0;
    while (count < lines_.size()) {
        height = std::ceil(height + leading_) + lines_[count].height;
        width = std::max(width, lines_[count].naturalWidth);
        ++count;
        if (height >= rect.height()) break;
    }
    Placement placement;
    if (count == 0) return placement;
    const bool right = alignment & Qt::AlignRight, centre = alignment & Qt::AlignHCenter;
    qreal x = 0;
    if (right) {
        x = rect.width() - width;
    } else if (centre) {
        x = (rect.width() - width) / 2;
        if (scale != 0) x = qRound(x * scale) / scale;
    }
    // Text wider or taller than its rectangle is clipped to it.
    placement.clip = !rect.contains(QRectF(rect.x() + x, rect.y(), width, height));
    placement.lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Line& line = lines_[i];
        const qreal offset = right ? rect.width() - line.advance : centre ? (rect.width() - line.advance) / 2 : 0;
        placement.lines.emplace_back(QPointF(Fixed(rect.x() + offset), Fixed(rect.y())), &line);
    }
    return placement;
}

void WrappedText::Draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const {
    const qreal scale = painter.transform().type() <= QTransform::TxScale ? painter.transform().m11() : 0;
    const Placement placement = Place(rect, alignment, scale);
    if (placement.lines.empty()) return;
    if (placement.clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (const auto& [origin, line] : placement.lines)
        for (const QGlyphRun& run : line->runs) painter.drawGlyphRun(origin, run);
    if (placement.clip) painter.restore();
}

}  // namespace tpcalc
