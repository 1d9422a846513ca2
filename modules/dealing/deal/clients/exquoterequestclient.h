/*
 * Declares the client that asks for a price and deals only once that price is accepted. Public
 * calls send requests, private slots receive the session's answers, and the signals pass the
 * outcome on. All of them meet in m_status, which decides whether an answer is still expected, and
 * in the inherited m_dealParams, which identifies the request it belongs to.
 */
#pragma once

#include "modules/dealing/deal/clients/exbaseclient.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cprice.h"
#include "modules/dealing/session/rejects/creject.h"

namespace Common {
class CSettings;
}

// Request for quote: ask for a price, show it, deal at it when the user accepts.
class ExQuoteRequestClient : public ExBaseClient
{
    Q_OBJECT

public:
    // The numbers are fixed and 6 is not assigned. Busy values are not contiguous, so IsBusy names
    // them one by one; a new waiting status has to be added there.
    enum Status {
        DealSent = 0,
        PriceRequested = 1,
        Rejected = 2,
        Confirmed = 3,
        Busy = 4,
        PriceWaiting = 5,
        Ready = 7,
        Unavailable = 8,
    };

    explicit ExQuoteRequestClient(Deal::DealSession* session);

    bool IsBusy() const override;
    void ConnectSignals() override;
    bool IsInDisconnectedState() const override { return m_status == Unavailable; }

    Status GetStatus() const { return m_status; }
    const CPrice& GetPrice() const { return m_price; }
    bool IsMyReject(int code) const;
    // False when refused or when the request could not be sent.
    bool StartDeal(const Deal::Properties& properties, WORK_DEAL_OPEARTION operation);
    // Meant to follow PriceReceived, with properties that carry the accepted price; they replace
    // the stored ones completely.
    bool FinishDeal(const Deal::Properties& properties, WORK_DEAL_OPEARTION operation);
    bool ChangeLimits(int instrumentId, double rate, long long lot, double takeProfit, double stopLoss,
        double commission, unsigned char specialCommission);
    void CancelOperation();
    // Changes the status together with the cancel delay; writing m_status directly would leave the
    // delay behind.
    void SetStatus(Status status);
    void UpdateCancelDelayState(Status status);
    void EmitDealingPriceReceivedNotify(DealingRequestTypes kind, const CPrice& price);

signals:
    void PriceRequestStarted(Deal::Properties m_DataForDeal);
    void MakeDealByPriceStarted(Deal::Properties m_DataForDeal);
    void QuoteRequestPriceReceived(CPrice price);
    void QuoteRequestConfirmed(CChangePosNlf positionChange);
    void QuoteRequestRejected(int code, QString error, int subCode);
    void OrderChanged(CChangePosNlf changedOrderData);

protected slots:
    void OnDataDisconnected() override;

private slots:
    void OnServerReject(int code, const QString& error, int subCode);
    void OnServerXmlReject(const Common::CSettings& reject);
    void OnServerInstantReject(const CReject& reject);
    void DealerConnected();
    void WeekendTime(const QString& text, int value);
    void PriceReceived(const CPrice& price);
    void PositionChanged(const CChangePosNlf& change);
    void OnOrderChanged(const CChangePosNlf& changedOrderData);

private:
    // The request goes out or the deal ends at once.
    bool Sent(bool sent);

    Status m_status = Unavailable;
    CPrice m_price;
};
