#include <gtest/gtest.h>

#include "ui/Unit1.h"
#include "ui/Windows.h"

TEST(Windows, CreateAndDestroyTheFourteenWindows) {
    tpcalc::CreateWindows();
    EXPECT_NE(tpcalc::App().Form1, nullptr);
    EXPECT_NE(tpcalc::App().Form20, nullptr);
    tpcalc::DestroyWindows();
}
