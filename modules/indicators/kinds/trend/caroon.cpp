#include "modules/indicators/kinds/trend/caroon.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

namespace {

// A period below 1 has no window (and a zero divisor): the default stays.
int ReadPeriod(CXMLWorkData& node, const char* key)
{
    const int period = node.readInteger(key, 10);
    return period >= 1 ? period : 10;
}

} // namespace

CAroon::CAroon(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Aroon)
    , m_periodUp(10)
    , m_periodDown(10)
{
    m_up = CreateLine(owner, QStringLiteral("Aroon Up"));
    m_down = CreateLine(owner, QStringLiteral("Aroon Down"));
    AddOutLine(m_up);
    AddOutLine(m_down);
}

void CAroon::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2").arg(m_periodUp).arg(m_periodDown), text);
}

void CAroon::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAroon*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_periodUp = other->m_periodUp;
    m_periodDown = other->m_periodDown;
    m_depth = other->m_depth;
}

void CAroon::setPrecis()
{
    SetLinePrecision({ m_up, m_down }, -1, true);
}

void CAroon::SetLineDefaults()
{
    SetLineStyle(m_up, 4, 0, 0, 0x00FF00, 1, 1, 1);
    SetLineStyle(m_down, 4, 0, 0, 0x0000FF, 1, 1, 1);
}

void CAroon::ReadParams(CXMLWorkData& node)
{
    m_periodUp = ReadPeriod(node, "PeriodUp");
    m_periodDown = ReadPeriod(node, "PeriodDown");
}

void CAroon::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("PeriodUp", m_periodUp);
    node.writeInteger("PeriodDown", m_periodDown);
}

int CAroon::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    for (int i = start; i < count; ++i) {
        int lowAt = 0;
        int highAt = 0;
        if (m_input->getMinCandle(CandleLow, i, m_periodUp + 1, &lowAt) != 0
            || m_input->getMaxCandle(CandleHigh, i, m_periodDown + 1, &highAt) != 0)
            continue;
        const long long time = m_input->at(i)->time;
        if (!Indicators::PutPoint(m_up, p, time, (1 - double(highAt) / m_periodDown) * 100)
            || !Indicators::PutPoint(m_down, p, time, (1 - double(lowAt) / m_periodUp) * 100))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
