/*
 * Deals in two steps: StartDeal asks for a price, PriceReceived stores it and waits for the user,
 * and FinishDeal sends the deal at that price. ChangeLimits uses the same status and answer
 * handling for limit changes. Each send sets its status first and passes the result through Sent,
 * which ends the deal on failure. Answers come as session signals and are matched against
 * m_dealParams by process id, instrument or request code, depending on what they carry.
 * ConnectSignals must have run, once, before the first request.
 */
#include "modules/dealing/deal/clients/exquoterequestclient.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/deal/session/sessionsignals.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Not set when 0 or -1.
idsLimit LimitFrom(double value)
{
    const bool unset
        = Common::double_eq(value, 0.0, DBL_EPSILON) || Common::double_eq(value, -1.0, DBL_EPSILON);
    // The first member flags a set limit and the second holds it without its fraction: 11234.9
    // gives 1 and 11234, while 0 or -1 gives 0 and 0.
    return idsLimit { uint8_t(unset ? 0 : 1), unset ? 0 : static_cast<int64_t>(value) };
}

} // namespace

ExQuoteRequestClient::ExQuoteRequestClient(Deal::DealSession* session)
    : ExBaseClient(session)
{
    if (IsIdsEnabled()) {
        m_status = Ready;
    } else {
        m_status = Unavailable;
        StopDelay(true);
    }
}

bool ExQuoteRequestClient::IsBusy() const
{
    // PriceWaiting counts as busy although nothing is on its way, because the user still has an
    // open offer. Rejected and Confirmed do not, so a finished deal needs no reset to Ready.
    return m_status == DealSent || m_status == PriceRequested || m_status == Busy || m_status == PriceWaiting;
}

void ExQuoteRequestClient::ConnectSignals()
{
    Deal::SessionSignals* s = m_session->Signals();
    connect(s, &Deal::SessionSignals::PositionChange, this, &ExQuoteRequestClient::PositionChanged);
    connect(
        s, &Deal::SessionSignals::ServerRejectInstant, this, &ExQuoteRequestClient::OnServerInstantReject);
    connect(s, &Deal::SessionSignals::NotWorkingTime, this, &ExQuoteRequestClient::WeekendTime);
    connect(s, &Deal::SessionSignals::DealerServerIsConnect, this, &ExQuoteRequestClient::DealerConnected);
    connect(s, &Deal::SessionSignals::PriceReceived, this, &ExQuoteRequestClient::PriceReceived);
    connect(s, &Deal::SessionSignals::ServerReject, this, &ExQuoteRequestClient::OnServerReject);
    connect(s, &Deal::SessionSignals::XmlRejectMessage, this, &ExQuoteRequestClient::OnServerXmlReject);
    connect(s, &Deal::SessionSignals::OrderChange, this, &ExQuoteRequestClient::OnOrderChanged);
}

// Despite the name, this also recognises confirmations, by their sub code. Both ranges include
// their ends: 146 matches, 147 does not.
bool ExQuoteRequestClient::IsMyReject(int code) const
{
    return code == 14 || code == 15 || (code >= 142 && code <= 146) || (code >= 174 && code <= 177);
}

void ExQuoteRequestClient::SetStatus(Status status)
{
    // A repeated status leaves the cancel delay alone, so a second price in PriceWaiting has no
    // effect on it.
    if (m_status == status)
        return;
    m_status = status;
    UpdateCancelDelayState(status);
}

void ExQuoteRequestClient::UpdateCancelDelayState(Status status)
{
    // Only the two statuses that wait for the server start the delay; every other one,
    // PriceWaiting included, ends it.
    if (status == DealSent || status == PriceRequested)
        StartDelay();
    else
        StopDelay(true);
}

void ExQuoteRequestClient::EmitDealingPriceReceivedNotify(DealingRequestTypes kind, const CPrice& price)
{
    const instruments::Item* item = m_dealParams.GetInstrument();
    if (kind != DealingRequestTypes::PriceReceived || !item)
        return;
    DealingPriceReceivedData record {};
    const QByteArray name = item->GetIdentifier().toLatin1();
    // The length is capped at the field size, and the zeroed record pads a shorter name.
    std::memcpy(
        record.identifier, name.constData(), std::min<size_t>(size_t(name.size()), kDealingIdentifierSize));
    record.price = Common::RoundDouble(price.GetMid(), item->GetPrecision());
    record.lifeTime = price.GetValidTime();
    m_session->EmitDealingNotify(kind, &record, sizeof record);
}

