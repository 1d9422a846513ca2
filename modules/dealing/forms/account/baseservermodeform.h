#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

class QTimer;

namespace Gui {

// A form that switches a mode of the account on the server. A request on its way cannot be
// cancelled: the form waits for the answer, a lost dealer link or the reply time-out, after which
// the session reconnects.
class BaseServerModeForm : public BaseProcessForm
{
    Q_OBJECT
public:
    explicit BaseServerModeForm(CIdsObject* session);

    // How long an answer is waited for; 60 s.
    void SetReplyTimeout(int milliseconds) { m_timeout = milliseconds; }

public slots:
    void CloseForm() override;

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

protected:
    void StartReplyTimer();
    // Shows the answer under "Attention" and closes, accepted or not.
    void Finish(bool accepted, const QString& text);

private slots:
    void DealerDisconnected();
    void TimerDone();

private:
    QTimer* m_timer;
    int m_timeout = 60000;
};

} // namespace Gui
