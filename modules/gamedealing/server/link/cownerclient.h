#pragma once

#include <QString>

namespace main_client {
class CMainClient;
}
namespace Communication {
class DealingClient;
}

namespace owner_out {

// Where a reply goes: an account's dealer link (0) or data link (1); 3 none.
class COwnerClient
{
public:
    enum Kind { Dealer = 0, Data = 1, None = 3 };

    COwnerClient() = default;
    COwnerClient(main_client::CMainClient* account, int kind)
        : account(account)
        , kind(kind)
    {
    }
    bool operator==(const COwnerClient& other) const
    {
        return account == other.account && kind == other.kind;
    }

    // Posts the bytes to the owner's link; 0 without account. Throws SocketExistException when
    // the account has no such link and SocketOwnerException for another kind. Call it holding
    // the account list's lock: the account's links change only under it.
    int OutData(const unsigned char* data, int n) const;
    // The same link without writing; null without account or for another kind.
    Communication::DealingClient* getCurrentSocket() const;

    main_client::CMainClient* account = nullptr;
    int kind = None;
};

} // namespace owner_out
