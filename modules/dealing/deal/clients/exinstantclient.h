#pragma once

#include "modules/dealing/deal/clients/exbaseclient.h"
#include "modules/dealing/deal/session/requoteoffer.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/session/rejects/creject.h"

struct zqdChangeExPos;

// Instant execution: the server fills at the sent price or answers with a requote.
class ExInstantClient : public ExBaseClient
{
    Q_OBJECT

public:
    enum WorkState { Ready = 0, InFlight = 1, Unavailable = 2 };

    explicit ExInstantClient(Deal::DealSession* session);

    bool IsBusy() const override { return m_state == InFlight; }
    void ConnectSignals() override;
    void EmitDealingNotify(DealingRequestTypes kind) override;
    void EmitDealingProcessNotify(DealingRequestTypes kind) override;
    bool IsInDisconnectedState() const override { return m_state == Unavailable; }

    WorkState GetState() const { return m_state; }
    DealingRequestTypes GetExtendedDealingState() const { return m_extendedState; }
    // False when refused or when the request could not be sent.
    bool MakeDeal(
        const Deal::Properties& properties, WORK_DEAL_OPEARTION operation, bool, bool isRequoteAnswer);
    bool MakeDeal(const zqdChangeExPos* request, bool);
    void CancelDeal();
    void SetState(WorkState state);
    void UpdateCancelDelayState(WorkState state);
    void EmitDealingReqouteNotify(DealingRequestTypes kind, const Deal::RequoteOffer& offer);
    bool IsRequoteOfferStanding() const;

signals:
    void MakeDealStarted(Deal::Properties dataForDeal);
    void InstantConfirm(CChangePosNlf change);
    void InstantReject(CReject reject);
    void DealStopped();
    void InstantRequote(Deal::RequoteOffer offer);
    void QuoteTimeOutExpired();

public slots:
    void MyChangePosition(const CChangePosNlf& change);
    void MyPositionReject(const CReject& reject);
    void MessNotWorkingTime(const QString& text, int value);
    void PositionRequote(const Deal::RequoteOffer& offer);
    void TimeOut(int code) override;
    void authorizationOk();
    void BusyServerForOperation();
    void FreeServerForOperation();

protected slots:
    void OnDataDisconnected() override;

private:
    // Steps shared by both starts: notice, send, signal; the deal ends at once when the frame
    // does not go out or sending throws.
    bool SendDeal();
    void BackToReady();

    WorkState m_state = Unavailable;
    DealingRequestTypes m_extendedState = DealingRequestTypes::DealEnabled;
    QTimer* m_requoteTimer;
};
