/*
 * Works out which lots may be traded, fills in the deal properties and hands them to the instant
 * or quote client. Changes of quote, deposit, user info, price, entered lot or direction lead to
 * UpdateMinMaxLotValues, which stores the range in m_minimal and m_maximal; a new deal outside
 * that range is refused. Lots are whole numbers whose sign gives the direction, negative for a
 * sell, so sizes are compared by magnitude. The remaining methods turn an existing position and a
 * planned deal into texts for the result.
 */
#include "modules/dealing/frontend/deal/forms/basemakingdealform.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/dealcommissionmodel.h"
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"

#include "gui/quick/qmltypes.h"
#include <QQmlContext>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Gui {

namespace {

constexpr int kSoundDealStarts = 3;

// The sub-codes of the rejects that answer a deal of these forms.
constexpr int kOwnRejects[] = { 14, 15, 142, 143, 144, 146, 174, 175, 176 };

// The position read is thrown away; only whether one exists matters. Without a session or an
// instrument the answer is no.
bool HasPosition(const CIdsObject* session, const instruments::Item* item)
{
    CPositionNlf position;
    return session && item && session->GetPosition(item->GetId(), position);
}

long long Magnitude(long long lot)
{
    return lot < 0 ? -lot : lot;
}

// Casting a double that does not fit is undefined in C++, so the range is checked first. The
// negated test also catches NaN. 1500.9 gives 1500, plus infinity the largest long long, NaN and
// minus infinity 0.
long long TruncatedLot(double lot)
{
    if (!(lot > double(std::numeric_limits<long long>::min())
            && lot < double(std::numeric_limits<long long>::max())))
        return lot > 0 ? std::numeric_limits<long long>::max() : 0;
    return (long long)std::trunc(lot);
}

} // namespace

BaseMakingDealForm::BaseMakingDealForm(CIdsObject* session, ExInstantClient* instant,
    ExQuoteRequestClient* quote, Model::Position* positionModel)
    : BaseDealForm(session, instant, quote, positionModel)
    , m_commission(new Model::DealCommissionModel(this))
{
    QmlTypes::RegisterUncreatable<BaseMakingDealForm>(
        "ZqComponent", 1, 0, "FormDeal", QStringLiteral("Object of class 'FormDeal' can not be created."));
    Context()->setContextProperty(QStringLiteral("dealCommissionModel"), m_commission);
    if (session) {
        connect(session, &CIdsObject::ChangeIdsQuote, this, &BaseMakingDealForm::OnChangeIdsQuote);
        // UpdateMinMaxLotValues is also a signal with two arguments; qOverload<> picks the version
        // without any.
        connect(session, &CIdsObject::DepositChanged, this,
            qOverload<>(&BaseMakingDealForm::UpdateMinMaxLotValues));
        connect(session, &CIdsObject::UserInfoChanged, this,
            qOverload<>(&BaseMakingDealForm::UpdateMinMaxLotValues));
    }
    if (positionModel) {
        connect(positionModel, &Model::PositionModelProperties::priceChanged, this,
            qOverload<>(&BaseMakingDealForm::UpdateMinMaxLotValues));
        connect(positionModel, &Model::PositionModelProperties::lotValueChanged, this,
            qOverload<>(&BaseMakingDealForm::UpdateMinMaxLotValues));
    }
    connect(
        this, &BaseMakingDealForm::dealDirectionChanged, this, &BaseMakingDealForm::OnDealDirectionChanged);
    // Run once by hand, so that the range is filled in before the first signal comes.
    OnDealDirectionChanged();
}

QString BaseMakingDealForm::Text(const char* key)
{
    // The key is a text id that the module's translation turns into the visible words.
    return GetModule()->tr(key);
}

// The form's enum and the common one are mapped by name, so their numbers need not agree. Any
// other value becomes unknown.
DealDirections BaseMakingDealForm::ConvertToCommonDealDirection(int direction)
{
    return direction == Buy ? DealBuy : direction == Sell ? DealSell : DealUnknown;
}

