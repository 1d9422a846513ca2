#include "modules/dealing/forms/account/formchangeisstudy.h"

#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/notices/formlevelerror.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QTimer>

namespace Gui {

FormChangeIsStudy::FormChangeIsStudy(CIdsObject* session)
    : BaseProcessForm(session)
    , m_timer(new QTimer(this))
    , m_isStudy(session && session->GetIsInStudyMode())
{
    m_timer->setSingleShot(true);
    Init(QStringLiteral("qrc:/FormChangeIsStudy.qml"), QStringLiteral("changeIsStudyModel"));
    ConnectSession(SIGNAL(ServerRejectInstant(CReject)), SLOT(ChangeIsStudyReject(CReject)));
    ConnectSession(SIGNAL(IsStudyChanged()), SLOT(ChangeIsStudyConfirm()));
    ConnectSession(SIGNAL(DealerDisconnected()), SLOT(DealerDisconnected()));
    connect(m_timer, &QTimer::timeout, this, &FormChangeIsStudy::TimerDone);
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
    QmlFormDialog dialog(session ? session->ParentWidget() : nullptr, form);
    DialogPresenter::Exec(dialog);
}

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
    setStatus(Process);
    if (!CheckConnectTrainingMode()) {
        setStatus(Wait);
        emit Reject();
        return;
    }
    session->ChangeIsStudy(m_isStudy);
    m_timer->start(m_timeout);
}

void FormChangeIsStudy::CloseForm()
{
    if (status() == Wait)
        emit Reject();
}

void FormChangeIsStudy::OnServerReject(int, const QString&, int) { }

void FormChangeIsStudy::ShowDealingReply(int status, const QString& text)
{
    m_timer->stop();
    if (ids::CIdsBase* session = GetSession())
        session->disconnect(this);
    auto* message
        = new FormMessage(GetSession(), Gui::DealingMessageStatus(status), -1, text, AccountText("id0003"));
    QmlFormDialog dialog(this, message);
    DialogPresenter::Exec(dialog);
}

void FormChangeIsStudy::ChangeIsStudyConfirm()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    ShowDealingReply(Gui::Success, AccountText("id1284"));
    emit Accept();
}

void FormChangeIsStudy::ChangeIsStudyReject(const CReject& reject)
{
    if (status() != Process)
        return;
    setStatus(Wait);
    ShowDealingReply(Gui::Error, reject.GetErrorStr());
    emit Reject();
}

void FormChangeIsStudy::DealerDisconnected()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    ShowDealingReply(Gui::Error, AccountText("id0007"));
    emit Reject();
}

void FormChangeIsStudy::TimerDone()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    if (CIdsObject* session = getIdsMain())
        session->Restart();
    emit Reject();
}

} // namespace Gui
