// F1 opens the help from every window the program opens, modal ones included; over a
// modal window the help is that window's, so the modal window blocks it not.
#include <QAccessible>
#include <QMessageBox>
#include <QTextBrowser>
#include <QWindow>

#include "tests/ui/Fixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/tariffs/TariffsWindow.h"

namespace tpcalc::test {
namespace {

using HelpKeyTest = UiFixture;

TEST_F(HelpKeyTest, F1OpensTheHelpFromEveryWindow) {
    HelpWindows& help = mainWindow()->commands().helpWindows();
    struct Window {
        std::string name;
        // Called only when the window's turn comes. Opening them all up front would let a modal
        // box block the windows tested after it.
        std::function<QWidget*()> open;
    };
    std::vector<Window> windows{{"Form1", [this] { return mainWindow(); }}};
    for (MeasureDialog* dialog : App().Dialogs())
        windows.push_back({dialog->objectName().toStdString(), [this, dialog]() -> QWidget* {
                               // The dialog pointer is captured by value, because the loop
                               // variable is gone by the time this runs.
                               OpenDialog(dialog, 1);
                               return dialog;
                           }});
    windows.push_back({"About", [&]() -> QWidget* {
                           mainWindow()->commands().about->trigger();
                           // The action has to run before About() is read, since the window does
                           // not exist until it is first asked for.
                           return help.About();
                       }});
    windows.push_back({"Тарифы", [this]() -> QWidget* {
                           mainWindow()->commands().tariffs->trigger();
                           return mainWindow()->findChild<TariffsWindow*>();
                       }});
    windows.push_back({"a box modal to the main window", [this]() -> QWidget* {
                           auto* box = new QMessageBox(QMessageBox::Question, "?", "?", QMessageBox::Ok, mainWindow());
                           box->setAttribute(Qt::WA_DeleteOnClose);
                           // open() makes the box modal to its parent window and returns at once;
                           // exec() would wait here for an answer and the test would never press
                           // F1.
                           box->open();
                           return box;
                       }});
    windows.push_back({"a box modal to the program", [this]() -> QWidget* {
                           auto* box = new QMessageBox(QMessageBox::Question, "?", "?", QMessageBox::Ok, mainWindow());
                           box->setAttribute(Qt::WA_DeleteOnClose);
                           // Set before show(), because a change of modality has no effect on a
                           // window already visible.
                           box->setWindowModality(Qt::ApplicationModal);
                           box->show();
                           return box;
                       }});
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        // The help stays up after a window that is not modal. Still visible, it would satisfy the
        // wait below before F1 had done anything.
        if (help.Help()) help.Help()->hide();
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));
        // A window may be active with no widget focused; the key then goes to the window itself.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_F1);
        ASSERT_TRUE(WaitUntil([&] { return help.Help() && help.Help()->isVisible(); }));
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Qt lets a modal window's transient children take input while it blocks other
            // windows, so the help must hang on the modal window itself.
            EXPECT_EQ(help.Help()->windowHandle()->transientParent(), modal->windowHandle());
            // Hidden while its transient parent still exists; the message boxes delete themselves
            // once closed.
            help.Help()->hide();
            modal->close();
        } else if (window != mainWindow()) {
            // The main window alone stays open, as the remaining windows are opened from it.
            window->close();
        }
    }
}

}  // namespace
}  // namespace tpcalc::test

namespace tpcalc::test {
namespace {

// The help and About are texts a caret walks: a screen reader reads the line the arrow
// keys move the caret onto; neither can be changed.
TEST_F(HelpKeyTest, TheHelpAndAboutAreTextsTheCaretWalksLineByLine) {
    HelpWindows& help = mainWindow()->commands().helpWindows();
    // Both windows are created before the loop, which reads their pointers when its list is built.
    help.ShowHelp();
    help.ShowAbout();
    for (InfoWindow* window : {help.Help(), help.About()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));
        QTextBrowser* text = window->text();
        text->setFocus();
        // Qt owns and caches this interface, so it must not be deleted here.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(text);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->textInterface(), nullptr);
        EXPECT_TRUE(reader->state().readOnly);
        QAccessibleTextInterface* caret = reader->textInterface();
        const int first = caret->cursorPosition();
        int start = 0, end = 0;
        // The start and end offsets are required outputs of the call; only the returned line is
        // used.
        const QString firstLine = caret->textAtOffset(first, QAccessible::LineBoundary, &start, &end);
        QTest::keyClick(text, Qt::Key_Down);
        const int second = caret->cursorPosition();
        EXPECT_GT(second, first);
        // A greater offset alone could be a move along the same line; a different line text shows
        // that the caret went down.
        EXPECT_NE(caret->textAtOffset(second, QAccessible::LineBoundary, &start, &end), firstLine);
        const QString before = text->toPlainText();
        QTest::keyClicks(text, "x");
        EXPECT_EQ(text->toPlainText(), before);
    }
}

}  // namespace
}  // namespace tpcalc::test