BaseMakingDealForm::DealDirection BaseMakingDealForm::ConvertFromCommonDealDirection(int direction)
{
    return direction == DealBuy ? Buy : direction == DealSell ? Sell : Unknown;
}

void BaseMakingDealForm::setDealDirection(DealDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    emit dealDirectionChanged();
}

void BaseMakingDealForm::setMinimalLotValue(long long value)
{
    if (value == m_minimal)
        return;
    m_minimal = value;
    emit minimalLotValueChanged();
}

void BaseMakingDealForm::setMaximalLotValue(long long value)
{
    if (value == m_maximal)
        return;
    m_maximal = value;
    emit maximalLotValueChanged();
}

const instruments::Item* BaseMakingDealForm::GetCurrentInstrument() const
{
    return GetPositionModel() ? GetPositionModel()->GetCurrentInstrument() : nullptr;
}

int BaseMakingDealForm::GetInitialDealDirection() const
{
    return GetPositionModel() ? ConvertFromCommonDealDirection(GetPositionModel()->GetInitialDealDirection())
                              : Unknown;
}

double BaseMakingDealForm::GetBasePrice() const
{
    const instruments::Item* item = GetCurrentInstrument();
    // The fallback is 1.0 and not 0, so multiplying or dividing by it leaves a value as it is.
    if (!item || !Session())
        return 1.0;
    return Session()->GetBasePriceByIdInstrument(item->GetId(), instruments::LastValueData(0));
}

const IdsModule::LotInfoDeliverer* BaseMakingDealForm::GetLotInfoDeliverer() const
{
    return GetCurrentInstrument();
}

// With an open position a deal may be as small as one step. With a minimum of 10000 and a step of
// 1000 the result is 1000 if a position exists, otherwise 10000.
long long BaseMakingDealForm::GetMinLotValue() const
{
    const instruments::Item* item = GetCurrentInstrument();
    if (!item)
        return 0;
    return HasPosition(Session(), item) ? item->GetStepLot() : item->GetMinLot();
}

// Cut to a whole number but not rounded to the lot step, unlike the stored m_maximal.
long long BaseMakingDealForm::GetMaxLotValue() const
{
    return TruncatedLot(GetMaxDealLotForAvailableMargin());
}

// The lot may carry a sign, so MaxLotInfo takes its absolute value for the limits. 0 means there
// is no position.
long long BaseMakingDealForm::GetInitialLot() const
{
    const Model::Position* model = GetPositionModel();
    return model && model->GetPosition() ? model->GetPosition()->getLot() : 0;
}

// Raises the entered size to at least one step, then adds the sign. An entry of 250 with a step of
// 1000 gives -1000 for a sell and 1000 for a buy or while no direction is chosen.
long long BaseMakingDealForm::GetWorkLotValue() const
{
    const instruments::Item* item = GetCurrentInstrument();
    const long long step = item ? item->GetStepLot() : 0;
    const long long entered = GetPositionModel() ? Magnitude(GetPositionModel()->lotValue()) : 0;
    const long long lot = std::max(entered, step);
    return m_direction == Sell ? -lot : lot;
}

// The same signed lot in millions: -250000 becomes -0.25.
double BaseMakingDealForm::GetWorkLot() const
{
    return double(GetWorkLotValue()) / 1000000.0;
}

double BaseMakingDealForm::GetMaxDealLotForAvailableMargin() const
{
    if (!Session())
        return 0;
    const double free = Session()->GetMaxFreeAmmountProf();
    const instruments::Item* item = GetCurrentInstrument();
    // With no instrument, or with an open position and no direction chosen, the limits of
    // GetMaxLot are not applied and the session's free amount is returned as it is.
    if (!item || (m_direction == Unknown && HasPosition(Session(), item)))
        return free;
    // Before the instrument's first quote no lot can be traded.
    double close = 0;
    const double margin = Session()->GetMaxDealLotForAvailableMargin(item);
    // Only the presence of a close value counts, not the value. The 0 returned here makes the
    // upper bound 0, so the start methods refuse any positive lot.
    if (!item->getLastValue(instruments::LastValueClose, close) || !std::isfinite(margin))
        return 0;
    return GetMaxLot(margin);
}

