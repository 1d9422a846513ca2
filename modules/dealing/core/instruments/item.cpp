/*
 * Loads one pair from either of two sources: a packed binary record, which sets all its values
 * anew, or a settings node, which changes only the attributes it has. Both loads finish by
 * deriving the type and the sort weight from the fields just read. Quotes come in through SetQuote
 * and are kept until the counted subscription ends, when they are cleared. The lot and commission
 * getters prefer an override when one is set, and the export to the interface record goes through
 * them, so it carries the same figures.
 */
#include "modules/dealing/core/instruments/item.h"

#include "api/dealingrecords.h"
#include "api/transportrecords.h"
#include "common/instruments/instrumentweight.h"
#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "common/utf16/fixedutf16.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace instruments {

namespace {
// The side of the pair that is filled in when the record names no cross quote.
const QString AccountCurrency = QStringLiteral("USD");

QString FieldText(const char* field, size_t width)
{
    // A text that fills its field has no closing zero, so the width bounds the search: seven
    // letters in a 7-byte field are all read, and nothing after them.
    return QString::fromLocal8Bit(field, int(qstrnlen(field, uint(width))));
}

// strncpy into a field: zero padded, not terminated when the text fills it.
void PutField(char* field, size_t width, const QByteArray& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.constData(), std::min(width, size_t(text.size())));
}
} // namespace

Item::Item(
    void* parent, const Instrum& record, const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber)
    : m_parent(parent)
    , m_subscriber(subscriber)
{
    InitByStruct(record);
}

Item::Item(void* parent, const Common::CSettings& record,
    const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber)
    : m_parent(parent)
    , m_subscriber(subscriber)
{
    // An item without "StepLot" deals in steps of 1000, as the lot functions do for no source.
    m_stepLot = 1000;
    InitByStruct(record);
}

Item::~Item()
{
    // Force drops all outstanding counts at once, so a subscribed item makes its one delete call
    // while the object still exists.
    UnSubscribeInstrument(true);
}

Item& Item::operator=(const Instrum& record)
{
    InitByStruct(record);
    return *this;
}

Item& Item::operator=(const Common::CSettings& record)
{
    InitByStruct(record);
    return *this;
}

void Item::InitByStruct(const Instrum& record)
{
    m_identifier = FieldText(record.identifier, sizeof record.identifier);
    m_crossQuote = FieldText(record.crossQuote, sizeof record.crossQuote);
    m_divider = record.divider;
    m_reverse = record.reverse;
    m_precision = record.precision;
    m_id = record.id;
    m_baseValue = FieldText(record.baseValue, sizeof record.baseValue);
    m_quoteValue = FieldText(record.quoteValue, sizeof record.quoteValue);
    // The name is put together from the identifier, the cross quote and the reverse flag, so this
    // must come after all three. The record brings no alias of its own.
    m_alias = GetFullName();
    m_units.clear();
    // The binary record has no lot data. These values are what the getters answer while no
    // override is set.
    m_minLot = m_maxLot = m_maxLotDeal = 0;
    m_stepLot = 1;
    m_commission = m_minLimitPL = 0;
    m_useLeverage = 1;
    UpdateType();
    m_sortWeight = Common::GetWeightForInstrumentId(m_identifier);
}

void Item::InitByStruct(const Common::CSettings& record)
{
    // A missing attribute leaves the field as it was, so a later, partial record updates an item
    // without wiping the rest.
    auto text = [&record](const char* name, QString& field) {
        if (record.IsAttribute(QLatin1String(name)))
            field = record.GetAttribute(QLatin1String(name));
    };
    // int64_t is long on some platforms and long long on others. Reading it as long long asks for
    // the same type on both, and the cast returns to the field's own type.
    auto number = [&record](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        using Read = std::conditional_t<std::is_same<T, int64_t>::value, long long, T>;
        if (record.IsAttribute(QLatin1String(name)))
            field = T(record.GetAttribute<Read>(QLatin1String(name)));
    };
    text("Id", m_identifier);
    text("CrossQuote", m_crossQuote);
    number("Divider", m_divider);
    number("Reverse", m_reverse);
    number("InstrId", m_id);
    text("BaseVal", m_baseValue);
    text("QuoteVal", m_quoteValue);
    text("Alias", m_alias);
    text("Units", m_units);
    number("MinLot", m_minLot);
    number("MaxLot", m_maxLot);
    number("MaxLotDeal", m_maxLotDeal);
    number("StepLot", m_stepLot);
    number("Commiss", m_commission);
    number("MinLimitPL", m_minLimitPL);
    number("UseLeverage", m_useLeverage);
    // Precision is the number of times the divider can be divided by ten: 10000 goes through 1000,
    // 100 and 10 to 1, which gives 4. A divider below 10, zero included, gives 0.
    m_precision = 0;
    for (unsigned divider = m_divider; divider > 9; divider /= 10)
        ++m_precision;
    UpdateType();
    m_sortWeight = Common::GetWeightForInstrumentId(m_identifier);
}

