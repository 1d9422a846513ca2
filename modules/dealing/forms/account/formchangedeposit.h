#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

namespace Gui {

// Sets a practice account's balance to the amount typed (162 or XML sub-type 12).
class FormChangeDeposit : public BaseProcessForm
{
    Q_OBJECT
public:
    explicit FormChangeDeposit(CIdsObject* session);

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
