/*
 * Ties the link session to its owner: session signals reach the virtual slots, and posted frames
 * reach ReciveIDSMessage, both of which derived classes override.
 */
#include "modules/dealing/link/cidsbase.h"

#include "modules/dealing/link/events/receiveidsmessageevent.h"
#include "modules/dealing/link/idsmoduleservices.h"

namespace ids {

CIdsBase::CIdsBase()
    : m_session(this)
    , m_loginData(std::make_unique<CLoginData>())
{
    connect(&m_session, &Ids::DealingSession::SetDataConnect, this, &CIdsBase::OnDataServerConnected);
    connect(&m_session, &Ids::DealingSession::SetDealerConnect, this, &CIdsBase::OnDealerServerConnected);
    connect(&m_session, &Ids::DealingSession::DataDisconnect, this, &CIdsBase::OnDataServerDisconnected);
    // A dropped data connection counts as a disconnect here. The dealer link needs no such line,
    // since the session reports its drops as DealerDisconnect.
    connect(&m_session, &Ids::DealingSession::DataDropped, this, &CIdsBase::OnDataServerDisconnected);
    connect(&m_session, &Ids::DealingSession::DealerDisconnect, this, &CIdsBase::OnDealerServerDisconnected);
}

// The session emits its disconnect signals while it is destroyed. The derived part is gone by
// then, so they end in the empty slots of this class.
CIdsBase::~CIdsBase() = default;

QString CIdsBase::GetTemporaryLoginPrefix() const
{
    switch (IdsModuleServices::CompanyType()) {
    case 0:
        return QStringLiteral("DB");
    case 1:
        return QStringLiteral("DC");
    default:
        return QString();
    }
}

void CIdsBase::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(1001) && event->type() != QEvent::Type(1002))
        return;
    auto* received = dynamic_cast<events::ReceiveIdsMessageEvent*>(event);
    if (!received)
        return;
    ReciveIDSMessage(received->GetPacket(), received->GetTypeConnect());
}

} // namespace ids