// Gathers the inputs of GetMaxLot in one place. Without an instrument the info stays as
// constructed, so callers have to check for one first.
BaseMakingDealForm::MaxLotCalculationInfo BaseMakingDealForm::MaxLotInfo(double maxLotForMargin) const
{
    MaxLotCalculationInfo info;
    const instruments::Item* item = GetCurrentInstrument();
    if (!item)
        return info;
    info.maxLotForAvailableMargin = maxLotForMargin;
    info.maxLotPerDeal = double(item->GetMaxLotDeal());
    info.maxLot = double(item->GetMaxLot());
    info.initialLot = double(GetInitialLot());
    // Without a commission the deposit sets no bound.
    const double commission = item->GetCommission();
    // A deposit of 500 with a commission of 0.002 per unit allows 250000. Infinity never wins in
    // std::min, which leaves the other limits to decide.
    info.depositPerCommission = commission > 0 && Session() ? Session()->GetUserDepo() / commission
                                                            : std::numeric_limits<double>::infinity();
    info.absoluteInitialLot = std::fabs(info.initialLot);
    info.initialDealDirection
        = GetPositionModel() ? GetPositionModel()->GetInitialDealDirection() : DealUnknown;
    info.dealDirection = ConvertToCommonDealDirection(m_direction);
    return info;
}

double BaseMakingDealForm::GetMaxLot(double maxLotForMargin) const
{
    if (!GetCurrentInstrument())
        return 0;
    return GetMaxLot(MaxLotInfo(maxLotForMargin));
}

// For a new or growing position the total limit leaves maxLot - a. With a = 300, a total limit of
// 1000, 500 per deal, 900 by margin and no commission, the result is min(700, 500, 900) = 500. It
// turns negative if the position already exceeds maxLot.
double BaseMakingDealForm::GetMaxLot(const MaxLotCalculationInfo& info) const
{
    const double a = info.absoluteInitialLot;
    if (info.initialDealDirection == DealUnknown || info.initialDealDirection == info.dealDirection)
        return std::min({ info.depositPerCommission, info.maxLot - a, info.maxLotPerDeal,
            info.maxLotForAvailableMargin });
    // An opposite deal closes the position first, so the deposit and margin limits rise by 2 * a.
    // In this mode the closing part is also added to the limit per deal: a = 300, 500 per deal and
    // a margin for 200 give min(800, 800) = 800.
    if (Session() && Session()->IsServerSupportXagXau())
        return std::min({ info.depositPerCommission + 2 * a, a + info.maxLotPerDeal,
            info.maxLotForAvailableMargin + 2 * a });
    // Here the limit per deal covers the closing part as well, so the same figures give min(500,
    // 800) = 500.
    return std::min(
        { info.depositPerCommission + 2 * a, info.maxLotPerDeal, info.maxLotForAvailableMargin + 2 * a });
}

// The upper bound is applied last and wins over the minimum: a default of 500 with a minimum of
// 1000 becomes 1000, but 0 if nothing can be traded now.
long long BaseMakingDealForm::CorrectDefaultLotValue(long long lot) const
{
    const instruments::Item* item = GetCurrentInstrument();
    if (!item)
        return lot;
    lot = std::max<long long>(lot, item->GetMinLot());
    return std::min(lot, RoundLotByStep(item, TruncatedLot(GetMaxDealLotForAvailableMargin())));
}

