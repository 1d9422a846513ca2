/*
 * Ends the wait of a form that has asked the server to switch a mode. The derived form enters
 * Process, sends its request and calls StartReplyTimer; an answer, a lost dealer link or the
 * time-out then closes it. The handlers act only in Process and leave that state first, so that
 * just one of them ends the form.
 */
#include "modules/dealing/forms/account/baseservermodeform.h"

#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QTimer>

namespace Gui {

BaseServerModeForm::BaseServerModeForm(CIdsObject* session)
    : BaseProcessForm(session)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    ConnectSession(SIGNAL(DealerDisconnected()), SLOT(DealerDisconnected()));
    connect(m_timer, &QTimer::timeout, this, &BaseServerModeForm::TimerDone);
}

void BaseServerModeForm::CloseForm()
{
    if (status() == Wait)
        emit Reject();
}

// Left empty, so that a general reject does not end the form; a derived form listens for the
// reject of its own request.
void BaseServerModeForm::OnServerReject(int, const QString&, int) { }

void BaseServerModeForm::StartReplyTimer()
{
    // The time-out is read here, so a later SetReplyTimeout does not change a running wait.
    m_timer->start(m_timeout);
}

void BaseServerModeForm::Finish(bool accepted, const QString& text)
{
    // Must precede the message: events still run while it is shown, and they must find the form
    // out of Process.
    setStatus(Wait);
    m_timer->stop();
    // While the answer is on screen nothing else of the session reaches the form.
    if (ids::CIdsBase* session = GetSession())
        session->disconnect(this);
    auto* message = new FormMessage(
        GetSession(), accepted ? Gui::Success : Gui::Error, -1, text, AccountText("id0003"));
    // Nothing more if this form went under the wait.
    if (!DialogPresenter::ExecOwned(new QmlFormDialog(this, message)))
        return;
    if (accepted)
        emit Accept();
    else
        emit Reject();
}

void BaseServerModeForm::DealerDisconnected()
{
    if (status() == Process)
        Finish(false, AccountText("id0007"));
}

void BaseServerModeForm::TimerDone()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    if (CIdsObject* session = getIdsMain())
        session->Restart();
    emit Reject();
}

} // namespace Gui
