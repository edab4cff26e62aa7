#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

MeasureDialog::MeasureDialog(const DialogSpec& spec, QWidget* parent)
    : QWidget(parent, Qt::Window), spec_(spec) {
    setObjectName(QString::fromUtf8(spec.objectName));
    setWindowTitle(QString::fromUtf8(spec.caption));
    setFixedSize(spec.width, spec.height);
    move(spec.left, spec.top);
}

}  // namespace tpcalc