void BaseMakingDealForm::FillLimitData(idsLimit& limit, bool withoutLimit, double value)
{
    if (withoutLimit) {
        limit.isSet = 0;
        limit.amount = 0;
        return;
    }
    limit.isSet = 1;
    // The amount is kept in hundredths. Rounding has to come before the cut: 0.29 * 100 is
    // slightly below 29 in floating point and would otherwise end up as 28.
    limit.amount = (long long)std::trunc(std::round(value * 100.0));
}

// Without a position model both limits are marked as not set.
void BaseMakingDealForm::GetLimitDataDigit(idsLimit& profit, idsLimit& loss) const
{
    const Model::Position* model = GetPositionModel();
    FillLimitData(profit, !model || model->isWithoutProfitLimit(), model ? model->profitLimit() : 0);
    FillLimitData(loss, !model || model->isWithoutLossLimit(), model ? model->lossLimit() : 0);
}

// -1 takes the place of a range when there is no model or the deal is at the actual price.
// StartInstantProcess narrows the result to short, so a range has to fit 16 bits.
int BaseMakingDealForm::GetMarketRangeWindow() const
{
    const Model::Position* model = GetPositionModel();
    if (!model || model->isActualPrice())
        return -1;
    return model->marketRange();
}

// Depends on the signed work lot, so direction and entered lot must be final before this is
// called.
int BaseMakingDealForm::GetOperationType(const instruments::Item* instrument) const
{
    return getTypeWorkOperation(Session(), instrument, GetWorkLot());
}

void BaseMakingDealForm::SetOperationType(const instruments::Item* instrument)
{
    DealData().SetFromExternOperationType(GetOperationType(instrument));
}

// The setters signal only a real change, while the signal with two arguments goes out on each run.
// The stored bounds are the ones the start methods check.
void BaseMakingDealForm::UpdateMinMaxLotValues()
{
    const instruments::Item* item = GetCurrentInstrument();
    const long long minimal = RoundLotByStep(item, GetMinLotValue());
    const long long maximal = RoundLotByStep(item, TruncatedLot(GetMaxDealLotForAvailableMargin()));
    setMinimalLotValue(minimal);
    setMaximalLotValue(maximal);
    emit UpdateMinMaxLotValues(minimal, maximal);
}

// The instrument is not looked at: a quote for any of them recalculates the range.
void BaseMakingDealForm::OnChangeIdsQuote(const instruments::Item*)
{
    UpdateMinMaxLotValues();
}

void BaseMakingDealForm::OnDealDirectionChanged()
{
    // The preset lots are taken from this form's current state, so they are refreshed when the
    // direction changes.
    if (m_lotQuickSelection)
        for (int percent : { 10, 20, 30 })
            m_lotQuickSelection->ChangeItem(percent, GetLotValueByPercent(this, percent));
    UpdateMinMaxLotValues();
}

// The empty override keeps the base class from refreshing the position model here. The lot range
// follows the session's UserInfoChanged instead.
void BaseMakingDealForm::OnUserInfoWasUpdated() { }

void BaseMakingDealForm::UpdateCommissionOnPriceReceived() { }

bool BaseMakingDealForm::IsRejectOnFormAction(int subCode) const
{
    // For a sub-code outside the list, such as 145, OnServerReject returns early and the deal goes
    // on waiting.
    return std::find(std::begin(kOwnRejects), std::end(kOwnRejects), subCode) != std::end(kOwnRejects);
}

