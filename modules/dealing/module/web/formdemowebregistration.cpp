/*
 * Registers a practice account by turning signals into one blocking call. RequestTemporaryAccount
 * asks the session for a login and then sits in a local event loop, while slots tied to the
 * session, its links and a timer decide how that wait ends. Success builds the web window and
 * hands it the login before the dialog is run; failures end the wait with 0 and show a message.
 * The state of the loop is the shared guard: a slot that finds it no longer running ignores its
 * signal.
 */
#include "formdemowebregistration.h"

#include "common/settings/csettings.h"
#include "framework/log/loghelper.h"
#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/module/web/weblibrary.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace Gui {

FormDemoWebRegistration::FormDemoWebRegistration(
    QWidget* parent, ids::CIdsBase* session, QString const& registrationAddress, QObject* window)
    : QObject(nullptr)
    , m_parent(parent)
    , m_session(session)
    , m_loop(new QEventLoop(this))
    , m_wait(new QTimer(this))
    , m_registrationAddress(registrationAddress)
    , m_window(window)
{
    m_wait->setSingleShot(true);
    connect(m_wait, &QTimer::timeout, this, &FormDemoWebRegistration::OnWaitExpired);
    // Without a session nothing is connected, and RequestTemporaryAccount returns before it starts
    // a wait.
    if (!m_session)
        return;
    connect(m_session, &ids::CIdsBase::TemporaryAccountCreated, this,
        &FormDemoWebRegistration::OnTemporaryAccountCreated);
    Ids::DealingSession& links = m_session->GetDealingSession();
    connect(
        &links, &Ids::DealingSession::DataDisconnect, this, &FormDemoWebRegistration::HandleConnectionLost);
    connect(
        &links, &Ids::DealingSession::DealerDisconnect, this, &FormDemoWebRegistration::HandleConnectionLost);
    // The requester and the account session carry these under the same names.
    connect(
        m_session, SIGNAL(ServerReject(int, QString, int)), this, SLOT(OnServerReject(int, QString, int)));
    // Qt normalises these signatures, so the slot taking a const reference matches the by-value
    // form written here.
    connect(m_session, SIGNAL(XmlRejectMessage(Common::CSettings)), this,
        SLOT(OnServerReject(Common::CSettings)));
    connect(
        m_session, SIGNAL(ServerRejectInstant(CReject)), this, SLOT(OnGenerateDemoAccountReject(CReject)));
    connect(m_session, SIGNAL(CloseDialogs()), this, SLOT(OnCloseDialogs()));
}

FormDemoWebRegistration::~FormDemoWebRegistration()
{
    // The dialog may already be gone; the QPointer is then null and the delete does nothing.
    // Deleting the loop by hand also takes it off this object's child list, so QObject does not
    // delete it again.
    delete m_dialog.data();
    delete m_loop;
}

QString FormDemoWebRegistration::Text(const char* key) const
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

bool FormDemoWebRegistration::CreateWebWindow()
{
    // The web engine is mapped only for the page itself.
    if (Gui::WebWindows* library = IdsModule::WebLibrary::Get())
        m_web
            = library->CreateAccountConverting(m_parent, m_session, m_registrationAddress, nullptr, m_window);
    // Covers both a library that did not load and one that returned no window. m_web stays null,
    // so a later account reply tries again.
    if (!m_web) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("The web windows did not load: no practice account is registered"));
        return false;
    }
    m_dialog = m_web->Dialog();
    m_dialog->setWindowTitle(CMainWindowModuleWrapper().GetProductShortName());
    m_web->SetLostConnectionTexts(Text("id1137"), Text("id1291"));
    // The window's class lives in the web library: its signal is reached by name.
    connect(m_dialog, SIGNAL(ConvertToDemoCompletedSuccessfully()), this,
        SLOT(OnConvertToDemoCompletedSuccessfully()));
    return true;
}

