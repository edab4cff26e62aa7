#include "ui/mainwindow/TariffStatusLine.h"

#include <QAccessible>
#include <QEvent>
#include <QPalette>
#include <QTextDocument>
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
void TariffStatusLine::Fit() {
    const QMargins m = contentsMargins();
    const int natural = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2;
    const int width = std::min(natural, maxWidth_);
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    QTextOption wrap = document.defaultTextOption();
    wrap.setAlignment(alignment());
    wrap.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrap);
    document.setPlainText(text());
    document.setTextWidth(std::max(width - m.left() - m.right(), 0));
    const int height = qCeil(document.size().height()) + m.top() + m.bottom();
    fitted_ = QSize(width, std::max(height, minimumHeight()));
    setFixedSize(fitted_);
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