bool BaseMakingDealForm::StartInstantProcess()
{
    const instruments::Item* item = GetCurrentInstrument();
    if (!item || !InstantClient())
        return false;
    // Accepting a requote keeps the instrument, the process id and the offered rate already in
    // DealData(). UpdateRate() would replace the price the user has just agreed to.
    const bool requote = status() == Requote;
    if (!requote) {
        // An empty lot range (before the first quote, no margin) sends nothing.
        const long long lot = Magnitude(GetWorkLotValue());
        if (lot < m_minimal || lot > m_maximal)
            return false;
        DealData().SetInstrument(item);
        // A fresh id for each new deal lets the confirm and reject handlers tell it from earlier
        // ones.
        DealData().SetProcessId(Session()->GetNextProcessId());
        DealData().UpdateRate();
    }
    if (!DealData().CanStartDeal())
        return false;
    // Writes back the lot really sent, raised to the step and signed. Reading it again is stable,
    // since GetWorkLotValue takes the magnitude first. The model cannot be null here, because the
    // instrument came from it.
    GetPositionModel()->setLotValue(GetWorkLotValue());
    m_operation = GetOperationType(item);
    DealData().SetLot(GetWorkLotValue());
    SetOperationType(item);
    DealData().SetRange(short(GetMarketRangeWindow()));
    idsLimit profit {};
    idsLimit loss {};
    GetLimitDataDigit(profit, loss);
    DealData().SetProfitLimit(profit);
    DealData().SetLossLimit(loss);
    // On failure the status stays as it was, Wait or Requote, so the user can try again.
    if (!InstantClient()->MakeDeal(DealData(), WORK_DEAL_OPEARTION(m_operation), false, requote))
        return false;
    // If MakeDealStarted has already set Process during the call, this changes nothing.
    setStatus(Process);
    Session()->playSound(kSoundDealStarts);
    return true;
}

bool BaseMakingDealForm::StartQuoteRequestProcess()
{
    const instruments::Item* item = GetCurrentInstrument();
    if (!item || !QuoteClient())
        return false;
    // Second press: the user accepts the quoted price. Instrument, process id, lot and limits stay
    // as sent with the request; only the operation type and the rate are set again.
    if (status() == ProcessGetPrice) {
        m_operation = GetOperationType(item);
        DealData().SetFromExternOperationType(m_operation);
        DealData().SetRate(int(GetPrice().GetIntegrallyMid()));
        if (!QuoteClient()->FinishDeal(DealData(), WORK_DEAL_OPEARTION(m_operation)))
            return false;
        setStatus(ProcessAfterRequest);
        Session()->playSound(kSoundDealStarts);
        return true;
    }
    // A request is already under way, so another press must not start a second one.
    if (status() != Wait)
        return false;
    const long long lot = Magnitude(GetWorkLotValue());
    if (lot < m_minimal || lot > m_maximal)
        return false;
    GetPositionModel()->setLotValue(GetWorkLotValue());
    // No rate is set in this phase; OnQuoteRequestPriceReceived supplies it from the server's
    // price.
    DealData().SetInstrument(item);
    DealData().SetProcessId(Session()->GetNextProcessId());
    m_operation = GetOperationType(item);
    DealData().SetFromExternOperationType(m_operation);
    DealData().SetLot(GetWorkLotValue());
    idsLimit profit {};
    idsLimit loss {};
    GetLimitDataDigit(profit, loss);
    DealData().SetProfitLimit(profit);
    DealData().SetLossLimit(loss);
    if (!QuoteClient()->StartDeal(DealData(), WORK_DEAL_OPEARTION(m_operation)))
        return false;
    setStatus(Process);
    Session()->playSound(kSoundDealStarts);
    return true;
}

void BaseMakingDealForm::UpdateCommissionPerThousandLabel()
{
    if (!m_commission)
        return;
    const int kind = GetOperationType(GetCurrentInstrument());
    // The commission is shown only for deals that open new volume, not for those that merely
    // reduce or close a position.
    const bool show = kind == WorkDealIncrease || kind == WorkDealReversal || kind == WorkDealNewPosition;
    m_commission->SetCommissionInfo(show,
        IdsModule::InstrumentFormHelper::Create(GetCurrentInstrument())->GetBaseMakingDealFormCommission());
}

int BaseMakingDealForm::GetResultDealType(
    DealDirections existing, DealDirections deal, long long lot, long long newLot)
{
    if (existing == DealUnknown || deal == DealUnknown)
        return ResultNone;
    if (existing == deal)
        return ResultIncrease;
    // Against an existing lot of 1000, an opposite deal of 1500 is a reversal, 1000 closes the
    // position and 400 decreases it.
    const long long a = Magnitude(lot);
    const long long b = Magnitude(newLot);
    return b > a ? ResultReversal : b == a ? ResultClose : ResultDecrease;
}