// Takes the processor's result and returns it unchanged, so callers can return or test it
// directly. On failure the status leaves the busy group before the message and the Reject notice.
bool ExQuoteRequestClient::Sent(bool sent)
{
    if (sent)
        return true;
    SetStatus(Rejected);
    ShowNotSent();
    EmitDealingNotify(DealingRequestTypes::Reject);
    return false;
}

bool ExQuoteRequestClient::StartDeal(const Deal::Properties& properties, WORK_DEAL_OPEARTION operation)
{
    if (!CheckConnectionForMakingDeal() || !properties.CanStartDeal())
        return false;
    // The parameters are stored before the request goes out because PriceReceived compares an
    // incoming price with their instrument.
    m_dealParams = properties;
    m_dealOperation = operation;
    SetStatus(PriceRequested);
    EmitDealingProcessNotify(DealingRequestTypes::Process);
    if (!Sent(m_processor.StartDeal(m_dealParams)))
        return false;
    emit PriceRequestStarted(m_dealParams);
    return true;
}

void ExQuoteRequestClient::PriceReceived(const CPrice& price)
{
    // A price answers the request of its instrument only.
    if (!m_dealParams.GetInstrument() || (m_status != PriceRequested && m_status != PriceWaiting)
        || price.GetInstrumentId() != m_dealParams.GetInstrumentId())
        return;
    // A further price is also accepted in PriceWaiting, so the newest one replaces the stored
    // price, rate and commission.
    m_price = price;
    m_detector->Stop();
    m_dealParams.SetRate(int(price.GetIntegrallyMid()));
    m_dealParams.SetCommission(price.GetComission());
    SetStatus(PriceWaiting);
    EmitDealingPriceReceivedNotify(DealingRequestTypes::PriceReceived, price);
    emit QuoteRequestPriceReceived(price);
}

bool ExQuoteRequestClient::FinishDeal(const Deal::Properties& properties, WORK_DEAL_OPEARTION operation)
{
    // There is no busy test here: accepting an offered price happens in PriceWaiting, which is
    // itself a busy status.
    if (!CheckConnectionForMakingDeal() || !properties.CanStartDeal())
        return false;
    m_dealParams = properties;
    m_dealOperation = operation;
    SetStatus(DealSent);
    EmitDealingProcessNotify(DealingRequestTypes::Process);
    if (!Sent(m_processor.FinishDeal(m_dealParams)))
        return false;
    UpdatePositionTotalCommission();
    emit MakeDealByPriceStarted(m_dealParams);
    return true;
}

bool ExQuoteRequestClient::ChangeLimits(int instrumentId, double rate, long long lot, double takeProfit,
    double stopLoss, double commission, unsigned char specialCommission)
{
    if (!CheckConnectionForMakingDeal())
        return false;
    // The new process id goes into m_dealParams before the copy is made, so that OnOrderChanged
    // recognises the answer as its own. Instrument, lot, rate and limits are set on the copy only,
    // and m_dealParams keeps those of the previous deal.
    m_dealParams.SetProcessId(m_session->GetNextProcessId());
    Deal::Properties change(m_dealParams);
    change.SetInstrument(m_session->GetInstrumentForId(instrumentId));
    change.SetLot(lot);
    change.SetRate(int(rate));
    change.SetProfitLimit(LimitFrom(takeProfit));
    change.SetLossLimit(LimitFrom(stopLoss));
    change.SetCommission(commission);
    change.SetSpecialCommission(specialCommission);
    SetStatus(DealSent);
    EmitDealingNotify(DealingRequestTypes::DealDisabled);
    return Sent(m_processor.ChangeLimits(change));
}

void ExQuoteRequestClient::PositionChanged(const CChangePosNlf& change)
{
    // Passes a known request code or confirm type 1, and only outside instant mode, where
    // ExInstantClient takes the confirmation.
    if (m_session->IsInstant() || !(IsMyReject(change.getSubCode()) || change.getTypeConfirm() == 1))
        return;
    // While a request is out, only its own answer ends it; binary confirmations carry no
    // process id (0) and are matched by their request code.
    if (IsBusy() && !IsMyProcess(change.getProcessId())
        && !(change.getProcessId() == 0 && IsMyReject(change.getSubCode())))
        return;
    SetStatus(Confirmed);
    m_detector->Stop();
    const instruments::Item* item = m_session->GetInstrumentForId(change.getInstrId());
    // With an unknown instrument the wait is over, but no lot default, notice, signal or dialog
    // follows.
    if (!item)
        return;
    m_session->RefreshDataServer();
    // A sell has a negative lot, while the default multiplier is worked out from the magnitude:
    // -2000000 is passed as 2000000.
    const long long lot = m_dealParams.GetLot();
    m_session->SetDefaultLotMultiplier(GetDefaultLotMultuplier(lot < 0 ? -lot : lot, item));
    EmitDealingConfirmNotify(DealingRequestTypes::Confirm);
    emit QuoteRequestConfirmed(change);
    m_session->InstantExecuteProcessed(change.getProcessId(), change.getInstrId());
    ShowDealConfirmation(change);
}

