#include "ui/widgets/RadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QProxyStyle>
#include <QRadioButton>

#include "ui/widgets/FocusStyle.h"

namespace tpcalc {
namespace {

// An item answers a click anywhere in its row, not only on its circle and text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The application's style with a radio circle of a given size.
class IndicatorStyle : public QProxyStyle {
public:
    explicit IndicatorStyle(int size) : QProxyStyle(NewFocusStyle()), size_(size) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) return size_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int size_;
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QStringList& items, int columns)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), columns_(columns) {
    setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new RadioItem(items[i], this);
        button->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i));
        buttons_->addButton(button, i);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::ClearItemIndex() {
    QAbstractButton* checked = buttons_->checkedButton();
    if (!checked) return;
    buttons_->setExclusive(false);
    checked->setChecked(false);
    buttons_->setExclusive(true);
}

QRadioButton* RadioGroup::Item(int index) const { return static_cast<QRadioButton*>(buttons_->button(index)); }

void RadioGroup::FocusFirstEnabledItem() {
    QRadioButton* target = nullptr;
    for (int i = 0; i < Count() && !target; ++i)
        if (Item(i)->isChecked() && Item(i)->isEnabled()) target = Item(i);
    for (int i = 0; i < Count() && !target; ++i)
        if (Item(i)->isEnabled()) target = Item(i);
    if (target) target->setFocus(Qt::TabFocusReason);
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) ArrangeItems();
}

// One text line on top is kept free as the caption band (the static text that names
// the group lies there); the rest is shared by equal rows, the odd pixels split above.
void RadioGroup::ArrangeItems() {
    const int count = Count();
    if (count == 0) return;
    const int textHeight = fontMetrics().height();
    const int rows = (count + columns_ - 1) / columns_;
    const int itemWidth = (width() - 10) / columns_;
    const int free = height() - textHeight - 5;
    const int itemHeight = free / rows;
    const int top = textHeight + 1 + (free % rows) / 2;
    for (int i = 0; i < count; ++i)
        Item(i)->setGeometry((i / rows) * itemWidth + 8, (i % rows) * itemHeight + top, itemWidth, itemHeight);
    FitIndicators(itemHeight);
}

// Rows lower than the style's radio circle would clip it flat and make the circles touch:
// there the circles shrink to leave a pixel above and below in each row.
void RadioGroup::FitIndicators(int itemHeight) {
    const int circle = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    const int size = std::min(circle, itemHeight - 2);
    const int current = rowStyle_ ? rowStyle_->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight) : circle;
    if (size == current) return;
    QStyle* previous = rowStyle_;
    rowStyle_ = size < circle ? new IndicatorStyle(size) : nullptr;
    if (rowStyle_) rowStyle_->setParent(this);
    for (int i = 0; i < Count(); ++i) Item(i)->setStyle(rowStyle_);
    delete previous;
}

}  // namespace tpcalc
