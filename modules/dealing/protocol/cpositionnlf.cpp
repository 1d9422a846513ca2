#include "modules/dealing/protocol/cpositionnlf.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "common/time/dates.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/datevalue.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirenumbers.h"
#include "modules/dealing/protocol/wirerecords.h"

#include <cmath>
#include <cstring>

using WireRecords::GetLe;

namespace {
const double Epsilon = std::ldexp(1.0, -52);

double Pow10(int digits)
{
    return std::pow(10.0, digits);
}
} // namespace

CPositionNlf::Limit CPositionNlf::LimitFromAmount(double amount)
{
    Limit limit;
    if (Common::double_eq(amount, 0, Epsilon) || Common::double_eq(amount, -1, Epsilon))
        return limit;
    limit.state = 1;
    // Rounded to cents first, so that 12.345 gives 1235 whatever its binary form.
    limit.value = WireNumbers::RoundToInt64(Common::RoundDouble(amount, 2) * 100);
    return limit;
}

int64_t CPositionNlf::LotFromFloat(float lot)
{
    const float scaled = lot * 10000.0f;
    return WireNumbers::ToInt64(scaled);
}

CPositionNlf::CPositionNlf(const CChangePosNlf& confirmation)
{
    *this = confirmation;
}

CPositionNlf& CPositionNlf::operator=(const CChangePosNlf& confirmation)
{
    m_bInstrId = uint8_t(confirmation.getInstrId());
    m_nLot = confirmation.getLotInt();
    m_fltRate = confirmation.getPrice();
    m_digits = uint8_t(confirmation.getPrecision());
    m_takeProfit = confirmation.getLimitTP();
    m_stopLoss = confirmation.getLimitSL();
    m_dblCommision = confirmation.getComm();
    m_sumValue = confirmation.getSummVal();
    return *this;
}

// The fields every binary layout has under the same names.
template <typename R> void CPositionNlf::ReadHitsAndClosing(const unsigned char* p)
{
    m_hitTP = p[offsetof(R, hitTakeProfit)];
    m_hitSL = p[offsetof(R, hitStopLoss)];
    m_dblCommision = GetLe<double>(p + offsetof(R, commission));
    m_nClosedId = GetLe<int32_t>(p + offsetof(R, closedId));
    m_closedRate = GetLe<double>(p + offsetof(R, closedRate));
    m_closedProfit = GetLe<double>(p + offsetof(R, closedProfit));
    m_closeTime = GetLe<double>(p + offsetof(R, closeTime));
}

// Limits the layout carries as money amounts.
template <typename R> void CPositionNlf::ReadAmountLimits(const unsigned char* p)
{
    m_takeProfit = LimitFromAmount(GetLe<double>(p + offsetof(R, takeProfit)));
    m_stopLoss = LimitFromAmount(GetLe<double>(p + offsetof(R, stopLoss)));
}

CPositionNlf CPositionNlf::FromDateLastChange(const unsigned char* p)
{
    using R = idsPositionsDateLastChange;
    CPositionNlf out = FromInstant(p);
    out.m_date = GetLe<double>(p + offsetof(R, dateLastChange));
    return out;
}

CPositionNlf CPositionNlf::FromInstant(const unsigned char* p)
{
    using R = idsPositionsDateLastChange;
    CPositionNlf out;
    out.m_bInstrId = p[offsetof(R, instrumentId)];
    out.m_nLot = GetLe<int64_t>(p + offsetof(R, lot));
    out.m_fltRate = GetLe<double>(p + offsetof(R, rate));
    out.m_digits = p[offsetof(R, digits)];
    out.m_takeProfit.state = p[offsetof(R, takeProfitState)];
    out.m_takeProfit.value = GetLe<int64_t>(p + offsetof(R, takeProfit));
    out.m_stopLoss.state = p[offsetof(R, stopLossState)];
    out.m_stopLoss.value = GetLe<int64_t>(p + offsetof(R, stopLoss));
    out.ReadHitsAndClosing<R>(p);
    out.m_fixedProfit = GetLe<double>(p + offsetof(R, fixedProfit));
    out.m_sumValue = GetLe<int64_t>(p + offsetof(R, sumValue));
    return out;
}

