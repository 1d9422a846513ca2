/*
 * Keeps the current account information and passes questions about it on to userinfo::Data. The
 * fill method that fits the incoming message replaces the whole record; the ChangeDepo methods
 * update only the deposit. They belong after a fill, since a later fill overwrites what they set.
 */
#pragma once

#include "modules/dealing/session/account/userinfodata.h"

class CIdsStreamPacket;

namespace userinfo {

// The session's account information; each fill restores the defaults first.
class Packet
{
public:
    void Init() { m_data.Init(); }
    void InitSimplePacket(CIdsStreamPacket& packet);     // 5
    void InitExtendedPacket(CIdsStreamPacket& packet);   // 201
    void InitUserInfoWithStep(CIdsStreamPacket& packet); // 213
    void Init(const Common::CSettings& element);
    void ChangeDepoUser(ChangeDepo& change) { m_data.ChangeDepoUser(change); }
    void ChangeDepoUserDouble(ChangeDepoDouble& change) { m_data.ChangeDepoUserDouble(change); }

    // A reference to the member, not a copy: the next fill or deposit change shows through it.
    // Copy the Data to keep a snapshot.
    const Data& GetData() const { return m_data; }
    QString GetLogin() const { return m_data.m_login; }
    int64_t MinLot() const { return m_data.MinLot(); }
    int64_t MaxLot() const { return m_data.MaxLot(); }
    int64_t StepLot() const { return m_data.StepLot(); }
    double GetUserDepo() const { return m_data.GetUserDepo(); }
    double GetComissionValue(bool swap) const { return m_data.GetComissionValue(swap); }
    int GetServerMargin() const { return m_data.GetServerMargin(); }
    double GetMinLimitPL() const { return m_data.GetMinLimitPL(); }
    int GetGroupUser() const { return m_data.GetGroupUser(); }
    bool IsNVLQUser() const { return m_data.IsNVLQUser(); }
    unsigned char GetTypeUser() const { return m_data.GetTypeUser(); }
    int GetAccountType() const { return m_data.GetAccountType(); }
    // True only for type 1. An account filled from a binary frame has type 0 and so reads as not
    // temporary.
    bool IsTemporary() const { return m_data.GetAccountType() == 1; }
    double GetIncentivesMoney() const { return m_data.GetIncentivesMoney(); }
    bool IsExistMarginCallLevel() const { return m_data.IsExistMarginCallLevel(); }
    double GetMarginCallLevel() const { return m_data.GetMarginCallLevel(); }
    double GetStopOutLevel() const { return m_data.GetStopOutLevel(); }

private:
    Data m_data;
};

} // namespace userinfo
