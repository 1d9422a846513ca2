/*
 * Derives names, digits, type and the feed key of an instrument from its stored fields, and writes
 * those fields out as settings attributes. The constructor uses GetFullTwoName to give the
 * instrument a first alias, which a later SetAlias may replace. Nothing derived is cached except
 * that alias; the rest is computed again on each call.
 */
#include "modules/gamedealing/engine/instruments/serversinstrument.h"

#include "common/settings/csettings.h"
#include "common/utf16/fixedutf16.h"

#include <cstring>

namespace ArenaDealing {

ServersInstrument::ServersInstrument(const QString& identifier, const QString& crossQuote, int32_t divider,
    uint8_t reverse, int32_t instrId, const QString& baseVal, const QString& quoteVal)
    : m_identifier(identifier)
    , m_crossQuote(crossQuote)
    , m_divider(divider)
    , m_reverse(reverse)
    , m_instrId(instrId)
    , m_baseVal(baseVal)
    , m_quoteVal(quoteVal)
{
    // Safe to call here because the members it reads are already initialised. EUR with reverse 1
    // yields "EUR/USD".
    QString first;
    QString second;
    GetFullTwoName(first, second);
    m_alias = first + "/" + second;
}

// Counts the decimal digits that the divider stands for by dividing by ten until less than 100 is
// left. For 100 the values are 100 and 10, so the result is 2; for 10000 it is 4.
int ServersInstrument::GetNumDig() const
{
    // Also keeps zero and negative dividers out of the loop, which would count them as one digit.
    if (m_divider <= 9)
        return 0;
    int count = 0;
    int value = m_divider;
    for (;;) {
        ++count;
        if (value < 100)
            return count;
        value /= 10;
    }
}

int ServersInstrument::GetInstrumentType() const
{
    for (const char* metal : { "XAUUSD", "XAGUSD", "XAU", "XAG" })
        if (m_identifier == QLatin1String(metal))
            return 2;
    return 1;
}

void ServersInstrument::GetFullTwoName(QString& first, QString& second) const
{
    // Cuts the quote currency off the end by length alone: "EURJPY" with "JPY" leaves "EUR". The
    // identifier must therefore end with the cross quote.
    if (IsCross()) {
        first = m_identifier.left(m_identifier.size() - m_crossQuote.size());
        second = m_crossQuote;
    } else if (m_reverse == 1) {
        first = m_identifier;
        second = QStringLiteral("USD");
    } else {
        first = QStringLiteral("USD");
        second = m_identifier;
    }
}

coreNameInstrument ServersInstrument::GetCoreNameInstrument() const
{
    coreNameInstrument key;
    // Clears padding and unused characters too, so that keys of the same instrument match byte for
    // byte. The copy into type below adds no terminator and relies on these zeros.
    std::memset(&key, 0, sizeof key);
    Common::SetFixedUtf16Text(static_cast<void*>(key.name), sizeof key.name / sizeof(char16_t), m_identifier,
        Common::FixedOverflow::Fill);
    std::memcpy(key.type, "Mid", 3);
    key.period.kind = 'I';
    return key;
}

void ServersInstrument::SaveTo(Common::CSettings& node) const
{
    // A dummy node takes no attributes, so the call then has no effect.
    if (node.IsDummy())
        return;
    node.SetAttribute("Id", m_identifier);
    node.SetAttribute("CrossQuote", m_crossQuote);
    node.SetAttribute<int>("Divider", m_divider);
    node.SetAttribute<unsigned char>("Reverse", m_reverse);
    node.SetAttribute<int>("InstrId", m_instrId);
    node.SetAttribute("BaseVal", m_baseVal);
    node.SetAttribute("QuoteVal", m_quoteVal);
    node.SetAttribute("Alias", m_alias);
    node.SetAttribute("Units", m_units);
    node.SetAttribute<int>("MinLot", m_minLot);
    node.SetAttribute<int>("MaxLot", m_maxLot);
    node.SetAttribute<int>("MaxLotDeal", m_maxLotDeal);
    node.SetAttribute<int>("StepLot", m_stepLot);
    node.SetAttribute<double>("Commiss", m_commission);
    node.SetAttribute<double>("MinLimitPL", m_minLimitPL);
    node.SetAttribute<int>("Lot", m_lot);
    node.SetAttribute<int>("UseLeverage", m_useLeverage ? 1 : 0);
}

} // namespace ArenaDealing
