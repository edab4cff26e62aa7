/*
 * Lays a calculation sheet out on pages of the device's size and draws it on a canvas. DrawSheet()
 * runs Lay() twice: first without a canvas, to learn the page count that the running heads print,
 * then with one, to draw. Both passes go through the same Pages code and share the laid-out texts
 * in Layouts, so their page breaks agree. PrintSheet() wraps this for a painter on a paged device,
 * whose page SetSheetPage() sets up.
 */
#include "ui/sheet/SheetPages.h"

#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "ui/desktop/Version.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetCanvas.h"
#include "ui/sheet/SheetTables.h"
#include "ui/sheet/WrappedText.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

constexpr qreal kMarginMm = 20;
constexpr qreal kPointsPerInch = 72, kMmPerInch = 25.4;

QFont Font(qreal points, bool bold = false) {
    QFont font = SansFont(13);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each text laid out in a font and a width: counting the pages and drawing them lay out the
// same texts, and a long sheet's rows repeat their measures' texts.
struct LayoutKey {
    QString text;
    // Whole numbers rather than a QFont and a qreal, so that keys compare exactly. FontCode()
    // gives 80 for the 10-point body, 81 for its bold and 85 for the bold 10.5-point heading.
    int font, width;
    bool operator==(const LayoutKey&) const = default;
};
size_t qHash(const LayoutKey& key, size_t seed) { return qHashMulti(seed, key.text, key.font, key.width); }

// Holds for one device only: the key names text, font and width but not the device that the lines
// were measured on.
struct Layouts {
    QHash<LayoutKey, WrappedText> texts;
    QHash<int, LineMetrics> fonts;
};

// Lays the sheet out page by page; without a painter it only counts the pages. Every page
// carries a running head (which calculation, when, which page) and a foot (which program).
class Pages {
public:
    // Draws the first page's head and foot at once, so the canvas must be ready to draw on. The
    // fonts are declared ahead of the other members and are therefore set before the heights are
    // measured here.
    Pages(const QPaintDevice& device, SheetCanvas* canvas, int pageCount, const CalculationSheet& sheet,
          Layouts& layouts, const SheetProgress& progress)
        : device_(device),
          canvas_(canvas),
          pageCount_(pageCount),
          layouts_(layouts),
          progress_(progress),
          total_(static_cast<int>(sheet.measures.size())),
          head_(Text(sheet::kShortTitle) + QStringLiteral(", ") + sheet.madeAt),
          foot_(Text(sheet::kMadeBy) + Text(kProgramAndVersion)) {
        top_ = Height(head_, small_, HeadWidth()) + Mm(5);
        // The body ends 3 mm above the foot, whose height is measured because its text may wrap.
        bottom_ = device.height() - Height(foot_, small_, device.width()) - Mm(3);
        DrawHeadAndFoot();
    }

    int PageCount() const { return page_; }
    bool Stopped() const { return stopped_; }

    void Paragraph(const QString& text, const QFont& font, qreal spaceAfterMm = 1.5) {
        const qreal h = Height(text, font, device_.width());
        // At the top of a page there is no break: a paragraph taller than the page would otherwise
        // leave an empty one behind and fit no better on the next.
        if (y_ + h > bottom_ && y_ > top_) NewPage();
        Draw(QRectF(0, y_, device_.width(), h), text, font, Qt::AlignLeft);
        y_ += h + Mm(spaceAfterMm);
    }

    void Space(qreal mm) { y_ += Mm(mm); }

    // A heading stays on the page of what follows it.
    void Heading(const QString& text, qreal keepBelow) {
        y_ += Mm(2);
        if (y_ + Height(text, heading_, device_.width()) + keepBelow > bottom_) NewPage();
        Paragraph(text, heading_, 1);
    }

    // Rows are never split; the header is drawn again at the top of every page.
    void Table(const SheetTable& table, bool lastRowBold) {
        const qreal headerHeight = RowHeight(table, Titles(table), bold_);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const QFont& font = lastRowBold && r + 1 == table.rows.size() ? bold_ : body_;
            const qreal h = RowHeight(table, table.rows[r], font);
            // The first row always enters here to get its header. It moves to a new page only if
            // header and row do not fit together, while a later row is here because it did not
            // fit.
            if (r == 0 || y_ + h > bottom_) {
                if (r > 0 || y_ + headerHeight + h > bottom_) NewPage();
                DrawRow(table, Titles(table), bold_, headerHeight, true);
            }
            DrawRow(table, table.rows[r], font, h, false);
            // Only the drawing pass reports progress, a row at a time. A false answer ends the
            // table at once, and Lay() asks Stopped() after the measures.
            if (canvas_ && progress_ && !stopped_ && !progress_(++drawn_, total_)) stopped_ = true;
            if (stopped_) return;
        }
        y_ += Mm(1);
    }

    // The first row of a table and its header, to keep a heading with them.
    qreal TableStart(const SheetTable& table) const {
        const qreal header = RowHeight(table, Titles(table), bold_);
        return table.rows.empty() ? header : header + RowHeight(table, table.rows.front(), body_);
    }

    // A whole table with its header, its last row bold as Table() draws it.
    qreal TableHeight(const SheetTable& table, bool lastRowBold) const {
        // Uses the same fonts and row heights as Table(); a change to one must be made in the
        // other, or the results would be kept together by a wrong height.
        qreal h = RowHeight(table, Titles(table), bold_);
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            h += RowHeight(table, table.rows[r], lastRowBold && r + 1 == table.rows.size() ? bold_ : body_);
        return h;
    }

    const QFont title_ = Font(12, true), heading_ = Font(10.5, true), body_ = Font(10), bold_ = Font(10, true),
                small_ = Font(8);

private:
    // At 1200 dots per inch 5 mm are 236.2 pixels. The vertical resolution serves for widths too.
    qreal Mm(qreal mm) const { return mm * device_.logicalDpiY() / kMmPerInch; }
    qreal Pad() const { return Mm(1.2); }

    // One of the sheet's fonts, told cheaply: their size and weight.
    static int FontCode(const QFont& font) { return qRound(font.pointSizeF() * 4) * 2 + (font.bold() ? 1 : 0); }

    // Returns the stored layout or makes it now. The reference is for immediate use: a later call
    // may insert into the hash and move its values.
    const WrappedText& Laid(const QString& text, const QFont& font, qreal width) const {
        LayoutKey key{text, FontCode(font), LineWidthKey(width)};
        const auto known = layouts_.texts.constFind(key);
        if (known != layouts_.texts.cend()) return *known;
        auto metrics = layouts_.fonts.constFind(key.font);
        // Line metrics depend on the font alone, so they are taken once for each font code and
        // reused for all its texts and widths.
        if (metrics == layouts_.fonts.cend()) metrics = layouts_.fonts.insert(key.font, LineMetricsOf(font, device_));
        return *layouts_.texts.insert(std::move(key), WrappedText(text, font, width, device_, *metrics));
    }

    qreal Height(const QString& text, const QFont& font, qreal width) const { return Laid(text, font, width).Height(); }

    void Draw(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment align) {
        if (canvas_) canvas_->Text(Laid(text, font, rect.width()), text, font, rect, align);
    }

    // Half a point: 8.33 pixels at 1200 dots per inch.
    qreal PenWidth() const { return device_.logicalDpiY() / (2 * kPointsPerInch); }

    qreal ColumnWidth(const SheetTable& table, std::size_t c) const { return device_.width() * table.columns[c].share; }

    // The tallest cell decides. Each text is wrapped to its column less the padding on both sides,
    // the same inset DrawRow() applies, so the height measured is the height drawn. There must be
    // a cell for every column.
    qreal RowHeight(const SheetTable& table, const QStringList& cells, const QFont& font) const {
        qreal h = 0;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            h = std::max(h, Height(cells[c], font, ColumnWidth(table, c) - 2 * Pad()));
        return h + 2 * Pad();
    }

    void DrawRow(const SheetTable& table, const QStringList& cells, const QFont& font, qreal h, bool header) {
        if (canvas_) {
            qreal x = 0;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const QRectF cell(x, y_, ColumnWidth(table, c), h);
                // The fill goes first, or it would cover the frame and the text.
                if (header) canvas_->Fill(cell, QColor(0xe8, 0xe8, 0xe8));
                canvas_->Frame(cell, PenWidth());
                const Qt::Alignment align = header                   ? Qt::AlignHCenter
                                            : table.columns[c].right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
                Draw(cell.adjusted(Pad(), Pad(), -Pad(), -Pad()), cells[c], font, align);
                x += cell.width();
            }
        }
        // Moves on without a canvas as well; otherwise the counting pass would never reach the end
        // of a page.
        y_ += h;
    }

    // Leaves 22 percent of the width for the page number: of the 175 mm between an A4 sheet's
    // margins the head gets 136.5 and the number 38.5.
    qreal HeadWidth() const { return device_.width() * 0.78; }

    void DrawHeadAndFoot() {
        // Comes before the canvas check because both passes start the new page's body here.
        y_ = top_;
        if (!canvas_) return;
        // The larger of the two keeps the total from falling below the current page's number.
        const QString page = Text(sheet::kPage).arg(page_).arg(std::max(pageCount_, page_));
        const qreal h = Height(head_, small_, HeadWidth());
        Draw(QRectF(0, 0, HeadWidth(), h), head_, small_, Qt::AlignLeft);
        Draw(QRectF(0, 0, device_.width(), h), page, small_, Qt::AlignRight);
        canvas_->Line(QPointF(0, h + Mm(1.5)), QPointF(device_.width(), h + Mm(1.5)), PenWidth());
        const qreal f = Height(foot_, small_, device_.width());
        Draw(QRectF(0, device_.height() - f, device_.width(), f), foot_, small_, Qt::AlignLeft);
    }

    void NewPage() {
        // The canvas turns the page before the head is drawn, and the number goes up before the
        // head prints it.
        if (canvas_) canvas_->NewPage();
        ++page_;
        DrawHeadAndFoot();
    }

    const QPaintDevice& device_;
    // Null while the pages are only counted.
    SheetCanvas* canvas_;
    int pageCount_;
    Layouts& layouts_;
    const SheetProgress& progress_;
    const int total_;
    int drawn_ = 0;
    bool stopped_ = false;
    const QString head_, foot_;
    int page_ = 1;
    // y_ is where the next piece goes, from the top of the printable area; the body runs from top_
    // to bottom_.
    qreal y_ = 0, top_ = 0, bottom_ = 0;
};

