#pragma once

#include "modules/dealing/sales/csalesthread.h"

#include <QByteArray>
#include <QObject>

class CChangePosNlf;
class CIdsObject;
class CPositionNlf;
class ExInstantClient;
class ExQuoteRequestClient;
namespace Common {
class CSettings;
}
namespace Deal {
class Properties;
}

namespace auto_sales {

// The sales prompts of one account session: the session's signals become trader records for
// the worker, and the prompts it fires go to the message store.
class CAutoSalesMain : public QObject
{
    Q_OBJECT

public:
    CAutoSalesMain();
    ~CAutoSalesMain() override;

    // Binds the session's signals, and those of the window's deal clients when they exist.
    void SetIdsObject(CIdsObject* session);
    // The window's deal clients, bound when the window creates them.
    void SetDealClients(ExInstantClient* instant, ExQuoteRequestClient* quote);
    CSalesThread& GetThread() { return m_thread; }

    void AddRequoteEvent(CIdsObject* session);
    void AddLonWaitpriceEvent(CIdsObject* session);
    void AddTraderData(CIdsObject* session, TypeCause cause, double value, const CChangePosNlf& change);
    void AddTraderData(CIdsObject* session, TypeCause cause, double value, const CPositionNlf& position);
    void AddTraderData(CIdsObject* session, TypeCause cause, double value, bool firstEnter);

public slots:
    void StartInterfaceIds();

protected slots:
    void ChangePosition(const CChangePosNlf& change);
    void RebindInstrument();
    void PositionRequote();
    void UserInfoChanged();
    void OnPositionUpdated();
    void OnInstantDealStarted(const Deal::Properties& properties);
    void OnQuoteRequestDealStarted(const Deal::Properties& properties);
    void MarginCallCatch();

protected:
    void customEvent(QEvent* event) override;

private:
    bool IsSessionLoggedIn() const;

    CSalesThread m_thread;
    QMetaObject::Connection m_instantStarted;
    QMetaObject::Connection m_quoteStarted;
};

} // namespace auto_sales
