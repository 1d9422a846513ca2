/*
 * Sends a typed balance to the server and shows the answer. StartProcess checks the amount, enters
 * Process and sends it; a confirmation, a reject or a closed session returns the form to Wait,
 * while a reconnect in between sends the amount again. A confirmation also sets m_answered, after
 * which nothing more is sent, whereas a reject leaves it unset so that another amount can be
 * tried.
 */
#include "modules/dealing/forms/account/formchangedeposit.h"

#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

FormChangeDeposit::FormChangeDeposit(CIdsObject* session)
    : BaseProcessForm(session)
{
    Init(QStringLiteral("qrc:/FormChangeDeposit.qml"), QStringLiteral("changeDepositModel"));
    ConnectSession(SIGNAL(ChangeDepoConfirm()), SLOT(DepoChanged()));
    ConnectSession(SIGNAL(DealerServerIsConnect()), SLOT(ReInitDeal()));
}

// Both ends belong to the range: 1 and 50000 pass, 0 and 50001 are refused.
QString FormChangeDeposit::RangeRefusal(int value)
{
    if (value >= kLowest && value <= kHighest)
        return QString();
    return QStringLiteral("The deposit can be set from %1 to %2 USD.")
        .arg(Model::ConversionModel::ToString(kLowest), Model::ConversionModel::ToString(kHighest));
}

void FormChangeDeposit::StartProcess(int value)
{
    m_value = value;
    CIdsObject* session = getIdsMain();
    // A negative amount is dropped without a message; 0 goes on and gets the range refusal.
    if (value < 0 || !session || status() == Process || m_answered)
        return;
    // Refused here, with the range: the form stays open for another amount.
    const QString refusal = RangeRefusal(value);
    if (!refusal.isEmpty()) {
        auto* message = new FormMessage(GetSession(), Gui::Error, -1, refusal, QString());
        DialogPresenter::ExecOwned(new QmlFormDialog(this, message));
        return;
    }
    // Set before sending, since the answer handlers ignore whatever comes outside Process.
    setStatus(Process);
    session->ChangeVirtualDepo(double(value));
}

void FormChangeDeposit::CloseForm()
{
    // The first close during a request only gives up the wait, and a late answer is then ignored.
    // The next close ends the form.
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
    setStatus(Wait);
    // The server's refusal; closed, it leaves the form open for another amount.
    auto* message = new FormMessage(GetSession(), Gui::Error, code, error, QString());
    DialogPresenter::ExecOwned(new QmlFormDialog(this, message));
}

void FormChangeDeposit::DepoChanged()
{
    if (status() != Process || m_answered)
        return;
    // Set before the message, so that StartProcess cannot send another amount while it is on
    // screen.
    m_answered = true;
    setStatus(Wait);
    auto* message = new FormMessage(GetSession(), Gui::Success, -1, AccountText("EX0291"), QString());
    // A false result means that the form went while the message was shown, so nothing may be
    // emitted.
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