// The same layout serves to count the pages and to draw them.
// The page count; -1 when `progress` stopped the drawing.
int Lay(const CalculationSheet& sheet, const QPaintDevice& device, SheetCanvas* canvas, int pageCount, Layouts& layouts,
        const SheetProgress& progress = {}) {
    Pages pages(device, canvas, pageCount, sheet, layouts, progress);
    pages.Paragraph(sheet.title, pages.title_, 2);
    pages.Paragraph(Text(sheet::kMadeAt) + sheet.madeAt, pages.body_);
    if (!sheet.warning.isEmpty()) pages.Paragraph(sheet.warning, pages.heading_, 2);

    pages.Heading(Text(sheet::kInputsHeading), 0);
    for (const QString& line : sheet.inputs) pages.Paragraph(line, pages.body_, 0.5);
    if (!sheet.tariff.isEmpty()) pages.Paragraph(sheet.tariff, pages.body_, 0.5);

    const SheetTable measures = MeasuresTable(sheet);
    pages.Heading(Text(sheet::kMeasuresHeading), pages.TableStart(measures));
    if (sheet.measures.empty())
        pages.Paragraph(Text(sheet::kNoMeasures), pages.body_);
    else
        pages.Table(measures, false);
    // The rest of the sheet is not laid out, and DrawSheet() turns the -1 into false.
    if (pages.Stopped()) return -1;

    const SheetTable results = ResultsTable(sheet);
    // The result is read as one: its heading and its three rows never split across pages.
    pages.Heading(Text(sheet::kResultsHeading), pages.TableHeight(results, true));
    pages.Table(results, true);
    if (sheet.earlier) {
        pages.Space(1);
        pages.Table(EarlierTable(sheet), true);
    }
    if (sheet.comparison) {
        const SheetTable comparison = ComparisonTable(sheet);
        pages.Heading(Text(sheet::kComparisonHeading), pages.TableStart(comparison));
        pages.Table(comparison, false);
        for (const QString& line : sheet.comparison->lines) pages.Paragraph(line, pages.body_, 0.5);
    }
    pages.Space(2);
    pages.Paragraph(sheet.disclaimer, pages.small_);
    return pages.PageCount();
}

