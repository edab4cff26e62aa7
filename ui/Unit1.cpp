/*
 * Builds the fixed-size main window with its report box, and holds the one calculation state,
 * created at the first call of State().
 */
#include "ui/Unit1.h"

#include <QPlainTextEdit>

namespace tpcalc {

CalculationState& State() {
    static CalculationState state;
    return state;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Калькулятор  Технологического Присоединения АО ТАЛМИР"));
    setFixedSize(1097, 625);
    move(211, 155);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(525, 333, 568, 284);
    // The state outlives a window, so each new window resets the totals.
    State().ZeroTotals();
}

void TForm1::AppendReportLine(const QString& line) { Memo1->appendPlainText(line); }

}  // namespace tpcalc
