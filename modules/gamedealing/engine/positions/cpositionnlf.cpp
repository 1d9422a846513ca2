/*
 * Turns deal requests and wire records into positions, prices them from subscription quotes and
 * writes them out again. Rate is kept in points (price times ten to the power NumDigits) and
 * limits in hundredths. Up to three subscriptions are bound: the instrument itself and, where its
 * quote identifier leads to one, two conversion pairs. CalculatProfit stores the last price along
 * with Profit, and the closing methods later take ClosedRate from it. Without a current worker
 * nothing is bound and Profit stays as it was.
 */
#include "modules/gamedealing/engine/positions/cpositionnlf.h"

#include "common/settings/csettings.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/datetext.h"
#include "modules/gamedealing/engine/dealingnumbers.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

#include <cmath>
#include <cstdlib>

using ArenaDealing::IsZero;

namespace {

subs::CListSubscruber* Subscriptions()
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    return worker ? &worker->Subscriptions() : nullptr;
}

// A limit amount as the record keeps it: the flag, and the amount x 100 (0 stays 0).
void PutLimit(double amount, uint8_t& flag, int64_t& value)
{
    flag = ArenaDealing::LimitFlag(amount);
    value = IsZero(amount) ? 0 : ArenaDealing::RoundToInt(amount * 100.0);
}

} // namespace

CPositionNlf::CPositionNlf()
{
    // With a worker present its list must hold an item for id 0, the default InstrId, or
    // construction throws.
    DateLastChange = ArenaDealing::Now();
    ConnectPosInstrumrnt();
}

// The limits are copied unscaled, unlike in the other constructors, because this record already
// counts in the position's own units; FillPositionInst returns them the same way.
CPositionNlf::CPositionNlf(const idsInstantExec& request, int digits)
{
    InstrId = request.instrumentId;
    Lot = request.lot;
    Rate = request.rate;
    NumDigits = uint8_t(digits);
    IsSetTP = request.takeProfitSet;
    LimitTP = request.takeProfit;
    IsSetSL = request.stopLossSet;
    LimitSL = request.stopLoss;
    DateLastChange = ArenaDealing::Now();
    // An unknown instrument leaves the pointer null here instead of throwing. The conversion pairs
    // are bound only by a later copy assignment or ConnectPosInstrumrnt call.
    if (subs::CListSubscruber* list = Subscriptions())
        Instrument = list->getSubsForId(InstrId);
    RecalcSumVal();
}

CPositionNlf::CPositionNlf(const PositionMDAddEx& request)
{
    // The assignment below does not touch this date.
    DateLastChange = ArenaDealing::Now();
    *this = request;
}

CPositionNlf& CPositionNlf::operator=(const PositionMDAddEx& request)
{
    InstrId = request.instrumentId;
    // Must be known before RecalcSumVal, which divides by its power of ten.
    NumDigits = uint8_t(ArenaDealing::Precision(InstrId, 0));
    // The record holds the lot as a float in units of 10000, so 0.5 becomes 5000. Half a unit is
    // added away from zero so that float error does not cost a unit and both signs round alike.
    const float lot = request.lot * 10000.0f;
    Lot = ArenaDealing::ToInt64(lot < 0 ? lot - 0.5f : lot + 0.5f);
    Rate = double(request.rate);
    PutLimit(request.takeProfit, IsSetTP, LimitTP);
    PutLimit(request.stopLoss, IsSetSL, LimitSL);
    Comission = request.commission;
    ClosedDate = request.date;
    SubCode = request.subCode;
    RecalcSumVal();
    ConnectPosInstrumrnt();
    return *this;
}

// Price arrives as a real price and becomes points through the instrument's precision: 1.2345 with
// 4 digits gives 12345. Without a subscription Rate and NumDigits stay 0, and so does SumVal. The
// instrument id has to fit into one byte.
CPositionNlf::CPositionNlf(const XmlMakeDealQuoteRequest& request)
{
    InstrId = uint8_t(request.InstrumentId);
    Lot = request.Lot;
    if (request.LimitTP > 0) {
        IsSetTP = request.IsSetTP ? 1 : 0;
        LimitTP = ArenaDealing::RoundToInt(request.LimitTP * 100.0);
    }
    if (request.LimitSL > 0) {
        IsSetSL = request.IsSetSL ? 1 : 0;
        LimitSL = ArenaDealing::RoundToInt(request.LimitSL * 100.0);
    }
    Comission = request.Commission;
    DateLastChange = ArenaDealing::Now();
    SubCode = uint8_t(request.SubCode);
    if (subs::CListSubscruber* list = Subscriptions()) {
        Instrument = list->getSubsForId(InstrId);
        if (Instrument) {
            NumDigits = uint8_t(Instrument->getPrecis());
            Rate = request.Price * std::pow(10.0, NumDigits);
        }
    }
    RecalcSumVal();
}

