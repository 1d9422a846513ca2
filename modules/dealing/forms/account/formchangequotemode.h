#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

class CReject;
class QTimer;
namespace market_ranges {
class CMarketRanges;
}

namespace Gui {

// Switches the account between fixed price and instant execution, with the instant market range.
// It waits for the server's answer and cannot cancel a request on its way.
class FormChangeQuoteMode : public BaseProcessForm
{
    Q_OBJECT
public:
    explicit FormChangeQuoteMode(CIdsObject* session);

    // Whether the user level allows the fixed-price type.
    static bool IsQuoteRequestAllowed();
    // How long an answer is waited for; 60 s.
    void SetReplyTimeout(int milliseconds) { m_timeout = milliseconds; }

public slots:
    void StartProcess(int index, bool isActualPrice, int range);
    void CloseForm() override;

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

private slots:
    void ChangeQuoteModeConfirm(const market_ranges::CMarketRanges& ranges);
    void ChangeQuoteModeReject(const CReject& reject);
    void DealerDisconnected();
    void TimerDone();

private:
    void ShowDealingReply(int status, const QString& text);

    QTimer* m_timer;
    int m_timeout = 60000;
    int m_requestId = 0;
};

} // namespace Gui
