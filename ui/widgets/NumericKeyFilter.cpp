#include "ui/widgets/NumericKeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/KeyFilter.h"

namespace tpcalc {
namespace {

bool AllPass(const QString& text) {
    for (const QChar ch : text)
        if (!KeyFilterPasses(ch.unicode())) return false;
    return true;
}

// Keys that carry a control character but type nothing: they move the focus or the
// cursor, or delete, and must keep working; Escape goes on to the window, which closes.
bool IsEditingKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete || key == Qt::Key_Backspace ||
           key == Qt::Key_Escape;
}

}  // namespace

void NumericKeyFilter::Install(QLineEdit* edit) {
    static NumericKeyFilter* filter = new NumericKeyFilter;
    edit->installEventFilter(filter);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsEditingKey(key->key())) return false;
            // Arrows, Home, End and the like type nothing; everything else is judged by its
            // character, so Ctrl+V (character 22) and Enter (13) are dropped too.
            return !key->text().isEmpty() && !AllPass(key->text());
        }
        case QEvent::InputMethod:
            // Text composed by an input method is typed text as well.
            return !AllPass(static_cast<QInputMethodEvent*>(event)->commitString());
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tpcalc