int64_t Item::GetMinLot() const
{
    return m_settings ? m_settings->GetMinLot() : m_minLot;
}

int64_t Item::GetMaxLot() const
{
    return m_settings ? m_settings->GetMaxLot() : m_maxLot;
}

int64_t Item::GetMaxLotDeal() const
{
    return m_settings ? m_settings->GetMaxLotDeal() : m_maxLotDeal;
}

int64_t Item::GetStepLot() const
{
    return m_settings ? m_settings->GetStepLot() : m_stepLot;
}

double Item::GetCommission() const
{
    return m_settings ? m_settings->GetCommission() : m_commission;
}

double Item::GetMinLimitPL() const
{
    return m_settings ? m_settings->GetMinLimitPL() : m_minLimitPL;
}

void Item::SetQuote(const zqtrUpdateQuote* update)
{
    if (!update)
        return;
    // Stored before the signal goes out, so a slot that reads the item back finds the new candle.
    m_quote = update->candle;
    m_quoteReady = true;
    emit QuoteChanged(m_quote);
}

void Item::SubscribeInstrument()
{
    // Each call counts, but only the first reaches the subscriber. Every call needs its own
    // UnSubscribeInstrument unless one is forced.
    ++m_count;
    if (m_subscribed == 1)
        return;
    if (m_subscriber)
        m_subscriber->AddSubscribeInstrument(this, m_identifier, GetTypeInstr());
    m_subscribed = 1;
}

void Item::UnSubscribeInstrument(bool force)
{
    if (m_count > 0)
        --m_count;
    // After two subscriptions a plain call takes the count from 2 to 1 and stops here, with the
    // quote kept. The next one, or a forced one, goes on to the subscriber.
    if (force)
        m_count = 0;
    else if (m_count > 0)
        return;
    if (m_subscribed != 1)
        return;
    if (m_subscriber)
        m_subscriber->DelSubscribeInstrument(this, m_identifier, GetTypeInstr());
    // The old price must not pass for a current one once updates stop, so readers get "not ready"
    // until the next SetQuote.
    m_quote = coreCalcDpa {};
    m_quoteReady = false;
    if (m_count == 0)
        m_subscribed = 0;
}

void Item::ReadDescSymbol()
{
    if (m_subscriber)
        m_description = m_subscriber->GetInstrumentDescription(m_identifier);
}

void Item::GetFullTwoName(QString& first, QString& second) const
{
    // A cross quote takes precedence over the reverse flag. "EURGBP" with cross quote "GBP" gives
    // EUR and GBP, a reverse "EUR" gives EUR and USD, and a plain "JPY" gives USD and JPY. The
    // lower bound of 0 matters because QString::left returns the whole text for a negative length.
    if (isCrossInstr()) {
        first = m_identifier.left(std::max<qsizetype>(0, m_identifier.size() - m_crossQuote.size()));
        second = m_crossQuote;
    } else if (IsReverce()) {
        first = m_identifier;
        second = AccountCurrency;
    } else {
        first = AccountCurrency;
        second = m_identifier;
    }
}

void Item::GetFullName(QString& out) const
{
    GetFullName(out, QStringLiteral("/"));
}

void Item::GetFullName(QString& out, const QString& separator) const
{
    QString first, second;
    GetFullTwoName(first, second);
    out = first + separator + second;
}

QString Item::GetFullName() const
{
    QString out;
    GetFullName(out);
    return out;
}

