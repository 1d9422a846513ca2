#include "modules/indicators/kinds/trend/caroon.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/putpoint.h"

#include <algorithm>
#include <cstring>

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

namespace {

// getMinCandle (below) or getMaxCandle of the K windows of n bars ending at a .. a + K - 1 over
// the field at `offset` of bar records, side by side and without a branch on the prices: each
// window is read from its newest bar on and a value takes the place only when it is strictly
// lower (higher), as the series' own search does, so an equal value leaves the newer one.
template <int K, bool Below> void Extremes(const unsigned char* points, int offset, int a, int n, int at[K])
{
    const auto value = [&](int i) {
        double v;
        std::memcpy(&v, points + size_t(i) * sizeof(coreCalcDpa) + size_t(offset), sizeof v);
        return v;
    };
    double best[K];
    for (int j = 0; j < K; ++j) {
        best[j] = value(a + j);
        at[j] = 0;
    }
    for (int off = 1; off < n; ++off)
        for (int j = 0; j < K; ++j) {
            const double v = value(a + j - off);
            const bool takes = Below ? v < best[j] : v > best[j];
            best[j] = takes ? v : best[j];
            at[j] = takes ? off : at[j];
        }
}

} // namespace

int CAroon::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    Indicators::LineWriter up(m_up);
    Indicators::LineWriter down(m_down);
    const auto put = [&](int i, int lowAt, int highAt) {
        const long long time = m_input->at(i)->time;
        if (!up.Put(p, time, (1 - double(highAt) / m_periodDown) * 100)
            || !down.Put(p, time, (1 - double(lowAt) / m_periodUp) * 100))
            return false;
        ++p;
        return true;
    };
    int i = start;
    // The windows of four bars side by side where both fields are read straight from the records
    // and every window lies inside the series.
    constexpr int K = Indicators::kSideBySide;
    const int lowOffset = Indicators::GetterField(*m_input, CandleLow);
    const int highOffset = Indicators::GetterField(*m_input, CandleHigh);
    const unsigned char* points = m_input->getDataPointArray()->points;
    const int lowN = m_periodUp + 1;
    const int highN = m_periodDown + 1;
    if (lowOffset >= 0 && highOffset >= 0 && points && lowN > 0 && highN > 0) {
        const int reach = std::max(lowN, highN) - 1;
        for (; i < reach && i < count; ++i) {
            int lowAt = 0;
            int highAt = 0;
            if (m_input->getMinCandle(CandleLow, i, lowN, &lowAt) == 0
                && m_input->getMaxCandle(CandleHigh, i, highN, &highAt) == 0 && !put(i, lowAt, highAt))
                return 1;
        }
        for (; i + K - 1 < count; i += K) {
            int lowAt[K];
            int highAt[K];
            Extremes<K, true>(points, lowOffset, i, lowN, lowAt);
            Extremes<K, false>(points, highOffset, i, highN, highAt);
            for (int j = 0; j < K; ++j)
                if (!put(i + j, lowAt[j], highAt[j]))
                    return 1;
        }
    }
    for (; i < count; ++i) {
        int lowAt = 0;
        int highAt = 0;
        if (m_input->getMinCandle(CandleLow, i, lowN, &lowAt) != 0
            || m_input->getMaxCandle(CandleHigh, i, highN, &highAt) != 0)
            continue;
        if (!put(i, lowAt, highAt))
            return 1;
    }
    m_processed = count;
    return 0;
}
