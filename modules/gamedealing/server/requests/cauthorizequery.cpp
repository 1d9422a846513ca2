#include "modules/gamedealing/server/requests/cauthorizequery.h"

#include "modules/dealing/core/scrambler.h"
#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/server/link/dealingclient.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <vector>

namespace base_query {

CAuthorizeQuery::CAuthorizeQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    Communication::DealingClient* connection, const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
    , m_connection(connection)
{
    if (m_body.size() > size_t(MaxBody))
        return;
    m_valid = true;
    if (m_body.size() < 3)
        return;
    m_first = m_body[0];
    m_second = m_body[1];
    const unsigned long n = static_cast<unsigned long>(m_body.size() - 2);
    std::vector<char> text(n + 1, 0);
    IdsModule::Decrypt(reinterpret_cast<const char*>(m_body.data() + 2), n, text.data());
    const QString decoded = QString::fromLatin1(text.data());
    m_login = decoded.section(QLatin1Char(' '), 0, 0);
    m_password = decoded.section(QLatin1Char(' '), 1, 1);
}

bool CAuthorizeQuery::CheckAuthorize(const CDealingConnection* connection) const
{
    return connection && connection == m_connection;
}

void CAuthorizeQuery::DoPacket()
{
    if (!m_valid || !m_connection)
        return;
    main_client::CMainClient* account = m_worker.mc_createClient(m_login, m_password, m_connection->IsOwn());
    if (!account)
        return;
    const owner_out::COwnerClient owner = m_worker.BindLink(account, m_connection);
    m_owner = owner;
    // Another client's login that the terminal's own session keeps out is not answered.
    if (owner.kind == owner_out::COwnerClient::None)
        return;
    m_worker.Accounts().Apply(account, [&](main_client::CMainClient& a) {
        main_work::CBuffOutPaket buffer;
        server_packet::CIdsPacket frame = main_work::CMainWorker::CreateLoginAcceptEx(a);
        m_worker.SendFrame(owner, frame, buffer);
        frame = main_work::CMainWorker::CreateVersionData();
        m_worker.SendFrame(owner, frame, buffer);
        frame = server_packet::CIdsPacket(206, nullptr, 0);
        m_worker.SendFrame(owner, frame, buffer);
        if (owner.kind == owner_out::COwnerClient::Data)
            DoStartPacketForData(a, owner);
        else if (owner.kind == owner_out::COwnerClient::Dealer)
            DoVersionPacketForDealing(a, owner);
        frame = server_packet::CIdsPacket(207, nullptr, 0);
        m_worker.SendFrame(owner, frame, buffer);
    });
}

void CAuthorizeQuery::DoStartPacketForData(
    main_client::CMainClient& account, const owner_out::COwnerClient& owner)
{
    main_work::CBuffOutPaket buffer;
    m_worker.SendUserInfo(account);
    m_worker.SendPositionList(account);
    m_worker.SendLeverage(owner);
    server_packet::CIdsPacket frame = main_work::CMainWorker::CreateTariffName();
    m_worker.SendFrame(owner, frame, buffer);
    frame = main_work::CMainWorker::CreateQuoteType(account.QuoteType());
    m_worker.SendFrame(owner, frame, buffer);
    m_worker.SendSkillLevel(owner);
    m_worker.SendInstrumentList(owner);
    frame = main_work::CMainWorker::CreateTraderOptions(account);
    m_worker.SendFrame(owner, frame, buffer);
}

void CAuthorizeQuery::DoVersionPacketForDealing(
    main_client::CMainClient& account, const owner_out::COwnerClient& owner)
{
    main_work::CBuffOutPaket buffer;
    server_packet::CIdsPacket frame = main_work::CMainWorker::CreateQuoteType(account.QuoteType());
    m_worker.SendFrame(owner, frame, buffer);
    m_worker.SendInitControl(owner);
    frame = main_work::CMainWorker::CreateTraderOptions(account);
    m_worker.SendFrame(owner, frame, buffer);
}

} // namespace base_query
