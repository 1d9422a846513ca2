#include "modules/dealing/forms/account/formchangedeposit.h"

#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

FormChangeDeposit::FormChangeDeposit(CIdsObject* session)
    : BaseProcessForm(session)
{
    Init(QStringLiteral("qrc:/FormChangeDeposit.qml"), QStringLiteral("changeDepositModel"));
    ConnectSession(SIGNAL(ChangeDepoConfirm()), SLOT(DepoChanged()));
    ConnectSession(SIGNAL(DealerServerIsConnect()), SLOT(ReInitDeal()));
}

void FormChangeDeposit::StartProcess(int value)
{
    m_value = value;
    CIdsObject* session = getIdsMain();
    if (value < 0 || !session || status() == Process || m_answered)
        return;
    setStatus(Process);
    session->ChangeVirtualDepo(double(value));
}

void FormChangeDeposit::CloseForm()
{
    if (status() == Process) {
        setStatus(Wait);
        return;
    }
    emit Reject();
}

void FormChangeDeposit::SessionClosed(int)
{
    setStatus(Wait);
    emit Reject();
}

void FormChangeDeposit::OnServerReject(int code, const QString& error, int subCode)
{
    if ((subCode != 12 && subCode != 162) || status() != Process || m_answered)
        return;
    m_answered = true;
    setStatus(Wait);
    auto* message = new FormMessage(GetSession(), Gui::Error, code, error, QString());
    // Nothing more if this form went under the wait.
    if (DialogPresenter::ExecOwned(new QmlFormDialog(this, message)))
        emit Reject();
}

void FormChangeDeposit::DepoChanged()
{
    if (status() != Process || m_answered)
        return;
    m_answered = true;
    setStatus(Wait);
    auto* message = new FormMessage(GetSession(), Gui::Success, -1, AccountText("EX0291"), QString());
    if (DialogPresenter::ExecOwned(new QmlFormDialog(this, message)))
        emit Accept();
}

void FormChangeDeposit::ReInitDeal()
{
    CIdsObject* session = getIdsMain();
    if (status() != Process || m_value < 0 || !session || m_answered)
        return;
    session->ChangeVirtualDepo(double(m_value));
}

} // namespace Gui
