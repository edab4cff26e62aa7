#pragma once
// The main window: the three steps, the report, the result grid, the routing.
#include <QWidget>

#include "core/CalculationState.h"

class QPlainTextEdit;

namespace tpcalc {

// Unit1's values, shared by every window.
CalculationState& State();

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Appends one line to the report Memo1.
    void AppendReportLine(const QString& line);

    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace tpcalc
