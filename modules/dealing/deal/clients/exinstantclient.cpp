/*
 * Runs one instant deal at a time through three states: Ready, InFlight while a request awaits its
 * answer, and Unavailable while dealing is shut. Both MakeDeal overloads fill m_dealParams and
 * hand over to SendDeal; session signals then bring a confirmation, reject or requote, which the
 * slots match by process id against m_dealParams. A requote keeps the deal in flight, so that
 * MakeDeal can be called again as its answer. ConnectSignals has to run before an answer can be
 * received, and only once, since a second call would make each slot run twice per signal.
 */
#include "modules/dealing/deal/clients/exinstantclient.h"

#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/deal/session/sessionsignals.h"

#include "common/numbers/numbers.h"

#include <QTimer>

#include <cmath>
#include <cstring>

ExInstantClient::ExInstantClient(Deal::DealSession* session)
    : ExBaseClient(session)
    , m_requoteTimer(new QTimer(this))
{
    m_requoteTimer->setSingleShot(true);
    connect(m_requoteTimer, &QTimer::timeout, this, &ExInstantClient::QuoteTimeOutExpired);
    if (IsIdsEnabled()) {
        // Without this branch the client keeps its initial Unavailable state until a session
        // signal such as DealerServerIsConnect makes it ready.
        m_state = Ready;
        StopDelay(true);
    }
}

void ExInstantClient::ConnectSignals()
{
    Deal::SessionSignals* s = m_session->Signals();
    connect(s, &Deal::SessionSignals::PositionChange, this, &ExInstantClient::MyChangePosition);
    connect(s, &Deal::SessionSignals::ServerRejectInstant, this, &ExInstantClient::MyPositionReject);
    connect(s, &Deal::SessionSignals::NotWorkingTime, this, &ExInstantClient::MessNotWorkingTime);
    connect(s, &Deal::SessionSignals::RequotePosition, this, &ExInstantClient::PositionRequote);
    connect(s, &Deal::SessionSignals::DealerServerIsConnect, this, &ExInstantClient::authorizationOk);
    connect(s, &Deal::SessionSignals::BusyServerForOperation, this, &ExInstantClient::BusyServerForOperation);
    connect(s, &Deal::SessionSignals::FreeServerForOperation, this, &ExInstantClient::FreeServerForOperation);
}

// An unchanged state is not filtered out: setting InFlight again for a requote answer calls
// StartDelay again.
void ExInstantClient::SetState(WorkState state)
{
    m_state = state;
    UpdateCancelDelayState(state);
}

// Unavailable matches neither branch, so losing the server leaves the cancel delay as it was.
void ExInstantClient::UpdateCancelDelayState(WorkState state)
{
    if (state == Ready)
        StopDelay(true);
    else if (state == InFlight)
        StartDelay();
}

void ExInstantClient::BackToReady()
{
    SetState(Ready);
    StopDelay(true);
}

void ExInstantClient::EmitDealingNotify(DealingRequestTypes kind)
{
    // Recorded before the notice goes out, so a listener that asks GetExtendedDealingState already
    // gets the new kind.
    m_extendedState = kind;
    ExBaseClient::EmitDealingNotify(kind);
}

void ExInstantClient::EmitDealingProcessNotify(DealingRequestTypes kind)
{
    if (kind != DealingRequestTypes::Process || !m_dealParams.GetInstrument())
        return;
    m_extendedState = kind;
    ExBaseClient::EmitDealingProcessNotify(kind);
}

void ExInstantClient::EmitDealingReqouteNotify(DealingRequestTypes kind, const Deal::RequoteOffer& offer)
{
    const instruments::Item* item = m_dealParams.GetInstrument();
    if (kind != DealingRequestTypes::Requote || !item)
        return;
    m_extendedState = kind;
    DealingRequoteData record {};
    const int precision = item->GetPrecision();
    // The offer's rate is an integer in the instrument's smallest price step: with precision 4, a
    // rate of 11234 becomes 1.1234.
    record.price = Common::RoundDouble(double(offer.rate) / std::pow(10.0, precision), precision);
    const QByteArray name = item->GetIdentifier().toLatin1();
    // The copy is cut at the field size. A shorter name is followed by the zeros of the
    // initialised record; one that fills the field gets no terminator.
    std::memcpy(
        record.identifier, name.constData(), std::min<size_t>(size_t(name.size()), kDealingIdentifierSize));
    record.direction = Direction();
    m_session->EmitDealingNotify(kind, &record, sizeof record);
}

