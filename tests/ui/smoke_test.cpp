/*
 * Builds the whole window set and looks up two windows in it.
 */
#include <gtest/gtest.h>

#include "ui/Unit1.h"
#include "ui/Windows.h"

TEST(Windows, CreateAndDestroyTheFourteenWindows) {
    tpcalc::Windows windows;
    EXPECT_NE(windows.Form1(), nullptr);
    EXPECT_NE(windows.Dialog(QStringLiteral("Form20")), nullptr);
}