void FormDemoWebRegistration::RequestTemporaryAccount()
{
    if (!m_session)
        return;
    // Checked before the login request, so an empty address leaves no unused account behind.
    if (m_registrationAddress.isEmpty()) {
        ShowErrorDialog(kNoPageCode, Text("id1362"), QString());
        return;
    }
    // The window and this object may go in the loops below.
    QPointer<FormDemoWebRegistration> self(this);
    m_session->LoginWithoutRegistration(1);
    m_wait->start(m_waitMilliseconds);
    const int result = m_loop->exec(QEventLoop::DialogExec);
    // self is tested first, because the members cannot be read once this object is gone. Only a
    // created account with an open window gives 1; a reject, a lost link or an expired timer gives
    // 0.
    if (!self || result != 1 || !m_dialog)
        return;
    Gui::DialogPresenter::Exec(*m_dialog);
}

void FormDemoWebRegistration::EndWait(int result)
{
    // The timer is stopped with the loop, so an answer after 5 seconds of a 60000 ms wait leaves
    // no timeout to fire later.
    m_wait->stop();
    m_loop->exit(result);
}

void FormDemoWebRegistration::OnTemporaryAccountCreated(QString const& login, QString const& password)
{
    // An account that comes after the timeout or a reject is dropped, since the user has already
    // been told of the failure.
    if (!m_loop->isRunning())
        return;
    // A registration window that cannot open is said, never left unexplained.
    if (!m_web && !CreateWebWindow()) {
        EndWait(0);
        ShowErrorDialog(kNoPageCode, Text("id1362"), QString());
        return;
    }
    // exit only marks the loop as ended. exec returns after this slot does, so the page has its
    // login and password before the dialog is run.
    EndWait(1);
    m_web->ShowRegistrationPage(login, password);
}

void FormDemoWebRegistration::OnConvertToDemoCompletedSuccessfully()
{
    if (m_web)
        emit NewDemoAccountRegistrationSuccessfully(m_web->GetLogin(), m_web->GetPassword());
}

void FormDemoWebRegistration::OnServerReject(int code, QString const& error, int)
{
    if (!m_loop->isRunning())
        return;
    EndWait(0);
    ShowErrorDialog(code, error, QString());
}

void FormDemoWebRegistration::OnServerReject(Common::CSettings const& reject)
{
    // A missing attribute falls back to 0 or an empty text. The note type is passed on, but the
    // overload does not use it.
    OnServerReject(reject.GetAttribute<int>(QStringLiteral("ErrorId"), 0),
        reject.GetAttribute<QString>(QStringLiteral("MSG"), QString()),
        reject.GetAttribute<int>(QStringLiteral("NoteType"), 0));
}

void FormDemoWebRegistration::OnGenerateDemoAccountReject(CReject const& reject)
{
    OnServerReject(reject.GetErrorCode(), reject.GetErrorStr(), 0);
}

void FormDemoWebRegistration::HandleConnectionLost()
{
    // If both links drop, the first signal ends the wait and the second stops here, so one message
    // is shown. Once the page is open, the texts given to SetLostConnectionTexts serve instead.
    if (!m_loop->isRunning())
        return;
    EndWait(0);
    ShowErrorDialog(-126, Text("id1137"), Text("id1291"));
}

void FormDemoWebRegistration::OnWaitExpired()
{
    if (!m_loop->isRunning())
        return;
    // Ending the wait before the message matters: the message runs inside this slot, and signals
    // arriving meanwhile must find the loop ended.
    EndWait(0);
    ShowErrorDialog(kWaitExpiredCode, Text("EX0156") + QLatin1Char(' ') + Text("EX0159"), Text("id1291"));
}

void FormDemoWebRegistration::ShowErrorDialog(int code, QString const& text, QString const& title)
{
    auto* form = new Gui::FormMessage(m_session, Gui::Error, code, text, title);
    Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(m_parent, form));
}

void FormDemoWebRegistration::OnCloseDialogs()
{
    // Closing the visible dialog with 0 lets the modal call in RequestTemporaryAccount return.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->done(0);
}

} // namespace Gui
