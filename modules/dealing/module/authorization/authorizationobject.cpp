/*
 * Runs one customer's login attempts on a dealing session and reports their progress and outcome
 * back to that customer. An attempt moves the state to Processed and starts a timer; it ends
 * through a session signal, a lost link, a cancel or the timer, and those paths return the state
 * to Wait. SetState is the common gate that stops the timer and notifies the customer. Failure
 * dialogs run nested event loops, so state is settled before they open and the object's survival
 * is checked where it is used afterwards.
 */
#include "modules/dealing/module/authorization/authorizationobject.h"

#include "common/settings/csettings.h"
#include "framework/log/loghelper.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/messages/formotherloginplatform.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/web/formdemowebregistration.h"
#include "modules/dealing/session/base/cgetnewdemoaccount.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/rejects/creject.h"
#include "services/files/desktop.h"

#include <algorithm>

namespace IdsModule {

namespace {

// The reject types this object answers to. LinkLost also passes the first two to OnServerReject,
// so a dropped link passes the same filter as a server reject.
constexpr int kDataLogin = 141;
constexpr int kDealerLogin = 164;
constexpr int kLoginWithoutRegistration = 187;

} // namespace

AuthorizationObject::AuthorizationObject(CIdsObject* session, Ids::AuthorizationCustomer* customer,
    QWidget* parent, CIdsModule* module, std::function<void()> release)
    : AuthorizationServer(customer)
    , m_session(session)
    , m_module(module)
    , m_parent(parent)
    , m_release(std::move(release))
{
    m_loginWait.setSingleShot(true);
    m_loginWait.setInterval(kLoginWaitMilliseconds);
    connect(&m_loginWait, &QTimer::timeout, this, &AuthorizationObject::OnLoginWaitExpired);
    // Reported directly because SetState stays silent when the state does not change.
    ServiceStateChanged(Ids::Wait);
    // Without a session nothing is connected, and the public operations must check for null
    // themselves.
    if (!m_session)
        return;
    connect(m_session, &CIdsObject::authorizationOk, this, &AuthorizationObject::OnAuthorizationOk);
    connect(m_session, &CIdsObject::authorizationBadTerminal, this,
        &AuthorizationObject::OnAuthorizationBadTerminal);
    connect(m_session, &CIdsObject::ServerReject, this,
        qOverload<int, QString, int>(&AuthorizationObject::OnServerReject));
    connect(m_session, &CIdsObject::XmlRejectMessage, this,
        qOverload<const Common::CSettings&>(&AuthorizationObject::OnServerReject));
    connect(
        m_session, &CIdsObject::ServerRejectInstant, this, &AuthorizationObject::OnGenerateDemoAccountReject);
    Ids::DealingSession& links = m_session->GetDealingSession();
    connect(
        &links, &Ids::DealingSession::DataDisconnect, this, &AuthorizationObject::OnDataServerDisconnected);
    connect(&links, &Ids::DealingSession::DealerDisconnect, this,
        &AuthorizationObject::OnDealerServerDisconnected);
    // Either link coming up is enough to set the flag, which LinkLost reads to choose its message.
    for (auto signal : { &Ids::DealingSession::SetDataConnect, &Ids::DealingSession::SetDealerConnect })
        connect(&links, signal, this, [this](const char*) { m_linkUp = true; });
}

AuthorizationObject::~AuthorizationObject()
{
    // Called in the destructor body, while the AuthorizationServer base that received the customer
    // is still whole.
    ServiceWasShutdown();
}

void AuthorizationObject::SetState(Ids::AuthorizationServiceStates state)
{
    if (state == m_state)
        return;
    // Leaving Processed by whatever path disarms the timer, so callers need not stop it
    // themselves.
    if (state != Ids::Processed)
        m_loginWait.stop();
    // Stored before the notification, so a customer that calls back in from it meets the new
    // state.
    m_state = state;
    ServiceStateChanged(state);
}

bool AuthorizationObject::IsMyReject(int frameType)
{
    return frameType == kDataLogin || frameType == kDealerLogin || frameType == kLoginWithoutRegistration;
}

bool AuthorizationObject::IsAuthorizationAvailable(
    const CIdsObject* session, const QString& login, const QString& password)
{
    return session && !session->IsInGameMode() && !session->IsLogIn() && !login.isEmpty()
        && !password.isEmpty();
}

void AuthorizationObject::CustomerHasDisconnected()
{
    AuthorizationServer::CustomerHasDisconnected();
    // Released from the event loop: the customer's call is still on the stack.
    if (m_release)
        m_release();
}

// True means that the attempt has started, not that the login succeeded; the outcome arrives later
// through the session's signals. A non-zero result from the session undoes the start and returns
// false.
bool AuthorizationObject::Authorize(const QString& login, const QString& password)
{
    if (m_state == Ids::Processed || !IsAuthorizationAvailable(m_session, login, password))
        return false;
    // State and timer are set before the session is called: LinkLost ignores signals outside an
    // attempt, and StartLoginWait clears the link flag, which would erase a connection made
    // earlier.
    SetState(Ids::Processed);
    StartLoginWait();
    const QByteArray login8 = login.toLocal8Bit();
    const QByteArray password8 = password.toLocal8Bit();
    if (!m_session->authorization(login8.constData(), password8.constData(), 0))
        return true;
    SetState(Ids::Wait);
    return false;
}

void AuthorizationObject::GenerateDemoAccount()
{
    if (!m_session)
        return;
    SetState(Ids::GeneratingAccount);
    QPointer<AuthorizationObject> self(this);
    // Declared before the form that holds its address, so it is destroyed after it.
    ids::CGetNewDemoAccount requester;
    const QString address = m_module ? m_module->LinkForAccountConverting() : QString();
    Gui::FormDemoWebRegistration form(m_parent, &requester, address, m_session->ParentWidget());
    connect(&form, &Gui::FormDemoWebRegistration::NewDemoAccountRegistrationSuccessfully, this,
        &AuthorizationObject::OnNewDemoAccountRegistrationSuccessfully);
    if (m_registrationSetup)
        m_registrationSetup(form);
    form.RequestTemporaryAccount();
    // The object may be gone once the request returns, hence the guarded pointer.
    if (self)
        SetState(Ids::Wait);
}

void AuthorizationObject::AuthorizeWithoutRegistration(int kind)
{
    if (!m_session || m_state == Ids::Processed || m_state == Ids::Logined)
        return;
    SetState(Ids::Processed);
    StartLoginWait();
    m_session->LoginWithoutRegistration(kind);
}

void AuthorizationObject::Cancel()
{
    if (!m_session || m_state != Ids::Processed)
        return;
    // The state is still Processed during the stop, so a disconnect raised by it gets past
    // LinkLost's state check and is left to the IsClearingWork check there.
    m_session->StopIdsSession(CIdsObject::CloseByCancel, QString(), QString());
    SetState(Ids::Wait);
}

void AuthorizationObject::RestorePassword()
{
    if (m_module)
        Common::OpenBrowser(m_module->GetForgotSupportLink());
}

void AuthorizationObject::OnAuthorizationOk()
{
    AuthorizationConfirmed();
    // Success also ends in Wait; a repeated Authorize is then refused for as long as the session
    // reports itself logged in.
    SetState(Ids::Wait);
}

void AuthorizationObject::OnAuthorizationBadTerminal(QString message, QString info, QString link)
{
    m_session->StopIdsSession(CIdsObject::CloseBySession, QString(), QString());
    AuthorizationRejected();
    SetState(Ids::Wait);
    auto* form = new Gui::FormOtherLoginPlatform(m_session, message, info, link);
    Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(m_parent, form));
}

