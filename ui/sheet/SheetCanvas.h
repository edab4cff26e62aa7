#pragma once
// What the sheet's pages are drawn with: the printer's and the preview's painter, or the
// program's own PDF writer. Coordinates are the page device's pixels from the top left of
// the printable area, as a painter on that device has them.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <Qt>

class QFont;
class QString;

namespace tpcalc {

class WrappedText;

class SheetCanvas {
public:
    virtual ~SheetCanvas() = default;
    // The page after the one drawn so far; the first page needs none.
    virtual void NewPage() = 0;
    virtual void Fill(const QRectF& rect, const QColor& color) = 0;
    // Outlines, black, the pen `width` pixels wide.
    virtual void Frame(const QRectF& rect, qreal width) = 0;
    virtual void Line(const QPointF& from, const QPointF& to, qreal width) = 0;
    // `text` laid out in `font` as `laid`, drawn in `rect` as drawText draws it.
    virtual void Text(const WrappedText& laid, const QString& text, const QFont& font, const QRectF& rect,
                      Qt::Alignment alignment) = 0;
};

}  // namespace tpcalc
