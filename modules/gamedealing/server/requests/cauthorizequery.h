#pragma once

#include "modules/gamedealing/server/requests/binaryquery.h"

#include <QString>

namespace Communication {
class DealingClient;
}

namespace base_query {

// Requests 141 and 164: a login on the link it came on. Any login and password are taken; the
// pair selects the account. The decoded pair is never logged.
class CAuthorizeQuery : public BinaryQuery
{
public:
    // The longest body the terminal sends: two bytes and a 200-byte text field.
    static constexpr int MaxBody = 202;

    CAuthorizeQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        Communication::DealingClient* connection, const server_packet::CIdsPacket& frame);
    void DoPacket() override;
    bool CheckAuthorize(const CDealingConnection* connection) const override;

    bool IsValid() const { return m_valid; }
    const QString& Login() const { return m_login; }
    const QString& Password() const { return m_password; }

private:
    void DoStartPacketForData(main_client::CMainClient& account, const owner_out::COwnerClient& owner);
    void DoVersionPacketForDealing(main_client::CMainClient& account, const owner_out::COwnerClient& owner);

    Communication::DealingClient* m_connection;
    uint8_t m_first = 0;
    uint8_t m_second = 0;
    QString m_login;
    QString m_password;
    bool m_valid = false;
};

} // namespace base_query
