/*
 * Works out the figures of a trade form from a copied position, an instrument, the entered lot and
 * the latest quote. Quotes and lot changes lead to UpdateInfoByPrice, which refreshes the copy
 * from the session, computes the profit, and sets the commission result and the lowest and highest
 * limits. SetInstrument switches the model: it drops the old connections, looks for an open
 * position in the new instrument and starts the calculation again. The description model receives
 * a pointer to the copy held here, so it must be told when the position appears or goes.
 */
#include "modules/dealing/frontend/positions/position.h"

#include "common/numbers/numbers.h"
#include "framework/instruments/hightlightusd.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/rateconversions.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include <QLocale>

#include <cmath>
#include <functional>

namespace Model {

namespace {

constexpr double kPositionEpsilon = 2.220446049250313e-16;
// The largest amount the limit inputs take.
constexpr double kLimitInputTop = 100000000.0;

// Zero stands for a missing quote in the price checks below, and for nothing to pay back in the
// commission checks.
bool isZero(double value)
{
    return Common::double_eq(value, 0.0, kPositionEpsilon);
}

} // namespace

// A given position decides everything and the instrument argument is then ignored. Otherwise
// SetInstrument runs, and it may still find an open position in that instrument.
Position* Position::Create(
    const CPositionNlf* position, const instruments::Item* instrument, const CIdsObject* session)
{
    auto* model = new Position(position, session);
    if (!position) {
        if (!instrument && session)
            instrument = session->GetInstruments().at(0);
        model->SetInstrument(instrument);
    }
    return model;
}

Position::Position(const CPositionNlf* position, const CIdsObject* session)
    : PositionModelProperties(session)
{
    // Must come first: the description model and the steps below read the position through
    // GetPosition().
    TakePosition(position);
    m_description = std::make_unique<PositionDescriptionModel>(session, this);
    m_description->SetPosition(GetPosition(), false);
    if (m_hasPosition) {
        m_instrument = m_position.getInstrument();
        UpdatePositionInstrumentInfo();
        // lotValueChanged is not yet connected, so setting the lot here starts no calculation.
        // Figures that depend on the price wait for a quote or a call to Update().
        setLotValue(m_position.getLot());
        m_description->SetTotalCommission(m_position.GetTotalCommission());
        ConnectInstrument();
    }
    SetMarketRanges();
    // During construction the virtual GetDefaultLimitValue resolves to this class's version, even
    // when a derived class overrides it.
    SetLimits();
    connect(this, &Position::lotValueChanged, this, &Position::OnLotValueChanged);
    if (session)
        connect(session, &CIdsObject::PositionsUpdated, this, &Position::OnPositionsUpdated);
}

Position::~Position()
{
    DisconnectInstrument();
}

void Position::TakePosition(const CPositionNlf* position)
{
    m_hasPosition = position != nullptr;
    // Without a position the copy is reset, so figures of the previous one cannot linger.
    m_position = position ? *position : CPositionNlf();
}

bool Position::RefreshPosition()
{
    if (!m_hasPosition)
        return false;
    const CIdsObject* session = Session();
    // The session writes straight into m_position. A missing session counts the same as a position
    // that is gone.
    if (!session || !session->GetPosition(m_position.getInstrId(), m_position)) {
        m_hasPosition = false;
        m_position = CPositionNlf();
    }
    return m_hasPosition;
}

DealDirections Position::GetInitialDealDirection() const
{
    // The sign of the lot carries the direction.
    return m_hasPosition ? IdsModule::GetDealDirectionBySignOfLotValue(m_position.getLot()) : DealUnknown;
}

void Position::SetProcessingForm(ProcessingForm* form)
{
    m_description->SetProcessingForm(form);
}

void Position::SetMarketRanges()
{
    const CIdsObject* session = Session();
    if (!session)
        return;
    const market_ranges::CMarketRanges& ranges = session->GetMarketRanges();
    setIsActualPrice(ranges.IsActualPrice());
    setTopMarketRange(ranges.GetTopMarketRange());
    setBottomMarketRange(ranges.GetBottomMarketRange());
    setMarketRange(ranges.GetMarketRange());
}

void Position::SetLimits()
{
    if (!m_hasPosition)
        return;
    // State 0 means no limit is set: the "without" flag goes on and the field is filled with the
    // default amount.
    setIsWithoutLossLimit(m_position.getLimitSLState() == 0);
    setLossLimit(
        m_position.getLimitSLState() ? m_position.getLimitSLValue() : GetDefaultLimitValue(LossLimit));
    setIsWithoutProfitLimit(m_position.getLimitTPState() == 0);
    setProfitLimit(
        m_position.getLimitTPState() ? m_position.getLimitTPValue() : GetDefaultLimitValue(ProfitLimit));
}

double Position::GetDefaultLimitValue(LimitType)
{
    const CIdsObject* session = Session();
    // Both limit kinds start at 30 percent of the deposit: 1000 gives 300.
    return session ? 0.3 * session->GetUserDepo() : 0.0;
}

// The minimum grows with the combined lot, counted in minimal lots. An entered 20000 plus a lot of
// 10000, with a minimal lot of 10000 and a factor of 5, gives 3 * 5 = 15. Lots of opposite sign
// offset each other before the absolute value is taken.
double Position::GetMinimalLimit(long long lot) const
{
    const double amount = std::fabs(double(lotValue() + lot));
    double divisor = 1000;
    double factor = 0;
    if (m_instrument) {
        // A minimal lot of zero or less is replaced by 1 to keep the division valid.
        divisor = m_instrument->GetMinLot() > 0 ? double(m_instrument->GetMinLot()) : 1.0;
        factor = m_instrument->GetMinLimitPL();
    } else if (const CIdsObject* session = Session()) {
        factor = session->GetMinLimitPL();
    }
    return amount / divisor * factor;
}

double Position::GetMinimalLimitByType(LimitType type, double plValue) const
{
    double base = GetMinimalLimit(m_hasPosition ? m_position.getLot() : 0);
    if (!m_hasPosition)
        return base;
    // A limit on the side where the position already stands is counted from the current result.
    // With a base of 5 and a profit of 12.5, the profit minimum is 17.5 and the loss minimum stays
    // 5.
    if ((type == ProfitLimit && Common::double_ge(plValue, 0.0))
        || (type == LossLimit && Common::double_le(plValue, 0.0))) {
        base += std::fabs(plValue);
        // A third decimal in the result rounds the limit up by a cent.
        const double fraction = std::fabs(plValue - std::trunc(plValue));
        const long long thousandths = static_cast<long long>(1000 * Common::roundFloat(fraction, 3));
        if (thousandths % 10 != 0)
            base += 0.01;
    }
    return Common::RoundDouble(base, 2);
}

// Replaces the current loss limit with the default as well as setting the minimum, so an amount
// already entered is lost. UpdateProfitLimit does the same for profit.
void Position::UpdateLossLimit()
{
    setMinLossLimit(GetMinimalLimit(0));
    setLossLimit(GetDefaultLimitValue(LossLimit));
}

void Position::UpdateProfitLimit()
{
    setMinProfitLimit(GetMinimalLimit(0));
    setProfitLimit(GetDefaultLimitValue(ProfitLimit));
}

void Position::UpdatePositionInfo()
{
    if (!m_hasPosition)
        return;
    setLotValue(m_position.getLot());
    m_description->SetTotalCommission(m_position.GetTotalCommission());
}

void Position::UpdatePositionInstrumentInfo()
{
    if (!m_instrument)
        return;
    setPrecision(m_instrument->GetPrecision());
    QString first;
    QString second;
    m_instrument->GetFullTwoName(first, second);
    setSourceInstrumentName(second);
    setBaseInstrumentName(first);
}

void Position::SetInstrument(const instruments::Item* instrument)
{
    // Must precede ConnectInstrument, which overwrites m_connected, the record of what to
    // disconnect.
    DisconnectInstrument();
    TakePosition(nullptr);
    m_instrument = instrument;
    UpdatePositionInstrumentInfo();
    const CIdsObject* session = Session();
    CPositionNlf found;
    if (instrument && session && session->GetPosition(instrument->GetId(), found))
        TakePosition(&found);
    // Told before the lot is set: a changed lot can run Update(), which already writes results
    // into the description.
    m_description->SetPosition(GetPosition(), false);
    if (m_hasPosition) {
        setLotValue(m_position.getLot());
        m_description->SetTotalCommission(m_position.GetTotalCommission());
    } else {
        // For a new deal the minimums come from the entered lot alone. SetLimits below returns at
        // once in this case.
        setMinProfitLimit(GetMinimalLimit(0));
        setProfitLimit(GetDefaultLimitValue(ProfitLimit));
        setMinLossLimit(GetMinimalLimit(0));
        setLossLimit(GetDefaultLimitValue(LossLimit));
    }
    SetLimits();
    ConnectInstrument();
    // Uses the instrument's present quote, so the form need not wait for the next one. The signal
    // follows last, when the figures are in place.
    Update();
    emit positionInstrumentChanged();
}

void Position::ConnectInstrument()
{
    // The profit can depend on up to three instruments. Items and handlers are paired by index, so
    // both arrays must keep the same order.
    const instruments::Item* items[3]
        = { m_instrument, m_hasPosition ? m_position.getBaseInstrument() : nullptr,
              m_hasPosition ? m_position.getStasInstrument() : nullptr };
    void (Position::*handlers[3])(const coreCalcDpa&)
        = { &Position::QuoteChanged, &Position::BaseQuoteChanged, &Position::CrossQuoteChanged };
    for (int i = 0; i < 3; ++i) {
        // Remembers what was really connected, because m_position may be replaced before the
        // disconnect.
        m_connected[i] = items[i];
        if (items[i])
            connect(items[i], &instruments::Item::QuoteChanged, this, handlers[i]);
    }
}

void Position::DisconnectInstrument()
{
    for (QPointer<const instruments::Item>& item : m_connected) {
        // The QPointer is null when the instrument has been destroyed; Qt has then removed its
        // connections already.
        if (item)
            disconnect(item.data(), nullptr, this, nullptr);
        item.clear();
    }
}

void Position::Update()
{
    if (!m_instrument)
        return;
    QuoteChanged(m_instrument->GetQuote());
}

void Position::QuoteChanged(const coreCalcDpa& quote)
{
    // A deal goes out at the quote rounded to the instrument's digits (the deal's rate): the
    // figures the form shows are worked out at that price, so that the deal books them.
    const double price
        = m_instrument ? Common::RoundDouble(quote.close, m_instrument->GetPrecision()) : quote.close;
    // Stored before the calculation because the base and cross handlers reuse price() later.
    setPrice(price);
    UpdateInfoByPrice(price);
    UpdateInstrumentReadyState(quote);
}

void Position::BaseQuoteChanged(const coreCalcDpa&)
{
    // A base or cross quote changes the conversion of the profit but not the instrument's own
    // price, so the last price is used again.
    UpdateInfoByPrice(price());
}

void Position::CrossQuoteChanged(const coreCalcDpa&)
{
    UpdateInfoByPrice(price());
}

void Position::UpdateInstrumentReadyState(const coreCalcDpa& quote)
{
    setIsInstrumentReady(!isZero(quote.close));
}

void Position::UpdateInfoByPrice(double price)
{
    // Comes first because the position may have closed since the last quote; m_hasPosition then
    // turns false and the profit stays 0.
    RefreshPosition();
    double pl = 0;
    if (m_hasPosition && !isZero(price))
        m_position.CalculatProfitValue(price, pl);
    UpdatePlAndReturnCommission(Common::RoundDouble(pl, 2));
    // The minimums take the unrounded profit, since GetMinimalLimitByType looks at its third
    // decimal.
    setMinProfitLimit(GetMinimalLimitByType(ProfitLimit, pl));
    setMinLossLimit(GetMinimalLimitByType(LossLimit, pl));
    const double maxProfit = GetMaximalLimit(1, price);
    const double maxLoss = GetMaximalLimit(-1, price);
    // One signal serves both properties, so both values are stored before it is emitted.
    if (maxProfit != m_maxProfitLimit || maxLoss != m_maxLossLimit) {
        m_maxProfitLimit = maxProfit;
        m_maxLossLimit = maxLoss;
        emit maxLimitsChanged();
    }
}

double Position::GetMaximalLimit(int sign, double price) const
{
    const instruments::Item* item = m_instrument;
    if (!item || isZero(price))
        return kLimitInputTop;
    // The position the limits will sit on: the open one with the form's lot added, or the new one.
    const long long lot = (m_hasPosition ? m_position.getLot() : 0) + lotValue();
    // The entered lot closes the position exactly, leaving nothing for a limit to sit on.
    if (lot == 0)
        return kLimitInputTop;
    const int precision = item->GetPrecision();
    std::function<double(double)> priceFor;
    if (m_hasPosition) {
        CPositionNlf basis = m_position;
        // A reversal opens the rest at the price of the deal.
        if ((lot > 0) != (m_position.getLot() > 0)) {
            // The rate is kept as a whole number of price units: 1.2345 with 4 digits becomes
            // 12345.
            basis.setRate(price * std::pow(10.0, basis.getNumDigits()));
            basis.setSummVal(0);
        }
        basis.setZqIntLot(lot);
        priceFor = [basis, item](double amount) { return basis.CalculatPriceForAmmount(item, amount); };
    } else if (item->isCrossInstr()) {
        // Converted through the instrument of its cross quote, as a position of it would be.
        const CIdsObject* session = Session();
        const instruments::Item* base = session
            ? session->GetInstruments().getInstrumentForName(item->GetXQuote().toLatin1().constData(), false)
            : nullptr;
        double last = 0;
        // Without a usable conversion quote no order price can be worked out, so no tighter bound
        // is given.
        if (!base || !base->getLastValue(instruments::LastValueClose, last) || isZero(last))
            return kLimitInputTop;
        // A reversed instrument quotes the conversion the other way round, hence the reciprocal.
        const double c = base->IsReverce() ? 1 / last : last;
        const double m = double(lot);
        priceFor = [m, price, c](double amount) { return price + c * amount / m; };
    } else {
        const double m = double(lot);
        const bool reversed = item->IsReverce();
        // For a reversed instrument the profit is lot * price change: 1000 on a lot of 10000 moves
        // 1.5 to 1.6. Otherwise the profit is divided by the new price: 2500 on a lot of 10000 at
        // 150 gives 1500000 / 7500 = 200, and 10000 * 50 / 200 is 2500 again.
        priceFor = [m, price, reversed](
                       double amount) { return reversed ? price + amount / m : price * m / (m - amount); };
    }
    // One price unit, made slightly smaller so that a price exactly on the unit is not lost to
    // floating-point error.
    const double unit = std::pow(10.0, -precision) * (1 - 1e-9);
    const auto reachable = [&](long long cents) {
        const double at = priceFor(sign * double(cents) / 100);
        // When the amount equals the lot, the second formula divides by zero and gives infinity;
        // beyond that the price turns negative. Both count as unreachable.
        return std::isfinite(at) && at >= unit;
    };
    const long long top = static_cast<long long>(kLimitInputTop * 100);
    // Also sets up the search below, which needs its upper end to be unreachable.
    if (reachable(top))
        return kLimitInputTop;
    // The order price moves one way with the amount: the last cent whose price is reachable.
    long long low = 0;
    long long high = top;
    // The lower end stays reachable, or 0, and the upper end unreachable. For a reversed
    // instrument at 1.5 with 4 digits and a lot of 10000, the largest loss is 14999.00, where the
    // price is 0.0001; one cent more falls below the unit.
    while (high - low > 1) {
        const long long middle = low + (high - low) / 2;
        (reachable(middle) ? low : high) = middle;
    }
    return double(low) / 100;
}

void Position::UpdatePlAndReturnCommission(double plValue)
{
    m_description->SetPlValue(plValue);
    const double total = m_description->GetTotalCommission();
    // Must run before GetIsHaveReturnCommission is read, because it sets that flag. With a profit
    // of 50, a total of -3 and a payback of 3, the result is 50 with the flag and 47 without.
    const double payback = UpdateReturnComission(true, plValue);
    m_description->SetDealResult(
        m_description->GetIsHaveReturnCommission() ? plValue + total + payback : plValue + total);
}

double Position::UpdateReturnComission(bool usePl, double plValue)
{
    if (!m_hasPosition) {
        m_description->SetIsHaveReturnCommission(false);
        return 0;
    }
    const bool due = usePl ? m_position.isNeedCallBackComm(plValue) : m_position.isNeedCallBackComm();
    if (due && !isZero(m_position.getCommision())) {
        const CIdsObject* session = Session();
        m_description->SetIsHaveReturnCommission(session && session->HaveReturnComission());
        // Returned even if the session grants no return commission, so callers must check the flag
        // before adding it.
        return m_position.getCommision();
    }
    m_description->SetIsHaveReturnCommission(false);
    return 0;
}

void Position::OnLotValueChanged()
{
    // The limits depend on the entered lot, so they are worked out again at the current quote.
    Update();
}

void Position::OnPositionsUpdated()
{
    const CIdsObject* session = Session();
    if (m_instrument && session && session->getDataPos().isExistPosition(m_instrument->GetId())) {
        // The same position, with the list's current figures.
        CPositionNlf found;
        // Only a position the model already holds is refreshed. One that newly appears in the
        // instrument is not taken over here.
        if (session->GetPosition(m_instrument->GetId(), found) && m_hasPosition)
            m_position = found;
        return;
    }
    if (!m_hasPosition)
        return;
    // The position has left the list: the copy goes first, then the description lets go of its
    // pointer. The instrument stays selected.
    TakePosition(nullptr);
    m_description->SetPosition(nullptr, true);
}

QString Position::HightlightUSD(QString string)
{
    return Instruments::HightlightUSD(string);
}

QString Position::RoundLotValue(QString lotValue)
{
    // A size with a fraction stays as typed, for its field to refuse it: "2.5" is not 25.
    if (lotValue.contains(QLocale::system().decimalPoint()))
        return lotValue;
    const long long lot = ConversionModel::ToLongLong(lotValue);
    const long long rounded = MathRoundLotByStep(m_instrument, double(lot));
    // The sign is dropped, so a negative entry comes back as a positive size.
    return ConversionModel::ToSystemUngroupedString(rounded < 0 ? -rounded : rounded);
}

QString Position::GetReturnCommission(long long lotValue, QString dealDirection, double plValue)
{
    // The match is exact and case-sensitive; text other than BUY or SELL gives an empty string.
    const bool buy = dealDirection == QLatin1String("BUY");
    if (!(buy || dealDirection == QLatin1String("SELL")) || !m_hasPosition
        || !m_position.isNeedCallBackComm(plValue) || isZero(m_position.getCommision()))
        return QString();
    const double lot = std::fabs(double(lotValue));
    // The sign comes from the direction, not from the lot passed in. The amount is then scaled
    // down in two rounded steps: 250000 becomes 25, then 0.25, or -0.25 for a sale.
    double amount = buy ? lot : -lot;
    amount = Common::RoundDouble(Common::RoundDouble(amount / 10000, 6) / 100, 6);
    const int kind = getTypeWorkOperation(Session(), m_position.getInstrument(), amount);
    double payback = 0;
    // Closing or reversing returns the whole commission and a partial close its share: 4000 of a
    // lot of 10000 with a commission of 5 returns 2. Other kinds of deal return 0.
    if (kind == WorkClosesPosition || kind == WorkReversesPosition)
        payback = m_position.getCommision();
    else if (kind == WorkClosesPart && m_position.getLot() != 0)
        payback = Common::RoundDouble(
            std::fabs(double(lotValue) / double(m_position.getLot())) * m_position.getCommision(), 2);
    return ConversionModel::ToColoredString(Common::RoundDouble(payback, 2), 2, false);
}

} // namespace Model