// Ends the attempt and shows the reason, once per type at a time. While a dialog for type 141 is
// open, another 141 is dropped, but a 164 still gets through.
void AuthorizationObject::OnServerReject(int error, QString errorDescription, int subCode)
{
    if (!IsMyReject(subCode)
        || std::find(m_shownRejects.begin(), m_shownRejects.end(), subCode) != m_shownRejects.end())
        return;
    m_session->StopIdsSession(CIdsObject::CloseByReject, QString(), QString());
    AuthorizationRejected();
    // Set before the dialog opens, so links dropping during its nested loop find no attempt in
    // progress and LinkLost ignores them.
    SetState(Ids::Wait);
    m_shownRejects.push_back(subCode);
    // The dialog runs a nested loop in which this object may be released; it stays alive.
    QPointer<AuthorizationObject> self(this);
    ShowMessage(error, errorDescription);
    if (self)
        m_shownRejects.erase(
            std::remove(m_shownRejects.begin(), m_shownRejects.end(), subCode), m_shownRejects.end());
}

void AuthorizationObject::OnServerReject(const Common::CSettings& reject)
{
    // NoteType serves as the frame type, so a value of 0 matches none of the accepted types and
    // the reject is dropped.
    OnServerReject(reject.GetAttribute<int>(QStringLiteral("ErrorId"), 0),
        reject.GetAttribute<QString>(QStringLiteral("MSG"), QString()),
        reject.GetAttribute<int>(QStringLiteral("NoteType"), 0));
}

