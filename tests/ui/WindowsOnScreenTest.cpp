// The windows as the desktop sees them: which window a dialog belongs to, and where
// each window goes on a screen too small for its given position.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "tests/ui/Fixture.h"
#include "ui/desktop/ScreenFit.h"

namespace tpcalc::test {
namespace {

using WindowsOnScreen = UiFixture;

// Transient for the main window: the task bar shows only the main window, and the
// window manager keeps each dialog above it.
TEST_F(WindowsOnScreen, EveryDialogIsADialogOfTheMainWindow) {
    for (MeasureDialog* dialog : App().Dialogs()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        OpenDialog(dialog, 1);
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), mainWindow()->windowHandle());
        dialog->close();
    }
}

TEST(FitOnScreen, MovesJustEnoughAndNeverResizes) {
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QPoint fitted;
    };
    const QRect laptop(0, 0, 1366, 768), laptopUnderPanel(0, 0, 1366, 736);
    // 2560 × 1600 at 192 dpi: 1280 × 800 device-independent pixels, the positions too.
    const QRect highDpi(0, 0, 1280, 800);
    const Case cases[] = {
        {"fits: kept to the pixel", {211, 155, 1099, 646}, {0, 0, 1600, 1000}, {211, 155}},
        {"fits exactly", {0, 0, 1366, 768}, laptop, {0, 0}},
        {"main window, bottom off a laptop", {211, 155, 1099, 646}, laptop, {211, 122}},
        {"main window over a bottom panel", {211, 155, 1099, 646}, laptopUnderPanel, {211, 90}},
        {"main window at high dpi", {211, 155, 1099, 646}, highDpi, {181, 154}},
        {"galleries dialog, right side off", {787, 178, 612, 268}, laptop, {754, 178}},
        {"galleries dialog at high dpi", {787, 178, 612, 268}, highDpi, {668, 178}},
        {"a top panel pushes it down", {277, 10, 522, 240}, {0, 32, 1366, 736}, {277, 32}},
        {"left of a second screen", {277, 137, 522, 240}, {1366, 0, 1920, 1080}, {1366, 137}},
        {"larger than the screen: the title bar stays on it", {211, 155, 1099, 646}, {0, 0, 800, 600}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitOnScreen(c.frame, c.available), c.fitted) << c.what;
}

QScreen* Screen(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// Every window at its given position on a screen it fits on; the main window's client
// area there, with the menu bar above it.
TEST_F(WindowsOnScreen, WhereAWindowFitsItKeepsItsPosition) {
    ASSERT_EQ(mainWindow()->screen(), Screen("Desk"));
    const QMargins frame = FrameMargins(mainWindow());
    EXPECT_EQ(mainWindow()->clientArea()->mapToGlobal(QPoint()), QPoint(211 + frame.left(), 155 + frame.top()));
    for (MeasureDialog* dialog : App().Dialogs()) {
        OpenDialog(dialog, 1);
        EXPECT_EQ(dialog->pos(), QPoint(dialog->table().left, dialog->table().top))
            << dialog->objectName().toStdString();
        dialog->close();
    }
}

// On the laptop screen the main window's bottom would be below the screen: it moves up
// just enough, and keeps its left edge.
TEST_F(WindowsOnScreen, OnASmallScreenTheMainWindowMovesUpJustEnough) {
    QScreen* laptop = Screen("Laptop");
    ASSERT_NE(laptop, nullptr);
    CalculationState state;
    MainWindow window(
        state, [](const DialogTable&) -> QWidget* { return nullptr; },
        ProgramControl{[](const QString&, const QStringList&) { return StartResult::Shown; }, [] {}});
    KeepOnScreen(&window);
    const QPoint given = laptop->geometry().topLeft() + QPoint(211, 155);
    window.move(given);
    window.show();
    const QRect frame = window.frameGeometry();
    const QPoint fitted(given.x(), laptop->availableGeometry().bottom() + 1 - frame.height());
    EXPECT_TRUE(WaitUntil([&] { return window.frameGeometry().topLeft() == fitted; }));
    EXPECT_EQ(window.screen(), laptop);
    EXPECT_EQ(window.clientArea()->size(), QSize(1097, 625));
    EXPECT_TRUE(laptop->availableGeometry().contains(window.frameGeometry()));
    window.close();
}

// The dialogs go to the main window's screen, each whole on it and at its own size.
TEST_F(WindowsOnScreen, DialogsFitTheMainWindowsScreen) {
    QScreen* laptop = Screen("Laptop");
    ASSERT_NE(laptop, nullptr);
    mainWindow()->move(laptop->geometry().topLeft() + QPoint(211, 100));
    ASSERT_TRUE(WaitUntil([&] { return mainWindow()->screen() == laptop; }));
    for (MeasureDialog* dialog : App().Dialogs()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        OpenDialog(dialog, 1);
        EXPECT_TRUE(laptop->availableGeometry().contains(dialog->frameGeometry()));
        const DialogTable& table = dialog->table();
        EXPECT_EQ(table.outerSize ? dialog->frameGeometry().size() : dialog->size(), QSize(table.width, table.height));
        dialog->close();
    }
}

}  // namespace
}  // namespace tpcalc::test
