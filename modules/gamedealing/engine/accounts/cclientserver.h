#pragma once

#include "modules/gamedealing/engine/positions/clistpositionnlf.h"

#include <QString>

#include <cstdint>

namespace main_client {
class CMainClient;
}

namespace Database {

struct CNameClientServer
{
    QString login;
    QString password;
};

// What a quote did to an account.
struct CStateChangeQuote
{
    int32_t changed = 0;
    uint8_t marginCall = 0;
    uint8_t limitsHit = 0;
};

// A game account's money and positions.
class CClientServer
{
public:
    CClientServer(const QString& login, const QString& password, double deposit);

    // Revalues on the quote, closes positions at their limits, runs the margin call.
    void ChangeQuote(
        const subs::CSubscriberItem* item, main_client::CMainClient* account, CStateChangeQuote& state);

    double Deposit;
    uint32_t Margin = 100;
    uint32_t BankId = 14;
    uint8_t Virtuall = 21;
    bool IsTemporary = false;
    CNameClientServer Name;
    CListPositionNlf Positions;
};

} // namespace Database
