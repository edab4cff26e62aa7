#pragma once
#include <QObject>

class QLineEdit;

namespace tpcalc {

// The key-press handler of a numeric edit: a typed character passes only if the core's
// predicate lets it; keys that type nothing (arrows, Home, End, Delete, Tab, Escape) pass.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Installs one shared filter on the edit.
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tpcalc
