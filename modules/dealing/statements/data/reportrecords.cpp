/*
 * Decodes one operation from the bytes of a data frame into typed fields, without relying on the
 * host's byte order or struct padding.
 */
#include "modules/dealing/statements/data/reportrecords.h"

namespace {

template <typename T> T GetLe(const unsigned char* p)
{
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= uint64_t(p[i]) << (8 * i);
    T out;
    if constexpr (sizeof(T) == 8) {
        std::memcpy(&out, &v, 8);
    } else {
        const uint32_t narrow = uint32_t(v);
        std::memcpy(&out, &narrow, sizeof(T));
    }
    return out;
}

} // namespace

bool OperationCommReportCommission::Read(
    const unsigned char* p, size_t size, OperationCommReportCommission& out)
{
    // The size is tested once for all reads below; on failure `out` is left untouched.
    if (!p || size < size_t(Size))
        return false;
    out.kind = p[0];
    out.time = GetLe<double>(p + 1);
    out.code = GetLe<int32_t>(p + 9);
    out.amount = GetLe<double>(p + 13);
    // The three characters have no terminator, so code that turns them into text must pass the
    // length.
    std::memcpy(out.firstCurrency, p + 21, 3);
    std::memcpy(out.secondCurrency, p + 24, 3);
    out.price = GetLe<double>(p + 27);
    out.digits = p[35];
    out.takeProfit = GetLe<double>(p + 36);
    out.stopLoss = GetLe<double>(p + 44);
    out.commission = GetLe<double>(p + 52);
    out.completedResult = GetLe<double>(p + 60);
    out.balance = GetLe<double>(p + 68);
    // The last field covers bytes 76 to 83 and so completes the 84 of Size.
    out.currentResult = GetLe<double>(p + 76);
    return true;
}
