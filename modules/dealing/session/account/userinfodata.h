/*
 * Holds the account information in one form for all its sources. A constructor per source makes a
 * whole new value; afterwards the two ChangeDepo methods replace the deposit and leave the rest
 * alone.
 */
#pragma once

#include "modules/dealing/session/account/userinforecords.h"

#include <QString>

#include <cstdint>

namespace Common {
class CSettings;
}

namespace userinfo {

// The account information: lot limits, deposit, commissions, margin levels, account kind.
class Data
{
public:
    Data() = default;
    explicit Data(const UserInfo& record);
    Data(const UserInfoEx& record, const QString& login);
    Data(const UserInfoStep& record, const QString& login);
    explicit Data(const Common::CSettings& element);

    // Assigning a fresh object resets each member, including ones added later, to its initialiser
    // below.
    void Init() { *this = Data(); }
    void ChangeDepoUser(ChangeDepo& change) { m_deposit = change.deposit; }
    void ChangeDepoUserDouble(ChangeDepoDouble& change) { m_deposit = change.deposit; }

    int64_t MinLot() const { return m_minLot; }
    int64_t MaxLot() const { return m_maxLot; }
    int64_t StepLot() const { return m_stepLot; }
    double GetUserDepo() const { return m_deposit; }
    // Doubles the stored rate and divides by 1000: 50 gives 0.1. The default of -1 gives -0.002,
    // which is what a caller sees before a fill.
    double GetComissionValue(bool swap) const { return (swap ? m_swapCommission : m_commission) * 2 / 1000; }
    int GetServerMargin() const { return m_serverMargin; }
    double GetMinLimitPL() const { return m_minLimitPL; }
    int GetGroupUser() const { return m_groupType; }
    bool IsNVLQUser() const { return m_bankId == 19; }
    unsigned char GetTypeUser() const { return m_accountKind; }
    int GetAccountType() const { return m_accountType; }
    double GetIncentivesMoney() const { return m_incentiveMoney; }
    bool IsExistMarginCallLevel() const { return m_hasMarginCallLevel; }
    // Reads 0 when no level was sent; ask IsExistMarginCallLevel first to tell that from a level
    // of 0.
    double GetMarginCallLevel() const { return m_marginCallLevel; }
    double GetStopOutLevel() const { return m_stopOutLevel; }

    QString m_login;

private:
    // Lots are counted in 1/10000, so the default of 1000 stands for 0.1.
    int64_t m_minLot = 1000;
    int64_t m_maxLot = 1000;
    int64_t m_stepLot = 1000;
    double m_deposit = 0;
    double m_commission = -1;
    double m_swapCommission = -1;
    int32_t m_serverMargin = 0;
    double m_minLimitPL = 0;
    int32_t m_groupType = 0;
    int32_t m_bankId = 0;
    // Stays 255 until a source supplies a kind.
    uint8_t m_accountKind = 255;
    // Carried from frame 201; read by nothing.
    uint8_t m_extendedFlag = 1;
    int64_t m_extendedAmount1 = 0;
    int64_t m_extendedAmount2 = 0;
    // 0 not known, 1 temporary, 2 not temporary.
    int32_t m_accountType = 0;
    double m_incentiveMoney = 0;
    bool m_hasMarginCallLevel = false;
    double m_marginCallLevel = 0;
    double m_stopOutLevel = 0;
};

} // namespace userinfo
