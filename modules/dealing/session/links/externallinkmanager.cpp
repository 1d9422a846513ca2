/*
 * Runs one external-link request at a time. ShowLink announces that dealing is busy, sends the
 * request and starts the timer; a matching answer, a matching reject, the time-out, a lost link or
 * a new dealer connection ends it. m_pending holds the request's id and doubles as the busy flag,
 * with kFree for idle. The handlers call Stop before they announce anything or open a dialog, so
 * the manager is already free if a dialog runs its own event loop.
 */
#include "externallinkmanager.h"

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/object/sessionhost.h"

#include <QTimer>

namespace IdsVantor {

namespace {
// Error messages of the manager's dialog.
constexpr int kErrorStatus = 2;
constexpr SkinSoundElement kErrorSound = 8;
} // namespace

QString ExternalLinkManager::Text(const char* key) const
{
    ids::SessionHost* host = m_session ? m_session->GetHost() : nullptr;
    // Without a host the key itself is shown, so a message is not left blank.
    return host ? host->Text(key) : QString::fromLatin1(key);
}

ExternalLinkManager::ExternalLinkManager(CIdsObject* session)
    : QObject(session)
    , m_session(session)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ExternalLinkManager::OnRequestTimeoutExpired);
    // Without a session nothing is connected and ShowLink returns at once, so the manager does not
    // become busy. The handlers rely on this: after IsBusy() they use m_session without testing
    // it.
    if (!session)
        return;
    connect(
        session, &CIdsObject::ExternalLinkWasObtained, this, &ExternalLinkManager::OnExternalLinkWasObtained);
    connect(session, &CIdsObject::ServerRejectInstant, this, &ExternalLinkManager::OnServerInstantReject);
    connect(session, &CIdsObject::DealerServerIsConnect, this, &ExternalLinkManager::OnDealerServerConnected);
    Ids::DealingSession& link = session->GetDealingSession();
    connect(&link, &Ids::DealingSession::DataDisconnect, this, &ExternalLinkManager::OnServerDisconnected);
    connect(&link, &Ids::DealingSession::DealerDisconnect, this, &ExternalLinkManager::OnServerDisconnected);
}

void ExternalLinkManager::ShowLink(unsigned short linkType)
{
    if (!m_session)
        return;
    m_session->EmitDealingNotify(int(DealingRequestTypes::DealingIsBusy));
    // A reject is matched by this id. An answer is matched by its link type, since
    // ExternalLinkWasObtained carries no id.
    m_pending = m_session->GetNextProcessId();
    m_pendingType = linkType;
    m_session->RequestLink(linkType, m_pending);
    m_timer->start(m_answerMilliseconds);
}

void ExternalLinkManager::Stop()
{
    m_timer->stop();
    m_pending = kFree;
}

void ExternalLinkManager::SetIsFree()
{
    Stop();
}

void ExternalLinkManager::OnExternalLinkWasObtained(unsigned short linkType, const QString& link)
{
    // Only the answer to the request in flight opens anything.
    if (!IsBusy() || linkType != m_pendingType)
        return;
    Stop();
    m_session->EmitDealingNotify(int(DealingRequestTypes::DealEnabled));
    if (ids::SessionHost* host = m_session->GetHost())
        host->ShowExternalLink(linkType, link);
}

void ExternalLinkManager::OnServerInstantReject(CReject reject)
{
    if (!IsBusy() || reject.getProcessId() != m_pending)
        return;
    Stop();
    m_session->EmitDealingNotify(int(DealingRequestTypes::DealEnabled));
    // Status 0 makes ShowErrorDialog play the error sound, and the null title selects the default
    // one.
    ShowErrorDialog(reject.GetErrorStr(), reject.GetErrorCode(), 0, QString());
}

void ExternalLinkManager::OnRequestTimeoutExpired()
{
    if (!IsBusy())
        return;
    Stop();
    m_session->EmitDealingNotify(int(DealingRequestTypes::DealEnabled));
    ids::IdsModuleServices* services = ids::IdsModuleServices::Instance();
    const QString support = services ? services->ChatSupportLink() : QString();
    // The support link takes the place of %1 in the text; without the services it is replaced by
    // nothing.
    ShowErrorDialog(Text("id1361").replace(QLatin1String("%1"), support), -121, kErrorStatus, Text("id1362"));
}

void ExternalLinkManager::OnServerDisconnected()
{
    if (!IsBusy())
        return;
    Stop();
    // The loss of either link arrives here, so dealing is announced as disabled and not as enabled
    // again.
    m_session->EmitDealingNotify(int(DealingRequestTypes::DealDisabled));
    ShowErrorDialog(Text("id0618"), -122, kErrorStatus, QString());
}

void ExternalLinkManager::OnDealerServerConnected()
{
    // Frees the manager without a dealing notice or a message.
    Stop();
}

void ExternalLinkManager::ShowErrorDialog(const QString& message, int code, int status, QString title)
{
    // Tests for null and not for empty, so a title passed as "" stays empty.
    if (title.isNull())
        title = Text("id1291");
    // An error form plays the error sound itself.
    if (status != kErrorStatus)
        m_session->playSound(kErrorSound);
    if (ids::SessionHost* host = m_session->GetHost())
        host->ShowErrorDialog(code, message, status, title);
}

} // namespace IdsVantor
