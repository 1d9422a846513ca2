/*
 * Counts an instrument's subscriptions, keeps its last two candles and reports each new quote with
 * its direction. The object registers its own address with the price link, so it must unsubscribe
 * before it is freed. InstrumentDeleter keeps that order.
 */
#include "services/instruments/storage/commoninstrument.h"

#include "framework/proxies/linkmodulewrapper.h"

#include <cstring>

namespace Common {

CommonInstrument::CommonInstrument(int id)
    : m_id(id)
{
}

CommonInstrument::~CommonInstrument() = default;

int CommonInstrument::GetInstrumentType() const
{
    const QString left = LeftName();
    return left == QLatin1String("XAUUSD") || left == QLatin1String("XAGUSD") || left == QLatin1String("XAU")
            || left == QLatin1String("XAG")
        ? 2
        : 1;
}

bool CommonInstrument::IsEqualToData(const coreNameInstrument& name) const
{
    char16_t units[255];
    std::memcpy(units, name.name, sizeof(units));
    // Ends a name that fills the whole field, so at most 254 characters are read.
    units[254] = 0;
    return IsEqual(QString::fromUtf16(units));
}

void CommonInstrument::Subscribe()
{
    ++m_subscriptions;
    coreNameInstrument key = GetInstrumentName();
    LinkModuleWrapper().ZqtrAddSubscribeInstrument(this, key);
}

void CommonInstrument::UnSubscribe()
{
    // After two Subscribe calls, the first call here leaves 1 and returns; the second reaches 0
    // and tells the link.
    --m_subscriptions;
    if (m_subscriptions > 0)
        return;
    coreNameInstrument key = GetInstrumentName();
    LinkModuleWrapper().ZqtrDelSubscribeInstrument(this, key);
}

void CommonInstrument::SetQuote(const zqtrUpdateQuote* quote)
{
    if (!quote)
        return;
    m_previous = m_current;
    std::memcpy(&m_current, &quote->candle, sizeof(coreCalcDpa));
    QuoteDirection direction = QuoteUnchanged;
    // A first quote would otherwise be compared with the zeroed candle, and any positive close
    // would count as up.
    if (m_quoteReceived) {
        if (m_previous.close < m_current.close)
            direction = QuoteUp;
        else if (m_previous.close > m_current.close)
            direction = QuoteDown;
    }
    m_quoteReceived = true;
    emit QuoteChanged(m_current, direction);
}

void InstrumentDeleter(CommonInstrument* instrument)
{
    if (!instrument)
        return;
    // Needs the pure virtual GetInstrumentName, so it cannot move into the base destructor, where
    // the derived part is already gone.
    instrument->UnSubscribe();
    delete instrument;
}

} // namespace Common
