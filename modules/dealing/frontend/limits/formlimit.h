#pragma once

#include "modules/dealing/forms/bases/baseserverrequesterform.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"

#include <QPointer>

class CIdsObject;
class ExQuoteRequestClient;
namespace Model {
class ConversionModel;
class Position;
} // namespace Model

namespace Gui {

// Sets or removes the take-profit and stop-loss of an open position through the window's
// request-for-quote client, whatever the account's execution mode, and closes when the server
// confirms the change.
class FormLimit : public BaseServerRequesterForm
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
public:
    enum Status { Wait = 0, Process = 1 };
    Q_ENUM(Status)

    // The form keeps its own copy of the position.
    FormLimit(const CPositionNlf* position, CIdsObject* session, ExQuoteRequestClient* client);
    ~FormLimit() override;

    // Only an idle form may close.
    bool IsCanBeClosed() const override;

    Status status() const { return m_status; }
    const CPositionNlf& GetPosition() const { return m_position; }
    Model::Position* GetPositionModel() const { return m_positionModel; }

    // A money amount, or no limit: 0 when the position has none now, -1 to remove the one it has;
    // in hundredths of a dollar.
    static double LimitValue(bool withoutLimit, int currentState, double amount);

signals:
    void statusChanged();

public slots:
    void ChangeLimitClicked();
    void CloseForm();
    void setStatus(Gui::FormLimit::Status status);
    void OpenTradingRules();

protected slots:
    void OnServerReject(int code, const QString& text, int subCode) override;

private slots:
    void OnDataServerDisconnectedInInstant();
    void OnDataServerDisconnectedInQuoteRequest();
    void CloseSession(int kind);
    void OrderConfirmed(const CChangePosNlf& change);
    void WeekendTime(const QString& text, int value);
    void OnQuoteRequestRejected(int code, const QString& error, int subCode);

private:
    // The position again from the session's list by instrument id; false when it is gone.
    bool RefreshPosition();
    void DeletePositionModel();
    // False if this form went under the wait (its message goes with it).
    bool ShowMessage(int code, const QString& text, const QString& title);

    CPositionNlf m_position;
    CIdsObject* m_session;
    Model::Position* m_positionModel = nullptr;
    Model::ConversionModel* m_conversion = nullptr;
    Status m_status = Wait;
    QPointer<ExQuoteRequestClient> m_quote;
};

} // namespace Gui
