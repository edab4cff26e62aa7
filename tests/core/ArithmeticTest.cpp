// The arithmetic environment is whatever state the FPU was left in before.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "core/Arithmetic.h"
#include "core/Money.h"
#include "core/NumberText.h"

namespace tpcalc {
namespace {

std::uint16_t X87ControlWord() {
    std::uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

std::uint32_t Mxcsr() {
    std::uint32_t csr = 0;
    asm volatile("stmxcsr %0" : "=m"(csr));
    return csr;
}

TEST(Arithmetic, SetArithmeticEnvironmentRepairsAnyPrecisionAndRounding) {
    // 53-bit precision rounding upwards; SSE rounding down with flush-to-zero.
    const std::uint16_t mangled = 0x0A7F;
    asm volatile("fldcw %0" : : "m"(mangled));
    const std::uint32_t sse = 0x1F80 | 0x2000 | 0x8040;
    asm volatile("ldmxcsr %0" : : "m"(sse));
    EXPECT_NE(static_cast<double>(TextToAmount("0.3")), 0.3);

    SetArithmeticEnvironment();
    EXPECT_EQ(X87ControlWord(), 0x037F);
    EXPECT_EQ(Mxcsr() & 0xFFC0u, 0x1F80u);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(static_cast<double>(TextToAmount("0.3")), 0.3);
    EXPECT_EQ(AmountToText(CostOf(250, 348.89222L)), "87223.05");
    EXPECT_EQ(AmountToText(RoundMoney(0.125)), "0.12");
}

}  // namespace
}  // namespace tpcalc
