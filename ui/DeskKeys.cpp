/*
 * Filters the whole application's events so that Enter clicks the focused push button and a line
 * edit selects its text when focus arrives other than by mouse or popup.
 */
#include "ui/DeskKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tpcalc {
namespace {

class DeskKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QPushButton*>(watched);
            // Holding the key clicks once. The keypad's Enter carries KeypadModifier, so that one
            // is masked out.
            if (button && button->hasFocus() && button->isEnabled() && !key->isAutoRepeat() &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                button->click();
                // Consumed, so the button and its dialog do not act on the same key again.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (edit && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) edit->selectAll();
        }
        return false;
    }
};

}  // namespace

void InstallDeskKeys() {
    static DeskKeys* keys = nullptr;
    // A second filter would handle each event twice.
    if (keys) return;
    keys = new DeskKeys(qApp);
    qApp->installEventFilter(keys);
}

}  // namespace tpcalc
