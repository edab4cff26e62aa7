#include "ui/desktop/EditLimit.h"

#include <QLineEdit>
#include <QTimer>
#include <limits>

#include "core/Errors.h"
#include "ui/desktop/HandlerBoundary.h"

namespace tpcalc {
namespace {

class EditLimit : public QObject {
public:
    explicit EditLimit(QLineEdit* edit) : QObject(edit), edit_(edit), accepted_(edit->text()) {
        // Qt's own limit would cut the text before anyone could see it.
        edit->setMaxLength(std::numeric_limits<int>::max());
        connect(edit, &QLineEdit::textChanged, this, &EditLimit::Check);
    }

private:
    void Check(const QString& text) {
        if (text.size() <= kEditTextLimit) {
            accepted_ = text;
            return;
        }
        const auto length = static_cast<std::size_t>(text.size());
        edit_->setText(accepted_);
        // The box waits until the edit has finished the paste it is in.
        QTimer::singleShot(0, edit_, [edit = edit_, length] {
            RunHandler(edit->window(), [length] { throw TextTooLongError(length, kEditTextLimit); });
        });
    }

    QLineEdit* edit_;
    QString accepted_;
};

}  // namespace

void RefuseTextThatDoesNotFit(QLineEdit* edit) { new EditLimit(edit); }

}  // namespace tpcalc