// The fields are already overwritten when binding throws, so a failed assignment does not restore
// the old position. Self-assignment skips the copy but still refreshes SumVal and the bindings.
CPositionNlf& CPositionNlf::operator=(const CPositionNlf& other)
{
    if (this != &other) {
        Instrument = other.Instrument;
        BaseInstrument = other.BaseInstrument;
        StasInstrument = other.StasInstrument;
        InstrId = other.InstrId;
        Lot = other.Lot;
        Rate = other.Rate;
        NumDigits = other.NumDigits;
        IsSetTP = other.IsSetTP;
        LimitTP = other.LimitTP;
        IsSetSL = other.IsSetSL;
        LimitSL = other.LimitSL;
        HitTP = other.HitTP;
        HitSL = other.HitSL;
        Comission = other.Comission;
        ClosedId = other.ClosedId;
        ClosedRate = other.ClosedRate;
        ClosedPL = other.ClosedPL;
        ClosedDate = other.ClosedDate;
        FixedPL = other.FixedPL;
        SumVal = other.SumVal;
        DateLastChange = other.DateLastChange;
        RateBaseVal = other.RateBaseVal;
        Profit = other.Profit;
        SumComiss = other.SumComiss;
        SumSwapComis = other.SumSwapComis;
        LastPrice = other.LastPrice;
        SubCode = other.SubCode;
    }
    RecalcSumVal();
    ConnectPosInstrumrnt();
    return *this;
}

void CPositionNlf::RecalcSumVal()
{
    // Opposite in sign to the lot: 10000 bought at 12000 points with 4 digits gives -1.2 * 10000 *
    // 10000 = -120000000, and the same lot sold gives the positive amount.
    SumVal = ArenaDealing::ToInt64(-Rate * 10000.0 * double(Lot) / std::pow(10.0, NumDigits));
}

// Only sets pointers and never clears them, so a conversion pair that is not found leaves the
// earlier pointer in place. The second pair is looked up only after the first was found.
void CPositionNlf::ConnectPosInstrumrnt()
{
    subs::CListSubscruber* list = Subscriptions();
    if (!list)
        return;
    subs::CSubscriberItem* item = list->getSubsForId(InstrId);
    if (!item)
        throw IdsException("Instrument not found in <CListPositionNlf::ConnectPosInstrumrnt>");
    Instrument = item;
    if (item->getXQuote().isEmpty())
        return;
    if (subs::CSubscriberItem* base = list->GetInstrumentForIdentifier(item->getXQuote())) {
        BaseInstrument = base;
        QString first;
        QString second;
        item->GetFullTwoName(first, second);
        if (subs::CSubscriberItem* stas = list->GetInstrumentForIdentifier(first))
            StasInstrument = stas;
    }
}

CPositionNlf::operator ntPositionConfirmComm() const
{
    ntPositionConfirmComm out;
    FillPositionConfirmComm(out);
    return out;
}

// Unlike the list's own confirmation, this one reports limits whatever their flags say, and adds
// the result and the returned commission.
void CPositionNlf::FillPositionConfirmComm(ntPositionConfirmComm& out) const
{
    out = ntPositionConfirmComm();
    out.instrumentId = InstrId;
    out.lot = Lot;
    out.rate = Rate;
    out.takeProfit = double(LimitTP) / 100.0;
    out.stopLoss = double(LimitSL) / 100.0;
    out.commission = Comission;
    out.date = ClosedDate;
    out.result = Profit;
    // The same rule as Payback in the position list; the two have to change together.
    const bool payback = (IsZero(Profit) && IsZero(FixedPL)) || !(Profit > FixedPL);
    out.returnedCommission = !IsZero(Comission) && payback ? Comission : 0.0;
}

void CPositionNlf::FillPositionInst(idsInstantConfirm& out) const
{
    out.instrumentId = InstrId;
    out.lot = Lot;
    out.rate = ArenaDealing::ToInt32(Rate);
    out.takeProfitSet = IsSetTP;
    out.takeProfit = LimitTP;
    out.stopLossSet = IsSetSL;
    out.stopLoss = LimitSL;
    out.commission = Comission;
    out.specialCommission = 0;
    out.date = DateLastChange;
    out.returnedCommission = Comission;
    out.result = Profit;
    out.sumValue = SumVal;
}

// Writes the stored units as they are: Price in points and limits in hundredths, so a limit of
// 12.34 appears as 1234.
void CPositionNlf::FillPositionListXml(Common::CSettings& node) const
{
    node.SetAttribute<unsigned char>("InstrId", InstrId);
    node.SetAttribute<long long>("Lot", Lot);
    node.SetAttribute<double>("Price", Rate);
    node.SetAttribute<unsigned char>("NumDigits", NumDigits);
    node.SetAttribute<long long>("LimitTP", LimitTP);
    node.SetAttribute<long long>("LimitSL", LimitSL);
    node.SetAttribute<unsigned char>("HitTP", HitTP);
    node.SetAttribute<unsigned char>("HitSL", HitSL);
    node.SetAttribute<double>("Comission", Comission);
    node.SetAttribute<int>("ClosedId", ClosedId);
    node.SetAttribute<double>("ClosedRate", ClosedRate);
    node.SetAttribute<double>("ClosedPL", ClosedPL);
    node.SetAttribute("ClosedDate", ArenaDealing::DateText(ClosedDate));
    node.SetAttribute<double>("FixedPL", FixedPL);
    node.SetAttribute<long long>("SumVal", SumVal);
    node.SetAttribute("DateLastChange", ArenaDealing::DateText(DateLastChange));
    node.SetAttribute<double>("SumComiss", SumComiss);
    node.SetAttribute<double>("SumSwapComis", SumSwapComis);
    node.SetAttribute<double>("RateBaseVal", RateBaseVal);
}

