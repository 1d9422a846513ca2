#include "modules/dealing/deal/clients/exbaseclient.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/deal/session/sessionsignals.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

ExBaseClient::ExBaseClient(Deal::DealSession* session)
    : m_session(session)
    , m_processor(session)
    , m_detector(new TimeOutDetector(30000, 6011))
    , m_cancelDelayTimer(new QTimer(this))
{
    m_cancelDelayTimer->setSingleShot(true);
    connect(m_detector, &TimeOutDetector::IsTimeCancel, this, &ExBaseClient::TimeOut);
    connect(m_cancelDelayTimer, &QTimer::timeout, this, &ExBaseClient::OnCancelDelayTimeout);
    connect(
        m_session->Signals(), &Deal::SessionSignals::DataDisconnect, this, &ExBaseClient::OnDataDisconnected);
}

ExBaseClient::~ExBaseClient()
{
    delete m_detector;
}

bool ExBaseClient::IsConnectedToDataServer() const
{
    return m_session->IsDataConnected();
}

bool ExBaseClient::IsIdsEnabled() const
{
    return m_session->IsIdsEnabled();
}

void ExBaseClient::ShowErrorDialog(const QString& text, int code, int status, const QString& title)
{
    Deal::DealMessage message;
    message.text = text;
    message.code = code;
    message.status = status;
    message.title = title;
    m_session->ShowMessage(message);
}

bool ExBaseClient::CheckConnectionForMakingDeal()
{
    if (!IsInDisconnectedState())
        return true;
    ShowErrorDialog(Text("id0713"), -129, 2, Text("id1291"));
    return false;
}

void ExBaseClient::HighlightCreatedPositionsInstrument(
    WORK_DEAL_OPEARTION operation, const QString& identifier)
{
    if (operation != WorkDealClose && !identifier.isEmpty())
        m_session->SetActivePosition(identifier);
}

void ExBaseClient::ShowDealConfirmation(const CChangePosNlf& change)
{
    // Kept by value: another deal may start while the confirmation is open.
    const WORK_DEAL_OPEARTION operation = m_dealOperation;
    const instruments::Item* item = m_dealParams.GetInstrument();
    const QString identifier = item ? item->GetIdentifier() : QString();
    const std::shared_ptr<const CPositionNlf> snapshot
        = m_snapshot ? std::make_shared<const CPositionNlf>(*m_snapshot) : nullptr;
    const QPointer<ExBaseClient> self(this);
    m_session->ShowConfirmation(
        operation == WorkDealClose ? Deal::ConfirmationForm::Close : Deal::ConfirmationForm::Deal, change,
        operation, [self, operation, identifier, snapshot, change] {
            if (!self)
                return;
            self->HighlightCreatedPositionsInstrument(operation, identifier);
            self->ShowRegistrationRequest(operation, snapshot.get(), change);
        });
}

void ExBaseClient::UpdatePositionTotalCommission()
{
    m_snapshot.reset();
    const instruments::Item* item = m_dealParams.GetInstrument();
    auto position = std::make_unique<CPositionNlf>();
    if (item && m_session->GetPosition(item->GetId(), *position))
        m_snapshot = std::move(position);
}

void ExBaseClient::ShowRegistrationRequest(
    WORK_DEAL_OPEARTION operation, const CPositionNlf* snapshot, const CChangePosNlf& change)
{
    if (operation != WorkDealClose || !snapshot || !m_session->IsTemporaryAccount())
        return;
    if (std::fabs(snapshot->getPriceInPoints() - change.getPrice()) >= 5 && change.getResult() > 0)
        m_session->TimeoutRegisterRequest();
}

void ExBaseClient::StartDelay()
{
    const int delay = m_session->GetCancelDelay();
    if (delay == -1)
        return;
    m_cancelDelayTimer->start(delay);
    SetIsCancelEnabled(false);
}

void ExBaseClient::StopDelay(bool enable)
{
    m_cancelDelayTimer->stop();
    SetIsCancelEnabled(enable);
}

void ExBaseClient::SetIsCancelEnabled(bool enabled)
{
    if (m_cancelEnabled == enabled)
        return;
    m_cancelEnabled = enabled;
    emit IsCancelEnabledChanged(enabled);
}

void ExBaseClient::OnCancelDelayTimeout()
{
    if (!m_session->IsInstant())
        m_session->AddLonWaitpriceEvent();
    m_cancelDelayTimer->stop();
    SetIsCancelEnabled(true);
}

void ExBaseClient::EmitDealingNotify(DealingRequestTypes kind)
{
    m_session->EmitDealingNotify(kind, nullptr, 0);
}

void ExBaseClient::FillNoticeHead(int64_t& lot, char* identifier) const
{
    const long long value = m_dealParams.GetLot();
    lot = value < 0 ? -value : value;
    const QByteArray name = m_dealParams.GetInstrument()->GetIdentifier().toLatin1();
    std::memcpy(identifier, name.constData(), std::min<size_t>(size_t(name.size()), kDealingIdentifierSize));
}

uint8_t ExBaseClient::Direction() const
{
    return m_dealParams.IsBuyOperation() ? DealBuy : DealSell;
}

void ExBaseClient::EmitDealingProcessNotify(DealingRequestTypes kind)
{
    if (kind != DealingRequestTypes::Process || !m_dealParams.GetInstrument())
        return;
    DealingProcessData record {};
    FillNoticeHead(record.lot, record.identifier);
    record.direction = Direction();
    record.withoutProfitLimit = m_dealParams.IsProfitLimitSet() ? 0 : 1;
    record.profitLimit = m_dealParams.GetProfitLimit().amount;
    record.withoutLossLimit = m_dealParams.IsLossLimitSet() ? 0 : 1;
    record.lossLimit = m_dealParams.GetLossLimit().amount;
    m_session->EmitDealingNotify(kind, &record, sizeof record);
}

void ExBaseClient::EmitDealingConfirmNotify(DealingRequestTypes kind)
{
    if (kind != DealingRequestTypes::Confirm || !m_dealParams.GetInstrument())
        return;
    DealingConfirmData record {};
    FillNoticeHead(record.lot, record.identifier);
    record.direction = Direction();
    m_session->EmitDealingNotify(kind, &record, sizeof record);
}

void ExBaseClient::TimeOut(int)
{
    m_detector->Stop();
}

void ExBaseClient::OnDataDisconnected()
{
    EmitDealingNotify(DealingRequestTypes::DealDisabled);
    if (!m_session->IsGameMode())
        ShowErrorDialog(Text("EX0392"), -124, 2, Text("id1291"));
    emit DataServerDisconnected();
}

void ExBaseClient::ShowNotSent()
{
    ShowErrorDialog(Text("EX0432"), -129, 2, Text("id1291"));
}

void ExBaseClient::ShowResultUnknown()
{
    m_session->RefreshDataServer();
    ShowErrorDialog(Text("EX0392"), -124, 2, Text("id1291"));
}

QString ExBaseClient::Text(const char* key) const
{
    return m_session->tr(key);
}
