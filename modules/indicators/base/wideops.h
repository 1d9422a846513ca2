#pragma once

// Passes that work four bars side by side on the processor's 256-bit operations (AVX2): a pass
// compiled for them (ZQ_WIDE_PASS) runs where WideOpsAvailable() says the processor has them,
// the plain pass elsewhere. Both give the same bits: the wide operations are the same IEEE
// operations, lane by lane.

namespace Indicators {

inline bool WideOpsAvailable()
{
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

} // namespace Indicators

#if defined(__x86_64__)
#define ZQ_WIDE_PASS __attribute__((target("avx2")))
#define ZQ_HAS_WIDE_PASS 1
#else
#define ZQ_WIDE_PASS
#define ZQ_HAS_WIDE_PASS 0
#endif
