// A whole calculation from the keyboard alone, as a clerk at a desk would do it: Tab,
// arrows, Space and Enter, typing over the selected "0"s.
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

#include "tests/ui/Fixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

class Keyboard : public UiFixture {
protected:
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static QString FocusName() { return Focus() ? Focus()->objectName() : QStringLiteral("<none>"); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), key, modifiers);
    }
    static void TypeText(const QString& text) {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClicks(Focus(), text);
    }
    // Tabs on until the named control has the focus (at most once round the window).
    static bool TabTo(const QString& name) {
        for (int i = 0; i < 40 && FocusName() != name; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
        return FocusName() == name;
    }
};

TEST_F(Keyboard, WholeCalculationWithoutTheMouse) {
    // The window opens with the focus in the power edit, its "0" selected.
    ASSERT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(mainWindow()->ui().power->selectedText(), "0");
    TypeText("10");
    EXPECT_EQ(mainWindow()->ui().power->text(), "10");

    // The method: Tab into the group, arrow to the second item, Space.
    ASSERT_TRUE(TabTo("RadioGroup3Item0"));
    Press(Qt::Key_Right);
    ASSERT_EQ(FocusName(), "RadioGroup3Item1");
    Press(Qt::Key_Space);
    EXPECT_EQ(State().CalcMethod, Method::Standardized);
    // The power is next: the focus is back in it, its text selected to be typed over.
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(mainWindow()->ui().power->selectedText(), "10");

    ASSERT_TRUE(TabTo("RadioGroup1Item0"));
    Press(Qt::Key_Space);  // "0,4 кВ"
    EXPECT_EQ(FocusName(), "RadioGroup2Item0");
    Press(Qt::Key_Space);  // "до 15 кВт (включительно)"
    EXPECT_EQ(PanelText(8), "556.44");
    EXPECT_EQ(FocusName(), "RadioGroup4Item0");
    Press(Qt::Key_Space);  // "Строительство воздушной линии по существующим опорам"

    ASSERT_TRUE(TabTo("Button1"));
    Press(Qt::Key_Return);  // "Добавить мероприятие"
    ASSERT_TRUE(WaitUntil([this] { return DialogNamed("Form2")->isActiveWindow(); }));
    // The dialog opens with the focus on its list.
    EXPECT_EQ(Focus(), DialogNamed("Form2")->findChild<QComboBox*>(QStringLiteral("ComboBox1")));
    Press(Qt::Key_Down);
    EXPECT_EQ(DialogNamed("Form2")->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), 0);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Edit1");
    TypeText("100");  // over the selected "0"
    ASSERT_TRUE(TabTo("Button2"));
    Press(Qt::Key_Enter, Qt::KeypadModifier);  // "Добавить", by the keypad's Enter

    ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }));
    EXPECT_FALSE(DialogNamed("Form2")->isVisible());
    EXPECT_EQ(ReportLines().last(),
              "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03  Стоимость нужного "
              "участка: 37132.2");
    EXPECT_EQ(PanelText(16), "45115.08");
}

// Enter presses a focused button of the main window too; a click into an edit places the
// caret where it lands instead of selecting.
TEST_F(Keyboard, EnterPressesTheFocusedButtonAndAClickPlacesTheCaret) {
    mainWindow()->ui().newCalculation->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    EXPECT_EQ(Quits(), 1);

    mainWindow()->ui().addMeasure->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mainWindow()->ui().addMeasure, Qt::Key_Return, Qt::ControlModifier);  // not a plain Enter
    EXPECT_EQ(Quits(), 1);

    mainWindow()->ui().power->setText(QStringLiteral("12345"));
    mainWindow()->ui().newCalculation->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(mainWindow()->ui().power, Qt::LeftButton, {}, QPoint(4, mainWindow()->ui().power->height() / 2));
    EXPECT_TRUE(mainWindow()->ui().power->hasFocus());
    EXPECT_FALSE(mainWindow()->ui().power->hasSelectedText());
}

// The keys of a measure dialog, each pressed where a user would press it: Escape is the
// close box, Enter in the length is "Добавить". Form2, variant 1: the first wire, 100 m.
TEST_F(Keyboard, AMeasureDialogClosesOnEscapeAndAddsOnEnterInItsLength) {
    const struct {
        const char* focus;  // where the key is pressed
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool adds;
    } cases[] = {
        {"ComboBox1", Qt::Key_Escape, Qt::NoModifier, false}, {"Edit1", Qt::Key_Escape, Qt::NoModifier, false},
        {"Button2", Qt::Key_Escape, Qt::NoModifier, false},   {"Edit1", Qt::Key_Return, Qt::NoModifier, true},
        {"Edit1", Qt::Key_Enter, Qt::KeypadModifier, true},
    };
    Steps(1, "10", 0, 0);
    MeasureDialog* existingPolesLine = DialogNamed("Form2");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + QKeySequence(c.key | c.modifiers).toString().toStdString());
        const qsizetype lines = ReportLines().size();
        const double total = State().total.withVat;
        OpenDialog(existingPolesLine, 1);
        auto* list = existingPolesLine->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* length = existingPolesLine->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        // Every opening starts at the list, wherever the last one ended.
        EXPECT_EQ(FocusName(), "ComboBox1");
        list->setCurrentIndex(0);
        length->setFocus(Qt::TabFocusReason);
        TypeText("100");
        existingPolesLine->findChild<QWidget*>(Text(c.focus))->setFocus(Qt::TabFocusReason);
        Press(c.key, c.modifiers);
        ASSERT_TRUE(WaitUntil([&] { return !existingPolesLine->isVisible() && mainWindow()->isActiveWindow(); }));
        EXPECT_EQ(ReportLines().size(), lines + (c.adds ? 1 : 0));
        if (c.adds)
            EXPECT_EQ(ReportLines().last(),
                      "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: "
                      "371322.03  Стоимость нужного участка: 37132.2");
        else
            EXPECT_EQ(State().total.withVat, total);
        // Closed as by its close box: the inputs are reset.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(length->text(), "0");
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Shift+F10 opens the report's menu as the Menu key does; F1 opens the help from the main
// window and from a measure dialog, a window of its own that Escape closes.
TEST_F(Keyboard, ShiftF10OpensTheReportsMenuAndF1TheHelp) {
    mainWindow()->ui().report->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    EXPECT_TRUE(menu->actions().contains(mainWindow()->commands().print));
    EXPECT_TRUE(menu->actions().contains(mainWindow()->commands().help));
    EXPECT_TRUE(menu->actions().contains(mainWindow()->commands().about));
    menu->close();

    HelpWindows& windows = mainWindow()->commands().helpWindows();
    EXPECT_EQ(windows.Help(), nullptr);  // built only when asked for
    for (QWidget* from : std::initializer_list<QWidget*>{mainWindow(), DialogNamed("Form2")}) {
        SCOPED_TRACE(from->objectName().toStdString());
        if (from != mainWindow()) {
            Steps(1, "10", 0, 0);
            OpenDialog(DialogNamed("Form2"), 1);
        }
        Press(Qt::Key_F1);
        ASSERT_NE(windows.Help(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return windows.Help()->isActiveWindow(); }));
        EXPECT_TRUE(windows.Help()->text()->toPlainText().contains(Text("Клавиши")));
        Press(Qt::Key_Escape);
        EXPECT_FALSE(windows.Help()->isVisible());
    }
}

}  // namespace
}  // namespace tpcalc::test
