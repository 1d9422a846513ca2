#pragma once

#include "modules/dealing/deal/session/requoteoffer.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cprice.h"
#include "modules/dealing/session/rejects/creject.h"

#include "common/settings/csettings.h"

#include <QObject>
#include <QString>

namespace Deal {

// The session's answers and link events that the deal clients follow. The session emits them
// on the GUI thread as it dispatches the received frames.
class SessionSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void PositionChange(const CChangePosNlf& change);
    void ServerRejectInstant(const CReject& reject);
    void NotWorkingTime(const QString& text, int value);
    void RequotePosition(const Deal::RequoteOffer& offer);
    void DealerServerIsConnect();
    void BusyServerForOperation();
    void FreeServerForOperation();
    void PriceReceived(const CPrice& price);
    void ServerReject(int code, const QString& text, int subCode);
    void XmlRejectMessage(const Common::CSettings& reject);
    void OrderChange(const CChangePosNlf& change);
    void DataDisconnect();
};

} // namespace Deal