void AuthorizationObject::OnGenerateDemoAccountReject(CReject reject)
{
    // Has an effect only during a login attempt; in other states just the message appears.
    Cancel();
    ShowMessage(reject.GetErrorCode(), reject.GetErrorStr());
}

void AuthorizationObject::OnDataServerDisconnected()
{
    LinkLost(kDataLogin);
}

void AuthorizationObject::OnDealerServerDisconnected()
{
    LinkLost(kDealerLogin);
}

void AuthorizationObject::LinkLost(int frameType)
{
    // The links a session closes while clearing its work are not a lost connection.
    if (m_state != Ids::Processed && m_state != Ids::GeneratingAccount)
        return;
    if (m_session->IsClearingWork())
        return;
    // The message dialog may outlive both this object and the session, so the last step uses a
    // local guarded pointer and touches no member.
    QPointer<CIdsObject> session(m_session);
    // A link that never came up is a server that could not be reached.
    const bool unreachable = m_state == Ids::Processed && !m_linkUp;
    // While an account is being generated the text is id0618 whether or not a link came up.
    const QString text = unreachable ? NotAvailableText() : Text("id0618");
    OnServerReject(0, text, frameType);
    if (session)
        session->SetIsRestoringConnection(false);
}

void AuthorizationObject::OnNewDemoAccountRegistrationSuccessfully(QString login, QString password)
{
    DemoGenerated(login, password);
}

void AuthorizationObject::StartLoginWait()
{
    // Each attempt starts with the flag cleared; otherwise a link from an earlier attempt would
    // hide that the server could not be reached this time.
    m_linkUp = false;
    m_loginWait.start();
}

void AuthorizationObject::OnLoginWaitExpired()
{
    if (!m_session || m_state != Ids::Processed)
        return;
    m_session->StopIdsSession(CIdsObject::CloseByCancel, QString(), QString());
    AuthorizationRejected();
    SetState(Ids::Wait);
    ShowMessage(kLoginWaitExpiredCode, NotAvailableText());
}

QString AuthorizationObject::Text(const char* key) const
{
    // With no module to translate, the key itself is shown, for example "EX0156 EX0159" for the
    // unavailable text.
    return m_module ? m_module->tr(key) : QString::fromLatin1(key);
}

QString AuthorizationObject::NotAvailableText() const
{
    return Text("EX0156") + QLatin1Char(' ') + Text("EX0159");
}

// This object may be released before the call returns, so a caller that uses members afterwards
// must hold a QPointer, as OnServerReject does.
void AuthorizationObject::ShowMessage(int code, const QString& text)
{
    auto* form = new Gui::FormMessage(m_session, Gui::DealingMessageStatus(2), code, text, QString());
    Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(m_parent, form));
}

} // namespace IdsModule
