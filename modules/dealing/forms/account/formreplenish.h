#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

namespace Gui {

// Adds an amount to a practice account's balance, up to a ceiling of 50,000 in all.
class FormReplenish : public BaseProcessForm
{
    Q_OBJECT
    Q_PROPERTY(int maximumReplenishMoney READ maximumReplenishMoney WRITE setMaximumReplenishMoney NOTIFY
            maximumReplenishMoneyChanged)
public:
    explicit FormReplenish(CIdsObject* session);

    int maximumReplenishMoney() const { return m_maximum; }
    // 50,000 less the balance, truncated; 0 when nothing may be added.
    static int Ceiling(double balance);
    // Why an amount is not sent, naming the limit; empty when it is within the ceiling.
    static QString CeilingRefusal(int amount, int ceiling);

signals:
    void maximumReplenishMoneyChanged();

public slots:
    void ReplenishMoneyClicked(QString textInput);
    void CloseForm() override;
    void setMaximumReplenishMoney(int value);

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;
    void SessionClosed(int kind) override;

private slots:
    void ReInitConnection();
    void Confirmed();
    void DepositChanged();

private:
    void StartProcess();
    // False if this form went under the wait (its message goes with it).
    bool ShowMessage(int status, int code, const QString& text);

    CIdsObject* m_idsSession;
    int m_amount = 0;
    int m_maximum = 0;
    // Set once the server answered: the amount is never sent again.
    bool m_answered = false;
};

} // namespace Gui