CPositionNlf CPositionNlf::FromMdComm(const unsigned char* p)
{
    using R = PositionNlfMdComm;
    CPositionNlf out;
    out.m_bInstrId = p[offsetof(R, instrumentId)];
    out.m_nLot = GetLe<int64_t>(p + offsetof(R, lot));
    out.m_fltRate = GetLe<double>(p + offsetof(R, rate));
    out.m_digits = p[offsetof(R, digits)];
    out.ReadAmountLimits<R>(p);
    out.ReadHitsAndClosing<R>(p);
    out.m_fixedProfit = GetLe<double>(p + offsetof(R, fixedProfit));
    return out;
}

CPositionNlf CPositionNlf::FromMdEx(const unsigned char* p)
{
    using R = PositionNlfMdEx;
    CPositionNlf out;
    out.m_bInstrId = p[offsetof(R, instrumentId)];
    out.m_nLot = LotFromFloat(GetLe<float>(p + offsetof(R, lot)));
    out.m_fltRate = GetLe<float>(p + offsetof(R, rate));
    out.ReadAmountLimits<R>(p);
    out.ReadHitsAndClosing<R>(p);
    return out;
}

CPositionNlf CPositionNlf::FromEx(const unsigned char* p)
{
    using R = PositionNlfEx;
    CPositionNlf out;
    out.m_bInstrId = p[offsetof(R, instrumentId)];
    out.m_nLot = LotFromFloat(GetLe<float>(p + offsetof(R, lot)));
    out.m_fltRate = GetLe<int16_t>(p + offsetof(R, rate));
    out.ReadAmountLimits<R>(p);
    out.ReadHitsAndClosing<R>(p);
    return out;
}

void CPositionNlf::Init(const Common::CSettings& item)
{
    Init();
    m_takeProfit = Limit();
    m_stopLoss = Limit();
    auto number = [&item](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        using Read = std::conditional_t<std::is_same<T, int64_t>::value, long long,
            std::conditional_t<std::is_same<T, int32_t>::value, int, T>>;
        if (item.IsAttribute(QLatin1String(name)))
            field = T(item.GetAttribute<Read>(QLatin1String(name)));
    };
    auto limit = [&item](const char* name, Limit& out) {
        if (!item.IsAttribute(QLatin1String(name)))
            return;
        const long long value = item.GetAttribute<long long>(QLatin1String(name));
        out = value == 0 || value == -1 ? Limit() : Limit { 1, value };
    };
    number("InstrId", m_bInstrId);
    number("Lot", m_nLot);
    number("Price", m_fltRate);
    number("NumDigits", m_digits);
    limit("LimitTP", m_takeProfit);
    limit("LimitSL", m_stopLoss);
    number("HitTP", m_hitTP);
    number("HitSL", m_hitSL);
    number("Comission", m_dblCommision);
    number("ClosedId", m_nClosedId);
    number("ClosedRate", m_closedRate);
    number("ClosedPL", m_closedProfit);
    number("FixedPL", m_fixedProfit);
    number("SumVal", m_sumValue);
    m_closeTime = DateValueFromText(item.GetAttribute(QStringLiteral("ClosedDate")));
    m_date = DateValueFromText(item.GetAttribute(QStringLiteral("DateLastChange")));
    number("SumComiss", m_commissionSum);
    number("SumSwapComis", m_swapCommissionSum);
    number("RateBaseVal", m_baseRate);
}

void CPositionNlf::Init()
{
    m_bInstrId = 0;
    m_nLot = 0;
    m_fltRate = 0;
    m_digits = 0;
    m_hitTP = m_hitSL = 0;
    m_dblCommision = 0;
    m_nClosedId = 0;
    m_closedRate = m_closedProfit = m_closeTime = m_fixedProfit = 0;
    m_sumValue = 0;
    m_date = 0;
    m_baseRate = 1.0;
    m_profit = m_takeProfitPrice = m_stopLossPrice = 0;
}

void CPositionNlf::copyInnerData(const CPositionNlf& other)
{
    m_instrument = other.m_instrument;
    m_baseInstrument = other.m_baseInstrument;
    m_statsInstrument = other.m_statsInstrument;
    m_profit = other.m_profit;
}

bool CPositionNlf::operator==(const CPositionNlf& other) const
{
    return m_bInstrId == other.m_bInstrId && m_nLot == other.m_nLot && m_fltRate == other.m_fltRate;
}

