/*
 * Switches the study mode on the server once local checks have passed. setIsStudy holds the wanted
 * state; StartProcess compares it with the session's, checks server and account, sends the request
 * and starts the reply timer. The confirm and reject slots then end the form through the base
 * class's Finish.
 */
#include "modules/dealing/forms/account/formchangeisstudy.h"

#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/notices/formlevelerror.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

// Starts from the session's present mode, or from off without a session.
FormChangeIsStudy::FormChangeIsStudy(CIdsObject* session)
    : BaseServerModeForm(session)
    , m_isStudy(session && session->GetIsInStudyMode())
{
    Init(QStringLiteral("qrc:/FormChangeIsStudy.qml"), QStringLiteral("changeIsStudyModel"));
    ConnectSession(SIGNAL(ServerRejectInstant(CReject)), SLOT(ChangeIsStudyReject(CReject)));
    ConnectSession(SIGNAL(IsStudyChanged()), SLOT(ChangeIsStudyConfirm()));
}

void FormChangeIsStudy::setIsStudy(bool isStudy)
{
    if (m_isStudy == isStudy)
        return;
    m_isStudy = isStudy;
    emit isStudyChanged();
}

void FormChangeIsStudy::ShowLevelError(const QStringList& lines)
{
    CIdsObject* session = getIdsMain();
    auto* form = new FormLevelError(session, lines);
    DialogPresenter::ExecOwned(new QmlFormDialog(session ? session->ParentWidget() : nullptr, form));
}

// Only switching on has conditions: the account must not be temporary and must be an instant one.
// Switching off passes at once, as does a missing session.
bool FormChangeIsStudy::CheckConnectTrainingMode()
{
    CIdsObject* session = getIdsMain();
    if (!m_isStudy || !session)
        return true;
    if (session->IsTemporaryAccount()) {
        ShowLevelError({ AccountText("id1371"), AccountText("id1372") });
        return false;
    }
    if (!session->IsInstant()) {
        ShowLevelError({ AccountText("id1371"), AccountText("id1373") });
        return false;
    }
    return true;
}

void FormChangeIsStudy::StartProcess()
{
    CIdsObject* session = getIdsMain();
    if (status() == Process || !session)
        return;
    // Nothing would change, so no request is sent and the form closes as rejected.
    if (m_isStudy == session->GetIsInStudyMode()) {
        emit Reject();
        return;
    }
    // A server without the study service would never answer.
    if (!session->IsServerSupportSkillLevel()) {
        ShowLevelError({ AccountText("id1371") });
        emit Reject();
        return;
    }
    // Entered before the check, because that may show a dialog; a second StartProcess during it
    // then returns at once.
    setStatus(Process);
    if (!CheckConnectTrainingMode()) {
        setStatus(Wait);
        emit Reject();
        return;
    }
    session->ChangeIsStudy(m_isStudy);
    // Started last, so that the time a notice was on screen does not count as waiting for the
    // server.
    StartReplyTimer();
}

void FormChangeIsStudy::ChangeIsStudyConfirm()
{
    if (status() == Process)
        Finish(true, AccountText("id1284"));
}

// Shows the reject's own text, where the confirmation has a fixed one.
void FormChangeIsStudy::ChangeIsStudyReject(const CReject& reject)
{
    if (status() == Process)
        Finish(false, reject.GetErrorStr());
}

} // namespace Gui
