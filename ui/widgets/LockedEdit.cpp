/*
 * Holds a line edit to the text it has when LockEdit is called.
 */
#include "ui/widgets/LockedEdit.h"

#include <QLineEdit>

namespace tpcalc {

void LockEdit(QLineEdit* edit) {
    edit->setReadOnly(true);
    edit->setEnabled(false);
    const QString answered = edit->text();
    // setText emits textChanged again; the comparison ends that recursion.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, answered] {
        if (edit->isReadOnly() && edit->text() != answered) edit->setText(answered);
    });
}

}  // namespace tpcalc
