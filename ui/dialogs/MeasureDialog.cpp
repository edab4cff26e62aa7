#include "ui/dialogs/MeasureDialog.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "core/NumberText.h"
#include "core/tariff/RoutingCheck.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/EditLimit.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/dialogs/Measures.h"
#include "ui/widgets/BuildInFont.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/NumericKeyFilter.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

int DropDownWidth(const QStringList& items, const QFontMetrics& dialogFont, int margin) {
    int width = 0;
    for (const QString& item : items) {
        const int textWidth = dialogFont.horizontalAdvance(item);
        if (textWidth > width) width = textWidth + margin;
    }
    return width;
}

namespace {

// Every list item has the same height, whatever the font. The width is only the
// text's advance: the list lays out every item, and a full text layout each is slow.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.fontMetrics.horizontalAdvance(index.data().toString()), height_};
    }

private:
    int height_;
};

// A choose-only list that widens its dropped-down part each time it opens.
class DropDownList : public QComboBox {
public:
    DropDownList(int margin, int itemHeight, QWidget* parent)
        : QComboBox(parent), margin_(margin), itemHeight_(itemHeight) {}

    void showPopup() override {
        // An accessibility client can ask a hidden or greyed list to drop down.
        if (!isVisible() || !isEnabled()) return;
        // Building the drop-down part costs time and memory: not before it is needed.
        if (!popupBuilt_) {
            popupBuilt_ = true;
            if (itemHeight_ > 0) setItemDelegate(new FixedHeightDelegate(itemHeight_, this));
            // A row shortened to the drop-down part's width shows whole under the pointer.
            for (int i = 0; i < count(); ++i) setItemData(i, itemText(i), Qt::ToolTipRole);
        }
        QStringList items;
        for (int i = 0; i < count(); ++i) items << itemText(i);
        // Measured in the dialog's own font, not the list's larger one.
        const int width = DropDownWidth(items, QFontMetrics(window()->font()), margin_);
        // Exactly that wide: Qt would widen the drop-down part to its items in the
        // list's own font, so its window is held at the width.
        view()->window()->setFixedWidth(std::max(width, this->width()));
        QComboBox::showPopup();
    }

protected:
    // A chosen row longer than the box ends in an ellipsis instead of being cut mid-word.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = ShownText(option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    // ... and shows whole under the pointer.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QComboBox::event(event);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (ShownText(option) != currentText())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }

    // Qt builds the whole drop-down part on a font change. Until it is first needed
    // only the box changes; the drop-down part takes the box's font when it is built.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !popupBuilt_)
            QWidget::changeEvent(event);
        else
            QComboBox::changeEvent(event);
    }

private:
    // The chosen row as the box has room for it: the label is drawn a pixel in from
    // each side of the edit field.
    QString ShownText(const QStyleOptionComboBox& option) const {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    }

    int margin_;
    int itemHeight_;
    bool popupBuilt_ = false;
};

}  // namespace

