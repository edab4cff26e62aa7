// The composition: the main window and every dialog created and destroyed; at the program's own
// start-up the dialogs exist from the start and build their controls only when first shown.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/Windows.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/dialogs/Measures.h"
#include "ui/mainwindow/MainWindow.h"

namespace tpcalc::test {
namespace {

TEST(Windows, CreateAndDestroyEveryWindow) {
    Windows windows;
    EXPECT_NE(windows.Main(), nullptr);
    EXPECT_NE(windows.Dialog(QStringLiteral("Form20")), nullptr);
}

TEST(Startup, EachDialogBuildsItsControlsWhenFirstShown) {
    Windows windows(DialogControls::WhenShown);
    const std::vector<MeasureDialog*> dialogs = windows.Dialogs();
    ASSERT_EQ(dialogs.size(), DialogsInStartupOrder().size());
    for (MeasureDialog* dialog : dialogs) {
        const auto controls = [dialog] { return dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(); };
        EXPECT_EQ(controls(), 0) << dialog->objectName().toStdString();
        dialog->show();
        EXPECT_EQ(controls(), static_cast<qsizetype>(dialog->table().controls().size()))
            << dialog->objectName().toStdString();
        dialog->hide();
        dialog->show();  // once only
        EXPECT_EQ(controls(), static_cast<qsizetype>(dialog->table().controls().size()));
        dialog->hide();
    }
}

}  // namespace
}  // namespace tpcalc::test
