#include "ui/desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>

namespace tpcalc {
namespace {

// Marks a value panel, and a window's role, for the factory below.
constexpr const char* kValuePanel = "tpcalcValuePanel";
constexpr const char* kWindowRole = "tpcalcWindowRole";
constexpr const char* kDropDown = "tpcalcDropDown";

// A value panel: spoken as its place in the grid, its amount as value and description.
class ValuePanelAccessible : public QAccessibleWidget {
public:
    explicit ValuePanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A top-level window of the program's own class: Qt speaks a plain widget as a "filler".
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}
};

// A row of a list's drop-down part. Qt's own rows say they are showing whenever their place
// lies inside the drop-down part's, shown or not, so a hidden group's rows were spoken as on
// screen: these show only while the drop-down part does.
class DropDownItemAccessible : public QAccessibleInterface {
public:
    DropDownItemAccessible(QAbstractItemView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override {
        return view_ && view_->model() && row_ < view_->model()->rowCount(view_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Index().data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        return view_->visualRect(Index()).translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = s.focusable = true;
        s.invisible = !isValid() || !view_->isVisible();
        if (isValid()) {
            s.selected = view_->selectionModel() && view_->selectionModel()->isSelected(Index());
            s.focused = view_->hasFocus() && view_->currentIndex() == Index();
        }
        return s;
    }

private:
    QModelIndex Index() const { return view_->model()->index(row_, 0, view_->rootIndex()); }

    QPointer<QAbstractItemView> view_;
    int row_;
};

// The drop-down part of a dialog's list: its rows as the children above.
class DropDownListAccessible : public QAccessibleWidget {
public:
    explicit DropDownListAccessible(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~DropDownListAccessible() override {
        for (const QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return View()->model() ? View()->model()->rowCount(View()->rootIndex()) : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (!items_.contains(index))
            items_.insert(index, QAccessible::registerAccessibleInterface(new DropDownItemAccessible(View(), index)));
        return QAccessible::accessibleInterface(items_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* item) const override {
        for (auto it = items_.cbegin(); it != items_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == item) return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
    mutable QHash<int, QAccessible::Id> items_;
};

// The list a drop-down view belongs to, when it is one of the program's.
bool IsDropDownView(QObject* object) {
    if (!qobject_cast<QAbstractItemView*>(object)) return false;
    for (QObject* up = object->parent(); up; up = up->parent())
        if (qobject_cast<QComboBox*>(up)) return up->property(kDropDown).toBool();
    return false;
}

// The widgets ever marked. Qt asks the factory for every widget whose text or visibility
// changes, while it is built too; a marker is a property looked up by its name, so it is
// looked up only where one was set (an address reused since only costs that look-up).
QSet<const QObject*>& Marked() {
    static QSet<const QObject*> marked;
    return marked;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(object->metaObject()->className()) && IsDropDownView(object))
        return new DropDownListAccessible(static_cast<QAbstractItemView*>(object));
    if (!Marked().contains(object)) return nullptr;
    if (className == QLatin1String("QLabel") && object->property(kValuePanel).toBool())
        return new ValuePanelAccessible(widget);
    // Asked with the class itself, before its base classes: the window's own class name.
    if (const QVariant role = object->property(kWindowRole);
        role.isValid() && className == QLatin1String(object->metaObject()->className()))
        return new WindowAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// An interface queried before the widget was marked (a screen reader already running
// while the window was built, or Qt itself announcing a change while it was built) is
// dropped, so the next query makes the widget's own.
void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

template <class Own>
void Mark(QWidget* widget, const char* property, const QVariant& value) {
    InstallFactory();
    Marked().insert(widget);
    widget->setProperty(property, value);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Own*>(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void SetWindowRole(QWidget* window, QAccessible::Role role) {
    Mark<WindowAccessible>(window, kWindowRole, static_cast<int>(role));
}

void MarkValuePanel(QLabel* panel) { Mark<ValuePanelAccessible>(panel, kValuePanel, true); }

void NameDialogInput(QWidget* input, const QLabel* title, const QString& what, QLabel* label) {
    if (!input) return;
    // The list's drop-down part, made when first asked for, takes its interface from the factory.
    if (qobject_cast<QComboBox*>(input)) {
        InstallFactory();
        input->setProperty(kDropDown, true);
    }
    const QString name = title ? title->text() + QStringLiteral(": ") + what : what;
    input->setAccessibleName(name);
    if (!label) return;
    label->setBuddy(input);
    label->setAccessibleName(name);
}

}  // namespace tpcalc
