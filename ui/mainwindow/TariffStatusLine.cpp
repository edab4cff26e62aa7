#include "ui/mainwindow/TariffStatusLine.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "core/tariff/Tariffs.h"
#include "ui/widgets/BuildInFont.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

WarningColours WarningColoursFor(const QPalette& palette) {
    // Amber, the desktop's colour for a warning: dark red-brown on pale amber (about
    // 9:1), or pale amber on dark brown (about 11:1).
    if (Luminance(palette.color(QPalette::Window)) < 0.2) return {QColor(0xFF, 0xE0, 0x8A), QColor(0x3D, 0x2B, 0x00)};
    return {QColor(0x7A, 0x1F, 0x00), QColor(0xFF, 0xF1, 0xC4)};
}

TariffStatusLine::TariffStatusLine(int maxWidth, QWidget* parent) : QLabel(parent), maxWidth_(maxWidth) {
    setObjectName(QStringLiteral("TariffStatus"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);  // the titles come from files: never markup
    setContentsMargins(4, 1, 4, 1);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

TariffStatusLine::~TariffStatusLine() = default;

void TariffStatusLine::Show(const TariffStatus& status) {
    const QString shown = Text(status.text);
    if (shown == text() && status.warning == warning_) return;
    warning_ = status.warning;
    // The first text builds the label's text control (the line is selectable), whose document
    // is laid out at first in the application's font, the desktop's, whose face nothing else
    // on the first paint loads (4 M instructions): it is built in the line's own.
    if (text().isEmpty())
        BuildInFont(font(), [&] { setText(shown); });
    else
        setText(shown);
    setAccessibleName(Text("Тариф"));
    setAccessibleDescription(shown);
    Style();
    Fit();
    // Spoken at once where it changes: the state of the rates is no detail.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void TariffStatusLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && warning_) {
        // Our own change of the palette comes back here: only the desktop's is followed.
        const WarningColours colours = WarningColoursFor(parentWidget() ? parentWidget()->palette() : palette());
        if (palette().color(QPalette::WindowText) != colours.text) Style();
    }
}

// As wide as the text, up to the most; a longer one wraps into a second line. The height is
// what QLabel::heightForWidth gives, from one layout of the text: the label's own answer
// lays its document out five times (at the old width, unbounded, at the new width and back).
// The width of a text that fits on one line is its line's, the sum of its advances that
// QFontMetrics::horizontalAdvance would shape it once more for.
void TariffStatusLine::Fit() {
    const QMargins m = contentsMargins();
    const int sides = m.left() + m.right();
    document_ = std::make_unique<QTextDocument>();
    document_->setUndoRedoEnabled(false);
    document_->setDefaultFont(font());
    document_->setDocumentMargin(0);
    QTextOption wrap = document_->defaultTextOption();
    wrap.setAlignment(alignment());
    wrap.setWrapMode(QTextOption::WordWrap);
    document_->setDefaultTextOption(wrap);
    documentText_ = text();
    document_->setPlainText(documentText_);
    document_->setTextWidth(std::max(maxWidth_ - sides, 0));
    qreal textHeight = document_->size().height();  // laid out here, once
    int width = maxWidth_;
    if (const QTextLayout* layout = document_->firstBlock().layout();
        document_->blockCount() == 1 && layout->lineCount() == 1) {
        width = std::min(qRound(layout->lineAt(0).naturalTextWidth()) + sides + 2, maxWidth_);
        // Left-aligned, one line is drawn alike at any width it fits.
        if (width < maxWidth_ && !(alignment() & Qt::AlignLeft)) {
            document_->setTextWidth(std::max(width - sides, 0));
            textHeight = document_->size().height();
        }
    }
    const int height = qCeil(textHeight) + m.top() + m.bottom();
    fitted_ = QSize(width, std::max(height, minimumHeight()));
    setFixedSize(fitted_);
}

// Drawn from the fitted layout as QLabel::paintEvent draws its own (the line has no frame,
// margin or indent), which it would lay out once more for the first paint. A selection,
// and whatever has changed the line since, is the label's to draw.
void TariffStatusLine::paintEvent(QPaintEvent* event) {
    if (!document_ || hasSelectedText() || !isEnabled() || size() != fitted_ || text() != documentText_ ||
        document_->defaultFont() != font()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const qreal height = document_->documentLayout()->documentSize().height();
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = std::max((area.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = std::max(area.height() - height, qreal(0));
    const QRect at = QRectF(area.x(), area.y() + top, area.width(), area.height()).toAlignedRect();
    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if (foregroundRole() != QPalette::Text)
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    QPainter painter(this);
    drawFrame(&painter);
    painter.translate(at.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), at.size()));
    document_->documentLayout()->draw(&painter, context);
}

QSize TariffStatusLine::sizeHint() const { return fitted_.isValid() ? fitted_ : QLabel::sizeHint(); }

QSize TariffStatusLine::minimumSizeHint() const { return fitted_.isValid() ? fitted_ : QLabel::minimumSizeHint(); }

int TariffStatusLine::heightForWidth(int width) const {
    return fitted_.isValid() && width == fitted_.width() ? fitted_.height() : QLabel::heightForWidth(width);
}

void TariffStatusLine::Style() {
    QPalette colours = parentWidget() ? parentWidget()->palette() : QPalette();
    if (warning_) {
        const WarningColours warning = WarningColoursFor(colours);
        colours.setColor(QPalette::WindowText, warning.text);
        colours.setColor(QPalette::Window, warning.background);
    }
    setPalette(colours);
    setAutoFillBackground(warning_);
    QFont font = this->font();
    font.setBold(warning_);
    setFont(font);
}

}  // namespace tpcalc