bool CPositionNlf::operator>(const CPositionNlf& other) const
{
    if (getInstrument() && other.getInstrument())
        return *getInstrument() > *other.getInstrument();
    return m_bInstrId < other.m_bInstrId;
}

void CPositionNlf::setLot(double lots)
{
    m_nLot = WireNumbers::ToInt64(lots * 10000);
}

double CPositionNlf::getFloatLot() const
{
    return Common::RoundDouble(double(m_nLot) / 10000, 6);
}

double CPositionNlf::GetLot() const
{
    return std::fabs(getFloatLot() * 0.01);
}

double CPositionNlf::getRate() const
{
    return Common::RoundDouble(m_fltRate * Pow10(-m_digits), m_digits);
}

double CPositionNlf::getRateBySumVal() const
{
    if (m_nLot != 0 && m_sumValue != 0)
        return double(m_sumValue) / -10000.0 / double(m_nLot);
    return getRate();
}

double CPositionNlf::getLimitTPValue() const
{
    return Common::RoundDouble(double(m_takeProfit.value) / 100, 2);
}

double CPositionNlf::getLimitSLValue() const
{
    return Common::RoundDouble(double(m_stopLoss.value) / 100, 2);
}

int64_t CPositionNlf::GetUnixData() const
{
    return Common::DateTimeToUnix(m_date);
}

double CPositionNlf::RoundProfit() const
{
    return Common::RoundDouble(m_profit, 2);
}

bool CPositionNlf::isMyInstr(const instruments::Item* item) const
{
    return isMyInstrument(item) || isMyBaseInstrument(item) || isMyStasInstrument(item);
}

bool CPositionNlf::existNameposition(const QString& identifier) const
{
    return getInstrument() && getInstrument()->GetIdentifier() == identifier;
}

void CPositionNlf::Bind(CTypeSubscribe& binding, instruments::Item* item)
{
    binding.setType(CTypeSubscribe::TypeInstrumentQuote);
    binding.setInstrumrnt(item);
}

double CPositionNlf::CalculatPriceForAmmount(const instruments::Item* item, double amount) const
{
    if (!item)
        return -1;
    const double m = 10000 * getFloatLot();
    const double r = getRate();
    // A position without a lot has no price for any amount.
    if (m == 0)
        return 0;
    if (!item->isCrossInstr())
        return item->IsReverce() ? r + amount / m : r * m / (m - amount);
    const instruments::Item* base = getBaseInstrument();
    double c = 0;
    if (!base || !base->getLastValue(instruments::LastValueClose, c) || c == 0)
        return 0;
    if (base->IsReverce())
        c = 1 / c;
    return r + c * amount / m;
}

void CPositionNlf::CalculatProfitValue(double price, double& out) const
{
    const instruments::Item* p = getInstrument();
    if (!p)
        return;
    const double d = getRateBySumVal();
    const double points = Common::RoundDouble(p->GetDivider() * (price - d), 2);
    double a = std::fabs(10000 * getFloatLot());
    if (const instruments::Item* q = getBaseInstrument()) {
        double c = 0;
        if (!q->getLastValue(instruments::LastValueClose, c) || c == 0)
            return;
        a *= Pow10(-q->GetPrecision());
        a = q->IsReverce() ? a * c : a / c;
    } else {
        a *= Pow10(-p->GetPrecision());
        if (!p->IsReverce() && price != 0)
            a /= price;
    }
    out = m_nLot < 0 ? -(a * points) : a * points;
}

void CPositionNlf::CalculatProfit(bool& changed)
{
    changed = false;
    const instruments::Item* item = getInstrument();
    double last = 0;
    if (!item || !item->getLastValue(instruments::LastValueClose, last))
        return;
    // At the price a close would be dealt at: the quote rounded to the instrument's digits.
    const int precision = item->GetPrecision();
    double profit = m_profit;
    CalculatProfitValue(Common::RoundDouble(last, precision), profit);
    m_profit = Common::RoundDouble(profit, 2);
    if (!item->isCrossInstr())
        return;
    auto update = [&](const Limit& limit, double amount, double& stored) {
        if (limit.state != 1)
            return;
        const double price = Common::RoundDouble(CalculatPriceForAmmount(item, amount), precision);
        if (price != 0 && price != Common::RoundDouble(stored, precision)) {
            stored = price;
            changed = true;
        }
    };
    update(m_stopLoss, -getLimitSLValue(), m_stopLossPrice);
    update(m_takeProfit, getLimitTPValue(), m_takeProfitPrice);
}

