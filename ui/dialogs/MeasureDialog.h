#pragma once
// The one shape every measure dialog shares; a dialog unit supplies its DialogSpec.
#include <QWidget>

#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

class MeasureDialog : public QWidget {
    Q_OBJECT
public:
    explicit MeasureDialog(const DialogSpec& spec, QWidget* parent = nullptr);

    const DialogSpec& spec() const { return spec_; }

private:
    const DialogSpec& spec_;
};

}  // namespace tpcalc