int BaseMakingDealForm::GetResultDealType(
    const QString& existing, const QString& deal, long long lot, long long newLot)
{
    const auto unknown
        = [](const QString& name) { return name.isEmpty() || name == QLatin1String("UNKNOWN"); };
    if (unknown(existing) || unknown(deal))
        return ResultNone;
    if (existing == deal)
        return ResultIncrease;
    // Two known but different names mean opposite directions. Which is which does not matter for
    // the result, so a fixed opposite pair leads straight to the comparison of sizes.
    return GetResultDealType(DealBuy, DealSell, lot, newLot);
}

QString BaseMakingDealForm::GetResultDealHint(
    DealDirections existing, DealDirections deal, long long lot, long long newLot) const
{
    // With fixed profit and loss the increase, decrease and reversal hints have their own texts;
    // the close hint is the same in both modes.
    const bool fixed = Session() && Session()->IsUseFixPL();
    switch (GetResultDealType(existing, deal, lot, newLot)) {
    case ResultClose:
        return Text("id1431");
    case ResultIncrease:
        return Text(fixed ? "id1435" : "id1432");
    case ResultDecrease:
        return Text(fixed ? "id1436" : "id1433");
    case ResultReversal:
        return Text(fixed ? "id1437" : "id1434");
    default:
        return QString();
    }
}

// Describes the position left after the deal. A buy of 1000 met by a sell of 1500 leaves a sell of
// 500; met by a sell of 400 it leaves a buy of 600.
QString BaseMakingDealForm::GetResultDealDescription(
    DealDirections existing, DealDirections deal, long long lot, long long newLot) const
{
    const instruments::Item* item = GetCurrentInstrument();
    if (!item || deal == DealUnknown)
        return QString();
    long long amount = Magnitude(newLot);
    DealDirections direction = deal;
    if (existing == deal) {
        amount = Magnitude(lot) + Magnitude(newLot);
    } else if (existing != DealUnknown) {
        const long long rest = Magnitude(newLot) - Magnitude(lot);
        // Equal sizes leave nothing to describe, so a fixed text replaces direction and amount.
        if (rest == 0)
            return Text("id0969");
        amount = Magnitude(rest);
        direction = rest > 0 ? deal : existing;
    }
    return Text(direction == DealSell ? "id0963" : "id0962") + QLatin1Char(' ')
        + Model::ConversionModel::ToString(amount) + QLatin1Char(' ') + item->GetAlias();
}

QString BaseMakingDealForm::GetDealButtonTitle(
    DealDirections existing, DealDirections deal, long long lot, long long) const
{
    QString title = Text(deal == DealBuy ? "id0962" : "id0963");
    // The extra word appears only when the deal adds to a position that really has a lot.
    if (deal != DealUnknown && deal == existing && lot != 0)
        title += QLatin1Char(' ') + Text("id0964");
    // The amount comes from the position model, not from the last argument, which is ignored.
    const long long entered = GetPositionModel() ? Magnitude(GetPositionModel()->lotValue()) : 0;
    return title + QLatin1Char(' ') + Model::ConversionModel::ToString(entered) + QLatin1Char(' ')
        + Text("id0965") + QLatin1Char(' ');
}

bool BaseMakingDealForm::GetIsDealWillBeClosed(
    DealDirections existing, DealDirections deal, long long lot, long long) const
{
    if (existing == DealUnknown || deal == DealUnknown || existing == deal)
        return false;
    const long long entered = GetPositionModel() ? Magnitude(GetPositionModel()->lotValue()) : 0;
    // Compares sizes only, so a position of -1000 counts as closed by an entered 1000. The last
    // argument plays no part here either.
    return Magnitude(lot) == entered;
}

} // namespace Gui