bool ExInstantClient::IsRequoteOfferStanding() const
{
    return m_requoteTimer->isActive();
}

bool ExInstantClient::MakeDeal(
    const Deal::Properties& properties, WORK_DEAL_OPEARTION operation, bool, bool isRequoteAnswer)
{
    // A busy client refuses a new deal but lets a requote answer through, because the requoted
    // deal is still InFlight.
    if (!CheckConnectionForMakingDeal() || !properties.CanStartDeal() || (IsBusy() && !isRequoteAnswer))
        return false;
    SetState(InFlight);
    StartDelay();
    m_requoteTimer->stop();
    long quoteTime = 0;
    properties.GetInstrument()->getLastValueTime(instruments::LastValueClose, quoteTime);
    // Read before m_dealParams is overwritten, then put back below: after two requotes the answer
    // goes out with a count of 2, while a fresh deal starts from 0.
    const unsigned short requotes = isRequoteAnswer ? m_dealParams.GetRequoteCount() : 0;
    m_dealParams = properties;
    m_dealParams.SetDealDateTime(quoteTime);
    m_dealOperation = operation;
    m_dealParams.ResetRequoteCount(requotes);
    return SendDeal();
}

bool ExInstantClient::MakeDeal(const zqdChangeExPos* request, bool)
{
    if (!request || !CheckConnectionForMakingDeal() || IsBusy())
        return false;
    SetState(InFlight);
    StartDelay();
    m_dealParams.Init();
    // The length is bounded by the field size because the name may fill the array without a
    // terminator.
    const QByteArray name(request->instrument, int(strnlen(request->instrument, sizeof request->instrument)));
    const instruments::Item* item = m_session->getInstrumentForName(name);
    m_dealParams.SetProcessId(m_session->GetNextProcessId());
    if (!item) {
        // An unknown instrument ends the start before SendDeal, so neither a Process nor a Reject
        // notice is emitted.
        BackToReady();
        return false;
    }
    m_dealParams.SetInstrument(item);
    const long long magnitude = request->lot < 0 ? -request->lot : request->lot;
    // The sign comes from the direction alone and any sign in the request is dropped: a lot of
    // -2000000 with DealBuy becomes 2000000, with another direction -2000000. The operation type
    // below is then looked up with 2.0 or -2.0.
    m_dealParams.SetLot(request->direction == DealBuy ? magnitude : -magnitude);
    m_dealParams.SetRate(request->rate);
    m_dealParams.SetRange(m_session->GetMarketRange());
    m_dealOperation = m_session->getTypeWorkOperation(item, double(m_dealParams.GetLot()) / 1000000.0);
    m_dealParams.SetFromExternOperationType(m_dealOperation);
    return SendDeal();
}

// Expects m_dealParams to be complete and the state to be InFlight. The try block covers the
// Process notice as well as the send, so an exception from either one releases the client and
// emits Reject before it travels on to the caller.
bool ExInstantClient::SendDeal()
{
    bool sent = false;
    try {
        EmitDealingProcessNotify(DealingRequestTypes::Process);
        sent = m_processor.StartDeal(m_dealParams);
    } catch (...) {
        BackToReady();
        EmitDealingNotify(DealingRequestTypes::Reject);
        throw;
    }
    if (!sent) {
        BackToReady();
        ShowNotSent();
        EmitDealingNotify(DealingRequestTypes::Reject);
        return false;
    }
    UpdatePositionTotalCommission();
    emit MakeDealStarted(m_dealParams);
    return true;
}

// Answers only while this client is in flight in instant mode; in the other mode
// ExQuoteRequestClient handles the same signal.
void ExInstantClient::MyChangePosition(const CChangePosNlf& change)
{
    if (!m_session->IsInstant() || !IsBusy() || !IsMyProcess(change.getProcessId()))
        return;
    m_detector->Stop();
    m_dealParams.ResetRequoteCount(0);
    const instruments::Item* item = m_session->GetInstrumentForId(change.getInstrId());
    m_requoteTimer->stop();
    if (item) {
        m_session->RefreshDataServer();
        // Only the copy sent with InstantConfirm is marked as taken; the confirmation dialog below
        // gets the change as it arrived.
        CChangePosNlf confirmed(change);
        confirmed.setConfirmState(CChangePosNlf::ConfirmStateTaken);
        emit InstantConfirm(confirmed);
        const long long lot = m_dealParams.GetLot();
        m_session->SetDefaultLotMultiplier(GetDefaultLotMultuplier(lot < 0 ? -lot : lot, item));
    }
    // Runs even for an unknown instrument, which skips InstantConfirm and the dialog but must not
    // leave the client busy. Slots called directly by InstantConfirm above still see it busy.
    BackToReady();
    EmitDealingConfirmNotify(DealingRequestTypes::Confirm);
    m_session->InstantExecuteProcessed(change.getProcessId(), change.getInstrId());
    if (!item)
        return;
    ShowDealConfirmation(change);
}

