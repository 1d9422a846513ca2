#include "modules/indicators/kinds/volatility/caccumdistrib.h"

#include "common/numbers/numbers.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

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
    const int digits = m_input->getDataPointArray()->precision;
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
            const double up = Common::roundFloat(bar->close - bar->low, digits);
            const double down = Common::roundFloat(bar->high - bar->close, digits);
            const double flow = Common::roundFloat((up - down) * bar->volume, digits);
            const double range = Common::roundFloat(bar->high - bar->low, digits);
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
