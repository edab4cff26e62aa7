#pragma once
// The sheet's pages as PDF pages, written into the file as each is finished: lines and
// fills as paths, each glyph run as one positioned string of glyph numbers.
#include <QPageLayout>
#include <string>
#include <vector>

#include "ui/sheet/PdfFonts.h"
#include "ui/sheet/SheetCanvas.h"

namespace tpcalc {

class PdfFile;

class PdfCanvas : public SheetCanvas {
public:
    // Pages of `layout`, drawn on in pixels of `resolution` dots per inch from the top
    // left of the printable area, as the PDF writer's device has them.
    PdfCanvas(PdfFile& file, const QPageLayout& layout, int resolution);

    void NewPage() override;
    void Fill(const QRectF& rect, const QColor& color) override;
    void Frame(const QRectF& rect, qreal width) override;
    void Line(const QPointF& from, const QPointF& to, qreal width) override;
    void Text(const WrappedText& laid, const QString& text, const QFont& font, const QRectF& rect,
              Qt::Alignment alignment) override;

    // The last page and the fonts written; the number of the page tree.
    int Finish();

private:
    void Begin();
    void EndPage();
    void Pen(qreal width);
    void Rect(const QRectF& rect);

    PdfFile& file_;
    const int tree_, resources_;
    std::string mediaBox_, matrix_;
    std::string content_;
    std::vector<int> pages_;
    qreal penWidth_ = -1;
    PdfFonts fonts_;
};

}  // namespace tpcalc
