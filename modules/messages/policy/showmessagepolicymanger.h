#pragma once

#include "modules/messages/policy/showmessagepolicy.h"

#include <QString>

#include <functional>
#include <set>

class CXMLWorkData;

namespace MessageStorageModule {

// One choice: the account (upper-cased) and the kind are the key.
struct ShowMessagePolicyData
{
    QString account;
    MessageType type = MessageTypeNone;
    bool ignore = false;

    bool operator<(const ShowMessagePolicyData& other) const
    {
        return account < other.account || (account == other.account && type < other.type);
    }
};

// The user's "do not send" choices per account and kind, kept in the module's state file.
class ShowMessagePolicyManger : public Msg::ShowMessagePolicy
{
public:
    // `account` answers the logged-in account's login.
    explicit ShowMessagePolicyManger(std::function<QString()> account);

    void Clear() override;
    void SetShowMessageByType(MessageType type, bool ignore) override;
    void SetShowMessageByType(const QString& account, MessageType type, bool ignore);
    bool IsIgnoreMessageByType(MessageType type) const override;
    bool CanIgnoreMessageByType(MessageType type) const override;
    QString GetAccount() const;

    void SaveToXML(CXMLWorkData* parent) const;
    void LoadFromXML(CXMLWorkData* parent);

    const std::set<ShowMessagePolicyData>& Entries() const { return m_entries; }

private:
    std::function<QString()> m_account;
    std::set<ShowMessagePolicyData> m_entries;
};

} // namespace MessageStorageModule