bool Item::isExistInFullName(const QString& name) const
{
    QString first, second;
    GetFullTwoName(first, second);
    return name == first || name == second;
}

bool Item::isMyName(const char* name) const
{
    return name && m_identifier == QLatin1String(name);
}

bool Item::IsEqual(const Instrum& record) const
{
    // Compares the two currencies and leaves out the id, so List can recognise a pair that comes
    // back under another id.
    return m_baseValue == FieldText(record.baseValue, sizeof record.baseValue)
        && m_quoteValue == FieldText(record.quoteValue, sizeof record.quoteValue);
}

bool Item::IsEqual(const Common::CSettings& record) const
{
    return m_baseValue == record.GetAttribute(QStringLiteral("BaseVal"))
        && m_quoteValue == record.GetAttribute(QStringLiteral("QuoteVal"));
}

double Item::GetLastValue(LastValueData, bool inverse) const
{
    const double close = Common::RoundDouble(m_quote.close, m_precision);
    // A reverse item is quoted in the account currency, so its close is the answer. Otherwise the
    // account currency is the base and is worth 1.0, while the inverse prices the other side: a
    // USD/JPY close of 150 makes one yen about 0.0067. Without a quote the result is 0, except for
    // that fixed 1.0.
    if (IsReverce())
        return m_quoteReady ? close : 0;
    if (!inverse)
        return 1.0;
    return m_quoteReady && m_quote.close != 0 ? 1 / close : 0;
}

bool Item::getLastValue(LastValueData, double& close) const
{
    // The unrounded close is written even when no quote is ready, so the caller must check the
    // result before using it.
    close = m_quote.close;
    return m_quoteReady;
}

bool Item::getLastValueTime(LastValueData, long& time) const
{
    time = long(m_quote.time);
    return m_quoteReady;
}

int Item::FillDataFromInteface(zqdInstrum* record) const
{
    if (!record)
        return 1;
    PutField(record->identifier, sizeof record->identifier, m_identifier.toLocal8Bit());
    PutField(record->crossQuote, sizeof record->crossQuote, m_crossQuote.toLocal8Bit());
    record->divider = m_divider;
    record->reverse = m_reverse;
    record->precision = m_precision;
    record->id = m_id;
    const QByteArray full = GetFullName().toLocal8Bit();
    // Unlike the two fields above, the full name gets a closing zero whatever its length, at the
    // cost of its last byte.
    PutField(record->fullName, sizeof record->fullName - 1, full);
    record->fullName[sizeof record->fullName - 1] = 0;
    QString first, second;
    GetFullTwoName(first, second);
    // The UTF-16 fields lie at odd offsets: written through their byte addresses.
    char* bytes = reinterpret_cast<char*>(record);
    // One length, taken from firstName, serves all four UTF-16 fields, so none of them may be made
    // shorter than that one.
    const size_t units = sizeof record->firstName / sizeof(char16_t);
    Common::SetFixedUtf16Text(
        bytes + offsetof(zqdInstrum, firstName), units, first, Common::FixedOverflow::Cut);
    Common::SetFixedUtf16Text(
        bytes + offsetof(zqdInstrum, secondName), units, second, Common::FixedOverflow::Cut);
    Common::SetFixedUtf16Text(
        bytes + offsetof(zqdInstrum, units), units, m_units, Common::FixedOverflow::Cut);
    Common::SetFixedUtf16Text(
        bytes + offsetof(zqdInstrum, alias), units, m_alias, Common::FixedOverflow::Cut);
    record->minLot = GetMinLot();
    record->maxLot = GetMaxLot();
    record->maxLotDeal = GetMaxLotDeal();
    record->stepLot = GetStepLot();
    record->commission = GetCommission();
    return 0;
}

void Item::UpdateType()
{
    QString first, second;
    GetFullTwoName(first, second);
    // Only the first side of the pair decides, so gold counts as a metal as XAU/USD or XAU/EUR,
    // but not when XAU stands second.
    m_type = first == QLatin1String("XAUUSD") || first == QLatin1String("XAGUSD")
            || first == QLatin1String("XAU") || first == QLatin1String("XAG")
        ? PreciousMetal
        : Currency;
}

} // namespace instruments
