#include "core/Arithmetic.h"

#include <cfenv>
#include <cstdint>

#if !defined(__x86_64__) && !defined(__i386__)
#error "the calculator computes in the x87 extended format"
#endif

namespace tpcalc {

void SetArithmeticEnvironment() {
    // Precision control 11 (64-bit significand), rounding control 00 (nearest),
    // the six exception mask bits set.
    const std::uint16_t x87 = 0x037F;
    asm volatile("fldcw %0" : : "m"(x87));
    // The SSE unit's default: exceptions masked, to nearest, denormals kept.
    const std::uint32_t mxcsr = 0x1F80;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace tpcalc
