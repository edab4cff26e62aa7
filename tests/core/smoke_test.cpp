/*
 * Pins the kopeck step to exactly the double 0.01 parses to.
 */
#include <gtest/gtest.h>

#include "core/Money.h"

TEST(Money, KopeckStepIsTheDoubleNearestToOneHundredth) {
    EXPECT_EQ(tpcalc::KopeckStep, 0.01);
}
