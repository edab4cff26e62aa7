// Tab and Shift+Tab pressed through every window, as a keyboard user moves: each
// enabled, visible stop once, in the windows' tab order, and round again.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "tests/ui/Fixture.h"
#include "ui/widgets/RadioGroup.h"

namespace tpcalc::test {
namespace {

using TabOrder = UiFixture;

// A radio group is one stop: its items are named after the group.
QString StopName(QWidget* w) {
    if (!w) return "<no focus>";
    if (qobject_cast<RadioGroup*>(w->parentWidget())) return w->parentWidget()->objectName();
    return w->objectName();
}

// The stops the focus visits on `presses` presses of Tab (or Shift+Tab).
QStringList Press(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited << StopName(QApplication::focusWidget());
    }
    return visited;
}

TEST_F(TabOrder, MainWindowAtEachStepAndTheReportPassesTheFocusOn) {
    mainWindow()->ui().power->setFocus();
    EXPECT_EQ(Press(6), QStringList({"RadioGroup3", "Button2", "Button1", "Memo1", "Edit1", "RadioGroup3"}));
    // Shift+Tab goes the other way round, through the report too.
    EXPECT_EQ(Press(6, Qt::ShiftModifier),
              QStringList({"Edit1", "Memo1", "Button1", "Button2", "RadioGroup3", "Edit1"}));
    EXPECT_EQ(mainWindow()->ui().report->toPlainText(), "");

    ClickRadio(3, 1);
    mainWindow()->ui().power->setFocus();
    EXPECT_EQ(Press(5), QStringList({"RadioGroup1", "Button2", "Button1", "Memo1", "Edit1"}));
    QTest::keyClicks(mainWindow()->ui().power, "10");
    ClickRadio(1, 0);
    ClickRadio(2, 0);
    mainWindow()->ui().newCalculation->setFocus();
    EXPECT_EQ(Press(4), QStringList({"Button1", "Memo1", "RadioGroup4", "Button2"}));
    // In the report Tab never types: the lines stay as the steps wrote them.
    const QString report = mainWindow()->ui().report->toPlainText();
    mainWindow()->ui().report->setFocus();
    EXPECT_EQ(Press(1), QStringList{"RadioGroup4"});
    mainWindow()->ui().report->setFocus();
    EXPECT_EQ(Press(1, Qt::ShiftModifier), QStringList{"Button1"});
    EXPECT_EQ(mainWindow()->ui().report->toPlainText(), report);
}

TEST_F(TabOrder, MainWindowInThePerKwMethodEndsWithItsMeasureList) {
    Steps(0, "10", 0, 0);
    mainWindow()->ui().newCalculation->setFocus();
    EXPECT_EQ(Press(4), QStringList({"Button1", "Memo1", "RadioGroup5", "Button2"}));
}

}  // namespace
}  // namespace tpcalc::test
