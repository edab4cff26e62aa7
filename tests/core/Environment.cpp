// Every core test computes in the arithmetic environment the program sets first.
#include <gtest/gtest.h>

#include "core/Arithmetic.h"

namespace {

class ArithmeticEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tpcalc::SetArithmeticEnvironment(); }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ArithmeticEnvironment);

}  // namespace
