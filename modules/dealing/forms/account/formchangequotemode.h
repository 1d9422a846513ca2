#pragma once

#include "modules/dealing/forms/account/baseservermodeform.h"

class CReject;
namespace market_ranges {
class CMarketRanges;
}

namespace Gui {

// Switches the account between fixed price and instant execution, with the instant market range.
class FormChangeQuoteMode : public BaseServerModeForm
{
    Q_OBJECT
public:
    explicit FormChangeQuoteMode(CIdsObject* session);

    // Whether the user level allows the fixed-price type.
    static bool IsQuoteRequestAllowed();

public slots:
    void StartProcess(int index, bool isActualPrice, int range);

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

private slots:
    void ChangeQuoteModeConfirm(const market_ranges::CMarketRanges& ranges);
    void ChangeQuoteModeReject(const CReject& reject);

private:
    int m_requestId = 0;
};

} // namespace Gui
