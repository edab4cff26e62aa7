#include "ui/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/KeyFilter.h"

namespace tpcalc {

void NumericKeyFilter::Install(QLineEdit* edit) {
    static NumericKeyFilter* filter = new NumericKeyFilter;
    edit->installEventFilter(filter);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Backspace reaches the edit as a key with the character 8.
    if (key->key() == Qt::Key_Backspace) return false;
    const QString text = key->text();
    if (text.isEmpty()) return false;  // types no character
    for (const QChar ch : text)
        if (!KeyFilterPasses(ch.unicode())) return true;  // dropped
    // Shortcuts such as Ctrl+V carry a control character and are dropped above.
    return false;
}

}  // namespace tpcalc
