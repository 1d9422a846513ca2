#include "modules/indicators/kinds/volatility/caccumdistrib.h"

#include "modules/indicators/base/putpoint.h"

#include <cmath>
#include <cstdint>

using namespace Common::DataArray;

namespace {

// Common::roundFloat(x, digits) with its two scales worked out once a pass, as it works them
// out (whole powers of ten by repeated products), so that every rounding has the same bits.
class Rounding
{
public:
    explicit Rounding(int digits)
        : m_scale(PowerOfTen(digits))
        , m_half(PowerOfTen(-(digits + 1)) * 5.0)
    {
    }
    double operator()(double x) const
    {
        const double y = (x < 0 ? x - m_half : x + m_half) * m_scale;
        if (!(std::fabs(y) < 9.2e18))
            return x;
        return static_cast<double>(static_cast<int64_t>(y)) / m_scale;
    }

private:
    static double PowerOfTen(int n)
    {
        double r = 1.0;
        for (int i = n < 0 ? -n : n; i > 0; --i)
            r *= 10.0;
        return n < 0 ? 1.0 / r : r;
    }

    double m_scale;
    double m_half;
};

} // namespace

CAccumDistrib::CAccumDistrib(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AccumDistrib)
{
    m_line = CreateLine(owner, QStringLiteral("Accumulation/Distribution"));
    AddOutLine(m_line);
}

void CAccumDistrib::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CAccumDistrib::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAccumDistrib*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_depth = other->m_depth;
}

void CAccumDistrib::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CAccumDistrib::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

int CAccumDistrib::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    const Rounding rounding(m_input->getDataPointArray()->precision);
    int& i = positions[0];
    for (int a = start; a < count; ++a) {
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        const coreCalcDpa* before = m_line->at(i - 1);
        const double previous = before ? before->close : 0;
        double value = previous;
        if (bar->close != bar->high || bar->close != bar->low) {
            const double up = rounding(bar->close - bar->low);
            const double down = rounding(bar->high - bar->close);
            const double flow = rounding((up - down) * bar->volume);
            const double range = rounding(bar->high - bar->low);
            // A bar without a range moves nothing, whatever its close says.
            if (range != 0)
                value = flow / range + previous;
        }
        if (!Indicators::PutPoint(m_line, i, bar->time, value))
            return 1;
        ++i;
    }
    m_processed = count;
    return 0;
}