void ExInstantClient::MyPositionReject(const CReject& reject)
{
    if (!IsBusy() || !IsMyProcess(reject.getProcessId()))
        return;
    m_detector->Stop();
    // The process id comes from the reject, the instrument from the deal in flight.
    m_session->InstantExecuteProcessed(reject.getProcessId(), m_dealParams.GetInstrumentId());
    ShowErrorDialog(reject.GetErrorStr(), reject.GetErrorCode(), 0, Text("id1291"));
    m_requoteTimer->stop();
    // The client stays busy until the error dialog call has returned, so MakeDeal refuses a new
    // deal up to this point.
    BackToReady();
    EmitDealingNotify(DealingRequestTypes::Reject);
    m_dealParams.ResetRequoteCount(0);
    emit InstantReject(reject);
}

// The state stays InFlight: the offer is answered through MakeDeal with isRequoteAnswer set, which
// stops the timer started here. If the timer runs out first, QuoteTimeOutExpired is emitted and
// nothing in this class changes state.
void ExInstantClient::PositionRequote(const Deal::RequoteOffer& offer)
{
    if (!IsBusy() || !IsMyProcess(offer.processId))
        return;
    StopDelay(false);
    m_dealParams.IncrementRequoteCount();
    m_detector->Stop();
    m_dealParams.SetRate(offer.rate);
    m_requoteTimer->start(offer.timeOut);
    emit InstantRequote(offer);
    EmitDealingReqouteNotify(DealingRequestTypes::Requote, offer);
}

void ExInstantClient::MessNotWorkingTime(const QString& text, int value)
{
    // Only the message depends on a deal being out and on the game mode; the return to Ready and
    // the Reject notice happen in every case.
    if (IsBusy() && !m_session->IsGameMode())
        m_session->PostNotWorkingTime(text, value);
    BackToReady();
    EmitDealingNotify(DealingRequestTypes::Reject);
}

void ExInstantClient::CancelDeal()
{
    // The deal stays in flight after the cancel request, since the server may still confirm or
    // reject it. The detector limits that wait, and either answer stops it.
    m_session->CancelRequestInstant(m_dealParams.GetProcessId());
    m_detector->Start();
}

void ExInstantClient::TimeOut(int code)
{
    ExBaseClient::TimeOut(code);
    ShowResultUnknown();
    // The state is released before the notice and DealStopped, so their receivers can start a new
    // deal.
    BackToReady();
    EmitDealingNotify(DealingRequestTypes::DealEnabled);
    emit DealStopped();
}

void ExInstantClient::authorizationOk()
{
    // The link came back while a deal was out: its answer may be lost.
    if (IsBusy()) {
        m_detector->Stop();
        ShowResultUnknown();
    }
    BackToReady();
    EmitDealingNotify(DealingRequestTypes::DealEnabled);
}

void ExInstantClient::BusyServerForOperation()
{
    // A deal in flight keeps its state, otherwise its answer would fail the IsBusy test and be
    // dropped.
    if (m_state != Ready)
        return;
    SetState(Unavailable);
    EmitDealingNotify(DealingRequestTypes::DealDisabled);
}

void ExInstantClient::FreeServerForOperation()
{
    if (m_state != Unavailable)
        return;
    BackToReady();
    EmitDealingNotify(DealingRequestTypes::DealEnabled);
}

void ExInstantClient::OnDataDisconnected()
{
    if (m_session->IsDataConnected() || !m_session->IsInstant())
        return;
    // Must be read before SetState, which makes IsBusy false. From then on a late answer to the
    // deal is ignored by the slots that test IsBusy.
    const bool inFlight = IsBusy();
    SetState(Unavailable);
    if (inFlight)
        ExBaseClient::OnDataDisconnected();
}
