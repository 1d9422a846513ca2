/*
 * Holds the ignore choices in a set ordered by account and type, and carries them to and from XML.
 * Changes from the user and from LoadFromXML both pass through the three-argument
 * SetShowMessageByType, so the same upper-casing and the same limit on types apply to both.
 * Lookups use the account that the callback names at that moment.
 */
#include "modules/messages/policy/showmessagepolicymanger.h"

#include "framework/xml/cxmlworkdata.h"

#include <memory>

namespace MessageStorageModule {

ShowMessagePolicyManger::ShowMessagePolicyManger(std::function<QString()> account)
    : m_account(std::move(account))
{
}

void ShowMessagePolicyManger::Clear()
{
    m_entries.clear();
}

bool ShowMessagePolicyManger::CanIgnoreMessageByType(MessageType type) const
{
    // Only these two types can be switched off; a request to ignore type 1, for instance, is
    // stored as false.
    return type == 0 || type == 2;
}

QString ShowMessagePolicyManger::GetAccount() const
{
    return m_account ? m_account() : QString();
}

void ShowMessagePolicyManger::SetShowMessageByType(MessageType type, bool ignore)
{
    SetShowMessageByType(GetAccount(), type, ignore);
}

void ShowMessagePolicyManger::SetShowMessageByType(const QString& account, MessageType type, bool ignore)
{
    ShowMessagePolicyData entry { account.toUpper(), type, ignore && CanIgnoreMessageByType(type) };
    // The set compares account and type but not the flag, and insert leaves an equal entry in
    // place. Without the erase, a changed flag would be lost.
    m_entries.erase(entry);
    m_entries.insert(entry);
}

bool ShowMessagePolicyManger::IsIgnoreMessageByType(MessageType type) const
{
    // The false is a filler: the comparison does not look at it.
    const auto it = m_entries.find(ShowMessagePolicyData { GetAccount().toUpper(), type, false });
    return it != m_entries.end() && it->ignore;
}

void ShowMessagePolicyManger::SaveToXML(CXMLWorkData* parent) const
{
    if (!parent)
        return;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("ShowMessagePolicy", 0));
    if (!node)
        return;
    node->clearNode();
    for (const ShowMessagePolicyData& entry : m_entries) {
        std::unique_ptr<CXMLWorkData> policy(node->createNode("Policy", 1));
        if (!policy)
            continue;
        policy->writeString("Account", entry.account);
        policy->writeInteger("Type", entry.type);
        policy->writeBool("Ignore", entry.ignore);
        policy->writeParameters();
    }
    node->writeParameters();
}

// Adds to the entries already held and replaces those with the same key; call Clear first for a
// fresh start.
void ShowMessagePolicyManger::LoadFromXML(CXMLWorkData* parent)
{
    if (!parent)
        return;
    parent->readParameters();
    std::unique_ptr<CXMLWorkData> node(parent->getFirstNode("ShowMessagePolicy"));
    if (!node)
        return;
    node->readParameters();
    for (std::unique_ptr<CXMLWorkData> policy(node->getFirstNode("Policy")); policy;
         policy.reset(node->getNextNode())) {
        policy->readParameters();
        const QString account = policy->readString("Account", QString());
        // The default of -1 marks an entry without a type, which is skipped below.
        const int type = policy->readInteger("Type", -1);
        const int ignore = policy->readInteger("Ignore", 0);
        if (type != -1)
            SetShowMessageByType(account, type, ignore != 0);
    }
}

} // namespace MessageStorageModule