MeasureDialog::MeasureDialog(const DialogTable& table, DialogContext context, QWidget* parent)
    : QWidget(parent), table_(&table), context_(std::move(context)) {
    // Refused here, at start-up, rather than from an event handler when first shown.
    CheckDialogTable(table);
    // A dialog window: the parent it is given makes it transient for that window.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (table.resizable) flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    SetWindowRole(this, QAccessible::Dialog);
    setObjectName(Text(table.objectName));
    setWindowTitle(Text(table.caption));
    setFont(SansFont(11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    if (table.resizable)
        resize(table.width, table.height);
    else
        setFixedSize(table.width, table.height);
    move(table.left, table.top);
}

void MeasureDialog::BuildControls() {
    if (built_) return;
    built_ = true;
    if (context_.tariff) {
        bound_ = std::make_unique<const DialogTable>(WithTariffRows(*table_, context_.tariff()));
        table_ = bound_.get();
    }
    for (const ControlGroup& group : table_->groups)
        for (const DialogControl& control : group.controls) CreateControl(control, group);
    SetTabOrder();
    NameGroupInputs();
    for (const ControlGroup& group : table_->groups) {
        connect(ControlAs<QPushButton>(group.button()), &QPushButton::clicked, this, [this, &group] { Add(group); });
        // Watched before the key filter, which drops Enter as a character.
        if (QWidget* edit = Control(group.edit())) edit->installEventFilter(this);
    }
}

// Enter or keypad Enter in a length edit presses its group's "Добавить": the length is
// the last thing typed before it.
bool MeasureDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The key filter would drop it anyway: an Enter in a length edit is always taken.
    for (const ControlGroup& group : table_->groups) {
        auto* button = ControlAs<QPushButton>(group.button());
        if (Control(group.edit()) != watched || !button->isVisible() || !button->isEnabled()) continue;
        if (!key->isAutoRepeat()) button->click();
        break;
    }
    return true;
}

void MeasureDialog::setVisible(bool visible) {
    if (visible) BuildControls();
    if (visible && !isVisible()) opening_ = true;
    QWidget::setVisible(visible);
}

// Escape closes the dialog as its close box does; an open drop-down takes its own Escape first.
void MeasureDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MeasureDialog::CreateControl(const DialogControl& c, const ControlGroup& group) {
    QWidget* widget = nullptr;
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::WrappedLabel: {
            auto* label = new QLabel(Text(c.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(c.kind == ControlKind::WrappedLabel);
            if (c.opaque) {
                label->setBackgroundRole(QPalette::Button);
                label->setAutoFillBackground(true);
            }
            widget = label;
            break;
        }
        case ControlKind::ComboBox: {
            // The list's rows and margin come from the group whose list it is.
            auto* combo = new DropDownList(group.dropDownMargin, c.itemHeight, this);
            combo->setEditable(false);
            for (const RateRow& row : group.rows) combo->addItem(Text(row.listText));
            combo->setCurrentIndex(-1);
            widget = combo;
            break;
        }
        case ControlKind::Edit: {
            // Built with its font before its text: a text given to the constructor is laid
            // out in the application's font first.
            QLineEdit* edit = nullptr;
            BuildInFont(SansFont(c.fontPx), [&] { edit = new QLineEdit(this); });
            edit->setFont(SansFont(c.fontPx));
            edit->setText(*c.text ? Text(c.text) : QStringLiteral("0"));
            if (c.keyFilter) NumericKeyFilter::Install(edit);
            RefuseTextThatDoesNotFit(edit);
            widget = edit;
            break;
        }
        case ControlKind::Button:
            widget = new QPushButton(Text(c.text), this);
            break;
    }
    widget->setObjectName(Text(c.name));
    widget->setGeometry(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
    widget->setFont(SansFont(c.fontPx));
    // A one-line label sizes itself to its text, so the stand-in font, a little wider
    // than the original, does not cut it off.
    if (c.kind == ControlKind::Label && widget->sizeHint().width() > c.rect.width)
        widget->resize(widget->sizeHint().width(), c.rect.height);
    // Hidden and disabled until its group is shown: an accessibility client acts on
    // hidden controls, and a disabled one takes no press, no choice and no text.
    widget->hide();
    widget->setEnabled(false);
    controls_.insert(widget->objectName(), widget);
}

void MeasureDialog::SetTabOrder() {
    std::vector<const DialogControl*> focusable;
    for (const DialogControl& c : table_->controls())
        if (c.tabOrder >= 0) focusable.push_back(&c);
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const DialogControl* a, const DialogControl* b) { return a->tabOrder < b->tabOrder; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(Control(focusable[i - 1]->name), Control(focusable[i]->name));
}

// The shown label that says what the list is, or the length, is the one with that text.
void MeasureDialog::NameGroupInputs() {
    for (const ControlGroup& group : table_->groups) {
        QLabel* listLabel = nullptr;
        QLabel* lengthLabel = nullptr;
        for (const DialogControl& c : group.controls) {
            if (c.staysHidden || (c.kind != ControlKind::Label && c.kind != ControlKind::WrappedLabel)) continue;
            if (qstrcmp(c.text, kListLabel) == 0) listLabel = ControlAs<QLabel>(c.name);
            if (qstrcmp(c.text, kLengthLabel) == 0) lengthLabel = ControlAs<QLabel>(c.name);
        }
        const auto* title = ControlAs<QLabel>(group.title());
        NameDialogInput(Control(group.combo()), title, Text(kListLabel), listLabel);
        if (group.edit()) NameDialogInput(Control(group.edit()), title, Text(kLengthLabel), lengthLabel);
    }
}

QWidget* MeasureDialog::Control(const char* name) const {
    return name ? controls_.value(Text(name), nullptr) : nullptr;
}

template <class W>
W* MeasureDialog::ControlAs(const char* name) const {
    return qobject_cast<W*>(Control(name));
}

void MeasureDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // An activation that arrives after the dialog has closed shows nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        if (table_->outerSize && !outerSizeFitted_) FitOuterSize();
        FormActivate();
    }
}

void MeasureDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (table_->outerSize && !outerSizeFitted_) FitOuterSize();
}