// The printer's and the preview's pages.
class PainterCanvas : public SheetCanvas {
public:
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {}

    void NewPage() override { device_.newPage(); }
    void Fill(const QRectF& rect, const QColor& color) override { painter_.fillRect(rect, color); }
    void Frame(const QRectF& rect, qreal width) override {
        painter_.setPen(QPen(Qt::black, width));
        painter_.drawRect(rect);
    }
    void Line(const QPointF& from, const QPointF& to, qreal width) override {
        painter_.setPen(QPen(Qt::black, width));
        painter_.drawLine(from, to);
    }
    void Text(const WrappedText& laid, const QString& text, const QFont& font, const QRectF& rect,
              Qt::Alignment align) override {
        // A printer's PDF takes the glyphs as laid out; the print preview records text, not
        // glyphs (glyphs alone it would record as outlines), so it gets the text.
        if (painter_.paintEngine()->type() == QPaintEngine::Pdf) {
            // Takes the lines as already broken, so they match the heights the page was laid out
            // with.
            laid.Draw(painter_, rect, align);
            return;
        }
        // Here drawText breaks the lines itself, within the same rectangle and from the top.
        painter_.setFont(font);
        painter_.drawText(rect, int(align | Qt::AlignTop) | Qt::TextWordWrap, text);
    }

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
};

}  // namespace

void SetSheetPage(QPagedPaintDevice& device) {
    // In the order left, top, right, bottom: 20, 20, 15 and 15 mm.
    const QMarginsF margins(kMarginMm, kMarginMm, kMarginMm * 0.75, kMarginMm * 0.75);
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

bool DrawSheet(const CalculationSheet& sheet, const QPaintDevice& device, SheetCanvas& canvas,
               const SheetProgress& progress) {
    Layouts layouts;
    // No canvas and no progress: this pass only counts, and leaves its layouts for the next one to
    // find.
    const int pageCount = Lay(sheet, device, nullptr, 0, layouts);
    return Lay(sheet, device, &canvas, pageCount, layouts, progress) >= 0;
}

// Leaves the page layout as the caller set it. False means that the painter could not begin or
// end, or that `progress` stopped the drawing.
bool PrintSheet(const CalculationSheet& sheet, QPagedPaintDevice& device, const SheetProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PainterCanvas canvas(painter, device);
    const bool drawn = DrawSheet(sheet, device, canvas, progress);
    // end() stands first so that it runs, and closes the output, even when the drawing was
    // stopped.
    return painter.end() && drawn;
}

}  // namespace tpcalc
