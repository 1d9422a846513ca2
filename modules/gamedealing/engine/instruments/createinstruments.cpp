/*
 * Builds the fixed table of tradable instruments and the shared objects that carry it. Create
 * passes the quote conventions to the constructor and then sets every remaining property, so none
 * of the class defaults survive in an instrument made here. CreateInstruments calls it once per
 * table row and appends the metals last.
 */
#include "modules/gamedealing/engine/instruments/createinstruments.h"

namespace ArenaDealing {

ServersInstrumentPtr Create(const QString& identifier, const QString& crossQuote, int32_t divider,
    uint8_t reverse, int32_t instrId, const QString& baseVal, const QString& quoteVal, const QString& alias,
    const QString& units, int32_t minLot, int32_t maxLot, int32_t maxLotDeal, int32_t stepLot,
    double commission, double minLimitPL, int32_t lot, bool useLeverage)
{
    auto i = std::make_shared<ServersInstrument>(
        identifier, crossQuote, divider, reverse, instrId, baseVal, quoteVal);
    // Replaces the alias that the constructor has just derived from the names.
    i->SetAlias(alias);
    i->SetUnits(units);
    i->SetMinLot(minLot);
    i->SetMaxLot(maxLot);
    i->SetMaxLotDeal(maxLotDeal);
    i->SetStepLot(stepLot);
    i->SetCommission(commission);
    i->SetMinLimitPL(minLimitPL);
    i->SetLot(lot);
    i->SetUseLeverage(useLeverage);
    return i;
}

std::vector<ServersInstrumentPtr> CreateInstruments()
{
    struct Row
    {
        const char* identifier;
        const char* cross;
        int32_t divider;
        uint8_t reverse;
        int32_t id;
        const char* base;
        const char* quote;
        const char* alias;
    };
    // Ids are not row positions: 5 is followed by 8, so look instruments up by id. A non-empty
    // cross marks a cross rate. The divider fixes the digits, so 10000 gives 4 and 100 gives 2.
    static const Row currencies[] = {
        { "CHF", "", 10000, 0, 0, "USD", "CHF", "USD/CHF" },
        { "EUR", "", 10000, 1, 1, "EUR", "USD", "EUR/USD" },
        { "GBP", "", 10000, 1, 2, "GBP", "USD", "GBP/USD" },
        { "JPY", "", 100, 0, 3, "USD", "JPY", "USD/JPY" },
        { "EURJPY", "JPY", 100, 0, 4, "EUR", "JPY", "EUR/JPY" },
        { "EURCHF", "CHF", 10000, 0, 5, "EUR", "CHF", "EUR/CHF" },
        { "CAD", "", 10000, 0, 8, "USD", "CAD", "USD/CAD" },
        { "NZD", "", 10000, 1, 9, "NZD", "USD", "NZD/USD" },
        { "AUD", "", 10000, 1, 11, "AUD", "USD", "AUD/USD" },
        { "CHFJPY", "JPY", 100, 0, 14, "CHF", "JPY", "CHF/JPY" },
        { "CADJPY", "JPY", 100, 0, 21, "CAD", "JPY", "CAD/JPY" },
    };
    std::vector<ServersInstrumentPtr> out;
    // All currencies share one set of limits: lots from 1000 to 50000000 in steps of 1000.
    for (const Row& r : currencies)
        out.push_back(Create(r.identifier, r.cross, r.divider, r.reverse, r.id, r.base, r.quote, r.alias,
            QString(), 1000, 50000000, 50000000, 1000, 0.0004, 1.2, 1000000, true));
    // The explicit alias matters here: the identifier already holds both names, so the derived one
    // would read "XAGUSD/USD". Unlike the currencies, metals have a lot of 1 and leverage switched
    // off.
    out.push_back(Create("XAGUSD", "", 100, 1, 26, "XAG", "USD", "Silver", QString(), 50, 50000, 50000, 50,
        0.06, 10.0, 1, false));
    out.push_back(Create(
        "XAUUSD", "", 100, 1, 27, "XAU", "USD", "Gold", QString(), 1, 1000, 1000, 1, 0.65, 2.0, 1, false));
    return out;
}

} // namespace ArenaDealing