void CPositionNlf::ChangeQuote(const instruments::Item* item, bool& changed)
{
    changed = false;
    const bool crossOfBase
        = item && getInstrument() && getInstrument()->isCrossInstr() && getBaseInstrument() == item;
    if (isMyInstr(item) || crossOfBase)
        CalculatProfit(changed);
}

bool CPositionNlf::GetSumPosition(double& out) const
{
    const instruments::Item* item = getInstrument();
    double c = 0;
    if (!item || !item->getLastValue(instruments::LastValueClose, c))
        return false;
    const double size = std::fabs(10000 * getFloatLot());
    if (getBaseInstrument()) {
        double s = 0;
        if (!getStasInstrument() || !getStasInstrument()->getLastValue(instruments::LastValueClose, s))
            return false;
        out = size * s;
        return true;
    }
    out = item->IsReverce() ? size * c : size;
    return true;
}

bool CPositionNlf::isNeedCallBackComm(double profit) const
{
    return (Common::double_eq(profit, 0, Epsilon) && Common::double_eq(m_fixedProfit, 0, Epsilon))
        || profit <= m_fixedProfit;
}

void CPositionNlf::ConnectToInstrument(const instruments::List& list)
{
    instruments::Item* item = list.getInstrumentForId(m_bInstrId);
    if (!item)
        return;
    setSubscribeInstr(item);
    const QString cross = item->GetXQuote();
    if (cross.isEmpty())
        return;
    if (instruments::Item* base = list.getInstrumentForName(cross.toLatin1().constData(), false))
        setSubscribeBase(base);
    QString first, second;
    item->GetFullTwoName(first, second);
    if (instruments::Item* stats = list.getInstrumentForName(first.toLocal8Bit().constData(), false))
        setSubscribeStas(stats);
}

int CPositionNlf::FillDataFromInteface(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, zqdPosition* record) const
{
    instruments::Item* item = deliverer && record ? deliverer->getInstrumentForId(m_bInstrId) : nullptr;
    if (!item)
        return 1;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    item->FillDataFromInteface(&record->instrument);
    record->amount = getFloatLot() / 100;
    record->openPrice = getRateBySumVal();
    return 0;
}

int CPositionNlf::FillDataOrderItem(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int kind, zqdOrder* record) const
{
    instruments::Item* item = deliverer && record ? deliverer->getInstrumentForId(m_bInstrId) : nullptr;
    if (!item)
        return 1;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    item->FillDataFromInteface(&record->instrument);
    record->orderId = int32_t(record->instrument.id) * 65536 + kind;
    record->lots = getFloatLot() / 100;
    const Limit& limit = kind == TakeProfit ? m_takeProfit : m_stopLoss;
    const double amount = kind == TakeProfit ? (limit.state ? getLimitTPValue() : 0.0)
                                             : (limit.state ? -getLimitSLValue() : -0.0);
    record->price = CalculatPriceForAmmount(item, amount);
    record->kind = uint8_t(kind);
    record->amount = Common::RoundDouble(double(limit.value) / 100, 2);
    return 0;
}

int CPositionNlf::FillDataOrder(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, zqdListOrder* list, int& index) const
{
    if (!list || !list->entries || index < 0 || index >= list->count)
        return 1;
    for (int kind : { int(TakeProfit), int(StopLoss) }) {
        const Limit& limit = kind == TakeProfit ? m_takeProfit : m_stopLoss;
        if (limit.state != 1 || index >= list->count)
            continue;
        if (FillDataOrderItem(deliverer, kind, &list->entries[index]) != 0)
            return 1;
        ++index;
    }
    return 0;
}

QString CPositionNlf::getString() const
{
    return QStringLiteral("m_bInstrId %1, m_nLot %2, m_fltRate %3, m_dblCommision %4, m_nClosedId %5; ")
        .arg(m_bInstrId)
        .arg(m_nLot)
        .arg(m_fltRate, 0, 'g', 6)
        .arg(m_dblCommision, 0, 'g', 6)
        .arg(m_nClosedId);
}