void CPositionNlf::FillOrderConfirmation(Common::CSettings& node) const
{
    node.SetAttribute<unsigned char>("InstrumentId", InstrId);
    node.SetAttribute<long long>("Lot", Lot);
    // Here limits are written as amounts, 12.34 and not 1234.
    node.SetAttribute<double>("LimitTP", double(LimitTP) / 100.0);
    node.SetAttribute<double>("LimitSL", double(LimitSL) / 100.0);
    node.SetAttribute<double>("Commission", Comission);
    node.SetAttribute("OperationDate", ArenaDealing::DateText(ClosedDate));
}

bool CPositionNlf::IsAffectedBy(const subs::CSubscriberItem* item) const
{
    // The null test matters: an unset conversion pair is null as well and would otherwise match.
    return item && (item == Instrument || item == BaseInstrument || item == StasInstrument);
}

// Multiplies the move in points by the value of a point. A lot of 10000 opened at 12000 points,
// with divider 10000 and precision 4, has moved 100 points at price 1.21; a point is worth 1, so a
// reverse instrument without a conversion pair yields 100.00. If no subscription is bound or the
// pair's quote is not ready, `profit` keeps its value.
void CPositionNlf::CalculatProfitValue(double price, double& profit, int) const
{
    if (!Instrument)
        return;
    const double divider = Instrument->getDevider();
    const double open = Rate / divider;
    double d = Common::RoundDouble(divider * (price - open), 1);
    // A sold position gains when the price falls.
    if (Lot < 0)
        d = -d;
    double q = std::fabs(double(Lot)) * std::pow(10.0, -Instrument->getPrecis());
    if (BaseInstrument) {
        const subs::CSubscriberItem::Quote base = BaseInstrument->GetQuote();
        if (!base.ready)
            return;
        // The direction of the pair decides between multiplying and dividing by its last close.
        q = BaseInstrument->getReverse() ? q * base.bar.close : q / base.bar.close;
    } else if (!Instrument->getReverse()) {
        // Without a pair, the price itself converts the point value: a lot of 10000 with precision
        // 2 has points worth 100, which at 125.00 becomes 0.80.
        q = q / price;
    }
    profit = Common::RoundDouble(q * d, 2);
}

void CPositionNlf::CalculatProfit(bool& changed)
{
    changed = false;
    if (!Instrument)
        return;
    const subs::CSubscriberItem::Quote quote = Instrument->GetQuote();
    // Without a ready quote both LastPrice and Profit keep their earlier values.
    if (!quote.ready)
        return;
    LastPrice = quote.bar.close;
    CalculatProfitValue(LastPrice, Profit, 0);
}

int CPositionNlf::GetLastCalcValueToInt() const
{
    // No price has been seen yet, so the opening rate stands in.
    if (IsZero(LastPrice))
        return ArenaDealing::ToInt32(Rate);
    const int digits = ArenaDealing::Precision(InstrId, NumDigits);
    // Rounded before the conversion, because a product such as 1.2345 * 10000 may fall just short
    // of 12345.
    return ArenaDealing::ToInt32(Common::RoundDouble(LastPrice * std::pow(10.0, digits), 0));
}

// Needs a current worker: the non-zero id it hands out is what makes IsOpen false. ClosedRate
// comes from the last price used in valuation, not from a fresh quote.
void CPositionNlf::Close(double closedPL)
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    ClosedId = worker ? worker->NextCloseId() : 0;
    ClosedDate = ArenaDealing::Now();
    ClosedRate = GetLastCalcValueToInt();
    ClosedPL = closedPL;
}

void CPositionNlf::SetDeadPositionForLimitProfit()
{
    HitTP = 1;
    HitSL = 0;
    // The caller has already set Profit to the limit amount, which becomes ClosedPL here.
    Close(Profit);
}

void CPositionNlf::SetDeadPositionForLimitLoss()
{
    HitTP = 0;
    HitSL = 1;
    Close(Profit);
}

void CPositionNlf::SetDeadPositionFormMrginCall(double amount)
{
    // Neither limit was hit. Profit is left alone, so it may differ from ClosedPL when the loss
    // was capped.
    HitTP = 0;
    HitSL = 0;
    Close(Common::RoundDouble(amount, 2));
}
