/*
 * Divides one daily close series by another, pairing bars of the same day. inicIndicator requests
 * both series through Attach and createIndicator, then starts the calculation. An update repeats
 * the whole calculation, so no walking state is kept between calls. Either input may be null, and
 * the methods that use them before recalcData check for that.
 */
#include "modules/indicators/kinds/symbols/ctwosymbols.h"

#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/context/indicatorscontext.h"

#include <cstring>

using namespace Common::DataArray;

namespace {

constexpr int64_t kDay = 86400;

// Rounds down for negative times as well: -1 gives -86400 / 86400 = -1, where plain division would
// put it in day 0.
int64_t DayOf(int64_t time)
{
    return time >= 0 ? time / kDay : (time - kDay + 1) / kDay;
}

} // namespace

CTwoSymbols::CTwoSymbols(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::TwoSymbols)
{
    m_line = CreateLine(owner, QStringLiteral("CHF_EUR"));
    AddOutLine(m_line);
    // The level at which both closes are equal.
    m_controlLine.addValue(1);
}

void CTwoSymbols::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CTwoSymbols::setPrecis()
{
    m_line->setPrecis(1);
    // The output has its points at the quote's bars, so it takes over that series' period. This
    // needs the quote attached first, as inicIndicator does.
    if (m_quote)
        m_line->getDataPointArray()->name.period = m_quote->getDataPointArray()->name.period;
}

void CTwoSymbols::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 3);
}

bool CTwoSymbols::ValidateTest()
{
    if (m_base)
        m_base->synchronize();
    if (m_quote)
        m_quote->synchronize();
    return HasLines();
}

zqDataPointArray* CTwoSymbols::GetBase() const
{
    return m_base ? m_base->getDataPointArray() : nullptr;
}

zqDataPointArray* CTwoSymbols::GetQuote() const
{
    return m_quote ? m_quote->getDataPointArray() : nullptr;
}

void CTwoSymbols::inicIndicator()
{
    // In loading state 1 no series is requested, but the calculation is still started.
    if (IndicatorsContext::Instance()->GetSystemLoadingState() != 1) {
        Attach(m_base, u"CHF");
        Attach(m_quote, u"EUR");
        setPrecis();
    }
    calculat(1);
}

// On failure `input` keeps its former value, which is null on a first attempt.
void CTwoSymbols::Attach(std::unique_ptr<CCandleDataPointArray>& input, const char16_t* name)
{
    coreNameInstrument key;
    // Zeroing gives the fields not set below a definite value; the "Bid" copy also brings no
    // terminator of its own.
    std::memset(&key, 0, sizeof(key));
    Common::SetFixedUtf16Text(static_cast<void*>(key.name), sizeof key.name / sizeof(char16_t),
        QString::fromUtf16(name), Common::FixedOverflow::Cut);
    std::memcpy(key.type, "Bid", 3);
    key.period.kind = 'D';
    zqDataPointArray* array = nullptr;
    // The list points at the local `array`, which is read once the call has returned.
    coreListCreateData list { 1, &array };
    if (createIndicator(key, list) != 0 || !array)
        return;
    input = std::make_unique<CCandleDataPointArray>(m_owner, array);
}

int CTwoSymbols::createIndicator(const coreNameInstrument& instrument, coreListCreateData& list)
{
    auto request = std::make_unique<coreDemandsIndicator>();
    std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
    request->owner = IndicatorsContext::Instance()->GetTransportInterface();
    request->name = instrument;
    request->parameter = 4;
    CCoreModuleWrapper* core = GetCoreModuleWrapper();
    if (!core->CoreCreateDpaItem(*request) || !request->item)
        return 1;
    if (!core->CoreGetOutDataArray(request->item, &list) || !list.arrays || !list.arrays[0])
        return 1;
    // The series is registered under this owner only after both the item and its array are known
    // to exist.
    core->CoreAddOwnerDpa(m_owner, list.arrays, 1);
    return 0;
}

int CTwoSymbols::recalcAllData()
{
    if (!HasLines())
        return 1;
    m_line->setStopCommand(0);
    const int count = m_quote ? m_quote->getCount() : 0;
    m_line->ReInicMemoForData(count + 300, false);
    m_line->setStartCommand(0);
    m_processed = 0;
    // A missing or empty input is no error: the line has already been cleared and simply stays
    // empty.
    if (count <= 0 || !m_base || m_base->getCount() <= 0)
        return 0;
    std::vector<int> positions(1, 0);
    // A depth of -1 takes all bars; otherwise only the last m_depth: 1000 bars with depth 200
    // start at 800.
    const int start = m_depth == -1 || count <= m_depth ? 0 : count - m_depth;
    return recalcData(start, positions);
}

int CTwoSymbols::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_quote->getCount();
    const int baseCount = m_base->getCount();
    int& p = positions[0];
    // Both series run forward in time: one walk pairs each bar with the base's bar of its day.
    int b = 0;
    for (int a = start; a < count; ++a) {
        const coreCalcDpa* bar = m_quote->at(a);
        if (!bar)
            return 1;
        const int64_t day = DayOf(bar->time);
        // b only moves forward. For quote days 10, 11, 13 and base days 10, 12, 13, day 11 stops
        // at base day 12 and gets no point, while day 13 pairs again.
        while (b < baseCount && m_base->at(b) && DayOf(m_base->at(b)->time) < day)
            ++b;
        const coreCalcDpa* base = b < baseCount ? m_base->at(b) : nullptr;
        // Days without a partner, and a base close of 0 that cannot divide, are skipped without
        // moving p.
        if (!base || DayOf(base->time) != day || base->close == 0)
            continue;
        if (!Indicators::PutPoint(m_line, p, bar->time, bar->close / base->close))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
