#pragma once

#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/forms/bases/baseserverrequesterform.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cprice.h"

#include <QPointer>

class CIdsObject;
class CReject;
namespace Deal {
struct RequoteOffer;
}
namespace Model {
class ConversionModel;
class Position;
} // namespace Model

namespace Gui {

// A form that runs one deal through the window's instant or request-for-quote client and shows
// its progress in the deal footer. It never closes its window itself: it emits Reject(), and the
// host asks IsCanBeClosed() first.
class BaseDealForm : public BaseServerRequesterForm
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(
        bool isCancelEnabled READ isCancelEnabled WRITE setIsCancelEnabled NOTIFY isCancelEnabledChanged)
    Q_PROPERTY(int timeOut READ timeOut WRITE setTimeOut NOTIFY timeOutChanged)
public:
    enum Status {
        Wait = 0,
        Process = 1,
        ProcessGetPrice = 2,
        ProcessAfterRequest = 3,
        Cancel = 4,
        Requote = 5,
        TimeOut = 6
    };
    Q_ENUM(Status)

    // The form owns the position model; the clients belong to the window and may be null before
    // the first login.
    BaseDealForm(CIdsObject* session, ExInstantClient* instant, ExQuoteRequestClient* quote,
        Model::Position* positionModel);
    ~BaseDealForm() override;

    // Only an idle form may close.
    bool IsCanBeClosed() const override;

    Status status() const { return m_status; }
    bool isCancelEnabled() const { return m_cancelEnabled; }
    int timeOut() const { return m_timeOut; }
    Model::Position* GetPositionModel() const { return m_positionModel; }
    const Deal::Properties& GetDealData() const { return m_dealData; }

signals:
    void statusChanged();
    void isCancelEnabledChanged();
    void timeOutChanged();

public slots:
    void setStatus(Gui::BaseDealForm::Status status);
    void setIsCancelEnabled(bool enabled);
    void setTimeOut(int milliseconds);
    // The footer's Cancel.
    void CloseForm();
    // The deal button.
    void DoDealActionClicked();
    void OpenTradingRules();
    QString HowToMakeMoneyLink();
    QString RiskAndProfitLink();
    QString ProfitLimitHelpLink();
    QString LossLimitHelpLink();
    void OpenCustomLinkFromQml(QString link);
    // The window goes: the form closes with it.
    void DeleteWindow();

protected slots:
    void OnServerReject(int code, const QString& text, int subCode) override;
    virtual void OnUserInfoWasUpdated();
    virtual void OnMakeDealStarted(const Deal::Properties& data);
    virtual void OnPriceRequestStarted(const Deal::Properties& data);
    virtual void OnMakeDealByPriceStarted(const Deal::Properties& data);

private slots:
    void WeekendTime(const QString& text, int code);
    void SessionClosed(int kind);
    void CancelTimeOut();
    void InstantPositionRejected(const CReject& reject);
    void InstantRequoteReceived(const Deal::RequoteOffer& offer);
    void InstantPositionConfirmed(const CChangePosNlf& change);
    void QuoteTimeOut();
    void OnIsCancelEnabledChanged(bool enabled);
    void OnDataServerDisconnectedInInstant();
    void OnQuoteRequestPriceReceived(const CPrice& price);
    void OnQuoteRequestRejected(int code, const QString& text, int subCode);
    void OnQuoteRequestConfirmed(const CChangePosNlf& change);
    void OnDataServerDisconnectedInQuoteRequest();

protected:
    // True when a request went out.
    virtual bool StartInstantProcess() = 0;
    virtual bool StartQuoteRequestProcess() = 0;
    // A quoted price came.
    virtual void UpdateCommissionOnPriceReceived();
    // Whether a server reject with this sub-code concerns the form.
    virtual bool IsRejectOnFormAction(int subCode) const;

    CIdsObject* Session() const { return m_session; }
    ExInstantClient* InstantClient() const { return m_instant; }
    ExQuoteRequestClient* QuoteClient() const { return m_quote; }
    Model::ConversionModel* GetConversionModel() const { return m_conversion; }
    Deal::Properties& DealData() { return m_dealData; }
    const CPrice& GetPrice() const { return m_price; }
    void SetPrice(const CPrice& price) { m_price = price; }
    void UpdatePositionModel();

private:
    CIdsObject* m_session;
    // The window deletes its clients when the session stops.
    QPointer<ExInstantClient> m_instant;
    QPointer<ExQuoteRequestClient> m_quote;
    Model::Position* m_positionModel;
    Model::ConversionModel* m_conversion;
    Deal::Properties m_dealData;
    CPrice m_price;
    Status m_status = Wait;
    bool m_cancelEnabled = true;
    int m_timeOut = 0;
};

} // namespace Gui