// The frame is known only once the window manager has framed the window; until
// then the outer size stands for the client size. After that the user's size stays.
void MeasureDialog::FitOuterSize() {
    const QMargins frame = FrameMargins(this);
    resize(table_->width - frame.left() - frame.right(), table_->height - frame.top() - frame.bottom());
    outerSizeFitted_ = !frame.isNull();
}

void MeasureDialog::FormActivate() {
    const int code = context_.state.VariantCode;
    for (const ControlGroup& group : table_->groups) {
        if (group.variant != code) continue;
        const bool priced = group.unavailable.empty();
        for (const char* name : group.shows()) {
            QWidget* w = Control(name);
            // A group the tariff has no rows for shows with its inputs greyed: it charges nothing.
            const bool input = std::strcmp(name, group.combo()) == 0 ||
                               (group.button() && std::strcmp(name, group.button()) == 0) ||
                               (group.edit() && std::strcmp(name, group.edit()) == 0);
            w->setEnabled(priced || !input);
            w->show();
        }
        if (!priced)
            if (auto* list = qobject_cast<QComboBox*>(Control(group.combo()))) {
                list->setPlaceholderText(Text(group.unavailable));
                list->setToolTip(Text(group.unavailable));
            }
        if (std::find(shown_.begin(), shown_.end(), &group) == shown_.end()) shown_.push_back(&group);
        if (group.caption) setWindowTitle(Text(group.caption));
    }
    // Opening, the focus goes to the list to choose from (not to the button last pressed,
    // where Space would close the dialog unasked); later the user's place stays.
    QWidget* focus = focusWidget();
    if (opening_ || !focus || !focus->isVisible()) FocusFirstVisibleList();
    opening_ = false;
}

void MeasureDialog::FocusFirstVisibleList() {
    QWidget* first = nullptr;
    int firstTabOrder = 0;
    for (const DialogControl& c : table_->controls()) {
        if (c.kind != ControlKind::ComboBox || (first && c.tabOrder >= firstTabOrder)) continue;
        if (QWidget* list = Control(c.name); list && list->isVisible()) {
            first = list;
            firstTabOrder = c.tabOrder;
        }
    }
    if (first) first->setFocus(Qt::ActiveWindowFocusReason);
}

void MeasureDialog::Add(const ControlGroup& group) {
    // Only a group the user can see charges: its figures belong to the variant chosen.
    if (std::find(shown_.begin(), shown_.end(), &group) == shown_.end()) return;
    const bool added = RunHandler(this, [&] {
        const MeasureInput input = Chosen(group);
        context_.state.Apply(input, {group.rows, group.vatFactor}, context_.report);
    });
    if (added) close();
}

MeasureInput MeasureDialog::Chosen(const ControlGroup& group) const {
    std::string lengthText;
    if (auto* edit = ControlAs<QLineEdit>(group.edit())) {
        lengthText = edit->text().toStdString();
        ReadAmount(lengthText);  // refused as typed, before anything is charged
    }
    const auto* combo = ControlAs<QComboBox>(group.combo());
    return {MeasureItemFor(table_->objectName, group.variant, context_.state.Inputs), group.variant,
            combo ? combo->currentIndex() : -1, PortableNumber(lengthText), table_->objectName};
}

void MeasureDialog::AddAgain(const ControlGroup& group, int row, const QString& length) {
    BuildControls();
    context_.state.VariantCode = group.variant;
    FormActivate();
    if (auto* combo = ControlAs<QComboBox>(group.combo())) combo->setCurrentIndex(row);
    if (auto* edit = ControlAs<QLineEdit>(group.edit())) edit->setText(length);
    ControlAs<QPushButton>(group.button())->click();
}

void MeasureDialog::FormClose() {
    for (const char* name : table_->resetEdits) ControlAs<QLineEdit>(name)->setText(QStringLiteral("0"));
    for (const char* name : table_->resetCombos) ControlAs<QComboBox>(name)->setCurrentIndex(-1);
    for (QWidget* w : std::as_const(controls_)) {
        w->hide();
        w->setEnabled(false);
    }
    shown_.clear();
}

void MeasureDialog::closeEvent(QCloseEvent* event) {
    FormClose();
    // Closing by hiding: an accepted close also destroys the native window, and Qt 6.4
    // then keeps a stale focus connection per close, so each showing costs a little more.
    event->ignore();
    hide();
    // Without a window manager nobody gives the focus back: the main window takes it,
    // and its activation refreshes the panels.
    if (context_.closed) context_.closed();
}

}  // namespace tpcalc
