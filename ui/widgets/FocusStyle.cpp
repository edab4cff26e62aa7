#include "ui/widgets/FocusStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "ui/widgets/DeferredIcon.h"
#include "ui/widgets/GroupBoxFrame.h"

namespace tpcalc {
namespace {

double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highlight, darkened (or lightened on a dark window) until it reaches 7:1 against the
// window: then it also stands out at 3:1 from the grey frame it is drawn over.
QColor IndicatorColour(const QPalette& palette) {
    constexpr double kTarget = 7;
    const QColor window = palette.color(QPalette::Window);
    QColor colour = palette.color(QPalette::Highlight);
    const bool darkWindow = Luminance(window) < 0.2;
    for (int i = 0; i < 16 && Contrast(colour, window) < kTarget; ++i)
        colour = darkWindow ? colour.lighter(120) : colour.darker(120);
    return Contrast(colour, window) >= kTarget ? colour : palette.color(QPalette::WindowText);
}

void DrawOutline(QPainter* painter, const QStyleOption* option, const QRect& rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(IndicatorColour(option->palette), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// Fusion rings a radio button in the window's colour darkened: on a dark window that ring
// is all but invisible (1.2:1). There it is drawn again, lightened until it reads at 3:1.
void DrawRadioRing(QPainter* painter, const QStyleOption* option) {
    const QColor window = option->palette.color(QPalette::Window);
    QColor ring = window.lighter(150);
    for (int i = 0; i < 16 && Contrast(ring, window) < 3; ++i) ring = ring.lighter(120);
    if (Contrast(ring, window) < 3) ring = option->palette.color(QPalette::WindowText);
    // Fusion's own circle: its centre and radius.
    const QPointF centre = QPointF(option->rect.center()) + QPointF(1, 1);
    const qreal radius = (option->rect.width() + (option->rect.width() + 1) % 2) / 2.0 - 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

// The outline goes where the style drew its own focus: round a radio button's text (the
// focus rectangle), on an edit's or a list's frame, just inside a button's frame.
class FocusStyle : public QProxyStyle {
public:
    explicit FocusStyle(QStyle* base)
        : QProxyStyle(base), fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool focus = option->state & State_HasFocus;
        const bool byKeyboard = option->state & State_KeyboardFocusChange;
        if (element == PE_FrameFocusRect) {
            if (byKeyboard) DrawOutline(painter, option, option->rect);
            return;
        }
        // A group without title or check box, as Fusion frames it: 3 px below its top.
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        if (element == PE_FrameGroupBox && fusion_ && group && !group->isCheckable() && group->title().isEmpty() &&
            !FusionGroupBoxPicture().isNull()) {
            DrawFusionGroupBoxFrame(painter, option->rect.adjusted(0, 3, 0, 0));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorRadioButton && fusion_ && Luminance(option->palette.color(QPalette::Window)) < 0.2)
            DrawRadioRing(painter, option);
        if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && focus)
            DrawOutline(painter, option, option->rect);
        if (element == PE_PanelButtonCommand && focus && byKeyboard)
            DrawOutline(painter, option, option->rect.adjusted(1, 1, -1, -1));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && (option->state & State_HasFocus)) DrawOutline(painter, option, option->rect);
    }

    // Every menu bar builds its overflow button with this picture, which shows only when the
    // menus do not fit: it is loaded then (asking every image plugin, 2.6 M instructions).
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
        QStyleOption copy;
        if (option) copy = *option;
        return DeferredIcon([base = QPointer<QStyle>(baseStyle()), icon, copy] {
            return (base ? base.data() : QApplication::style())->standardIcon(icon, &copy, nullptr);
        });
    }

private:
    bool fusion_;
};

// The style Qt chose for the desktop, asked before the program's own replaces it.
const QString& DesktopStyleName() {
    static const QString name = QApplication::style()->name();
    return name;
}

}  // namespace

QStyle* NewFocusStyle() { return new FocusStyle(QStyleFactory::create(DesktopStyleName())); }

void InstallFocusStyle() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    DesktopStyleName();
    QApplication::setStyle(NewFocusStyle());
}

}  // namespace tpcalc
