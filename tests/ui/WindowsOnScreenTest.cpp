// The windows as the desktop sees them: which window a dialog belongs to.
#include <QWindow>

#include "tests/ui/Fixture.h"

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
        EXPECT_EQ(dialog->windowHandle()->transientParent(), form1()->windowHandle());
        dialog->close();
    }
}

}  // namespace
}  // namespace tpcalc::test
