/*
 * Filters events for the whole application, so one object serves every widget without subclassing.
 * The filter sees a key press or focus change before its target does; returning true consumes the
 * event, returning false lets the widget handle it as usual. Key presses are acted on only where
 * the watched object itself has the focus, and a change of focus only selects text and is then
 * passed on.
 */
#include "ui/desktop/DeskKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tpcalc {
namespace {

// As the Menu key does: the context menu of the focused widget, at its text cursor.
void OpenContextMenu(QWidget* widget) {
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Falls back to the widget's centre when it reports no text cursor, as a button does, or when
    // the cursor is scrolled out of its visible rectangle.
    const QPoint at =
        cursor.isValid() && widget->rect().contains(cursor.center()) ? cursor.center() : widget->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &menu);
}

class DeskKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The application's filter also sees objects that are not widgets, so isWidgetType()
            // has to come before the cast. The focus test leaves out parents to which Qt passes on
            // a key the focused child ignored.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->hasFocus()) {
                OpenContextMenu(static_cast<QWidget*>(watched));
                return true;
            }
            auto* button = qobject_cast<QPushButton*>(watched);
            // Auto-repeat is ignored so that holding Enter clicks once. Masking KeypadModifier
            // lets the numeric keypad's Enter count as unmodified, while Ctrl+Enter, for one,
            // still goes through untouched.
            if (button && button->hasFocus() && button->isEnabled() && !key->isAutoRepeat() &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                button->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus coming back from a closed popup, such as the edit's own context menu, must not
            // replace the user's selection.
            if (edit && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) edit->selectAll();
        }
        return false;
    }
};

}  // namespace

void InstallDeskKeys() {
    // A second filter would handle the same events again, so later calls return early. The
    // application object must exist before the first call, as it becomes the filter's parent and
    // deletes it.
    static DeskKeys* keys = nullptr;
    if (keys) return;
    keys = new DeskKeys(qApp);
    qApp->installEventFilter(keys);
}

}  // namespace tpcalc
