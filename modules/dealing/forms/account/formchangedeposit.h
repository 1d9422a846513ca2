#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

namespace Gui {

// Sets a practice account's balance to the amount typed (162 or XML sub-type 12).
class FormChangeDeposit : public BaseProcessForm
{
    Q_OBJECT
public:
    explicit FormChangeDeposit(CIdsObject* session);

    // The balances a practice account may be set to, in whole dollars.
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 50000;
    // Why a typed balance is not sent, naming the range; empty when it is within it.
    static QString RangeRefusal(int value);

public slots:
    void StartProcess(int value);
    void CloseForm() override;

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;
    void SessionClosed(int kind) override;

private slots:
    void DepoChanged();
    void ReInitDeal();

private:
    int m_value = 1000;
    bool m_answered = false;
};

} // namespace Gui