void ExQuoteRequestClient::OnOrderChanged(const CChangePosNlf& changedOrderData)
{
    // The sub code is compared as a signed byte, so 145 reads as -111 and 177 as -79.
    const int8_t subCode = int8_t(changedOrderData.getSubCode());
    const bool serverChange = subCode == -111 || subCode == -79;
    const bool mine = IsMyProcess(changedOrderData.getProcessId());
    // An answer to the client's own process always passes. A change from another process passes
    // only when the client is idle and the sub code is one of the two above.
    if ((IsBusy() || !serverChange) && !mine)
        return;
    m_session->RefreshDataServer();
    SetStatus(Ready);
    EmitDealingNotify(DealingRequestTypes::DealEnabled);
    emit OrderChanged(changedOrderData);
    m_session->ShowConfirmation(Deal::ConfirmationForm::Limit, changedOrderData, m_dealOperation);
}

void ExQuoteRequestClient::OnServerReject(int code, const QString& error, int subCode)
{
    // The sub code, not the error code, decides whether the reject belongs here, and a reject that
    // arrives when nothing is pending is dropped.
    if (!IsMyReject(subCode) || !IsBusy())
        return;
    m_detector->Stop();
    SetStatus(Rejected);
    EmitDealingNotify(DealingRequestTypes::Reject);
    emit QuoteRequestRejected(code, error, subCode);
    ShowErrorDialog(error, code, 2, QString());
}

void ExQuoteRequestClient::OnServerXmlReject(const Common::CSettings& reject)
{
    // A missing NoteType becomes 0, which IsMyReject does not accept, so such a message is
    // ignored.
    OnServerReject(reject.GetAttribute<int>(QStringLiteral("ErrorId"), 0),
        reject.GetAttribute<QString>(QStringLiteral("MSG"), QString()),
        reject.GetAttribute<int>(QStringLiteral("NoteType"), 0));
}

void ExQuoteRequestClient::OnServerInstantReject(const CReject& reject)
{
    // This reject carries no sub code into the call; 15 is passed because IsMyReject accepts it,
    // which leaves the process id and the busy test to decide.
    if (IsMyProcess(reject.getProcessId()))
        OnServerReject(reject.GetErrorCode(), reject.GetErrorStr(), 15);
}

void ExQuoteRequestClient::WeekendTime(const QString& text, int value)
{
    // An offer waiting for the user gets no message, but it is dropped like the rest by the status
    // change below.
    if ((m_status == DealSent || m_status == PriceRequested) && !m_session->IsGameMode())
        m_session->PostNotWorkingTime(text, value);
    SetStatus(Ready);
    EmitDealingNotify(DealingRequestTypes::Reject);
}

void ExQuoteRequestClient::CancelOperation()
{
    // The cancel takes effect at once, without waiting for the server: a price that arrives later
    // finds the status Rejected and is ignored.
    m_session->setCancelOperation();
    SetStatus(Rejected);
    EmitDealingNotify(DealingRequestTypes::Reject);
}

void ExQuoteRequestClient::DealerConnected()
{
    // The link came back while a deal was out: its answer may be lost.
    if (m_status == DealSent)
        ShowResultUnknown();
    // A lost price request needs no warning, since no deal was sent; it is simply given up here.
    SetStatus(Ready);
    EmitDealingNotify(DealingRequestTypes::DealEnabled);
}

void ExQuoteRequestClient::OnDataDisconnected()
{
    if (m_session->IsDataConnected())
        return;
    // Taken before SetStatus overwrites the status. The status becomes Unavailable in instant mode
    // too, but the base class handling then does not run.
    const bool inFlight = m_status == DealSent || m_status == PriceRequested || m_status == PriceWaiting;
    SetStatus(Unavailable);
    if (!m_session->IsInstant() && inFlight)
        ExBaseClient::OnDataDisconnected();
}
