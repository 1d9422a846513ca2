#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QFileInfo>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace Msg {
class ShowMessagePolicy;
}

namespace MessageStorageModule {

// The messages of the logged-in account, one file each under
// <users>/<account>/Messages/{new,archive,any}/<id>, indexed by id. Every change is announced
// with "Message state changed".
class MessageStorage
{
public:
    // `currentLogin` answers the account manager's login; `policy` may be null.
    MessageStorage(const QString& login, const QString& root, std::function<QString()> currentLogin,
        const Msg::ShowMessagePolicy* policy);

    void WakeUpStorage();
    void AddMessage(MsgStoreMessage* message);
    int GetMessage(ZQ_WPARAM record, ZQ_LPARAM mode);
    int GetMessageList(ZQ_WPARAM array, ZQ_LPARAM mode);
    int GetMessageListAll(ZQ_WPARAM array, ZQ_LPARAM mode);
    int GetMessageCount(ZQ_WPARAM, ZQ_LPARAM out);
    int GetUnreadMessageCount(ZQ_WPARAM, ZQ_LPARAM out);
    int ChangeMessageStatus(ZQ_WPARAM list, ZQ_LPARAM status);
    int DeleteMessage(ZQ_WPARAM list, ZQ_LPARAM);

    int GetMessageCount() const { return int(m_paths.size()); }
    bool CheckAccount(int id) const;
    QString MakePathForMessage(const MsgStoreMessage* message) const;
    QString GetLogin() const { return m_login; }

private:
    QFileInfo SaveMsgImpl(MsgStoreMessage* message);
    void AddMsgImpl(const QFileInfo& file, const QString& account);
    // False, logged, when the file is missing or damaged; the record is then left as it was.
    bool LoadMsg(int id, MsgStoreMessage* message) const;
    void LoadMsgBody(MsgStoreMessage* message) const;
    // False when the head could not be read.
    bool ReadByMode(int id, MsgStoreMessage* message, int mode) const;
    void ScanAccountFolder(const QString& account);
    void LogDamaged(const QString& path, const QString& why) const;
    void RaiseEvent(int code, MsgStoreStateChange& change);

    QString m_root;
    std::map<int, QString> m_paths;
    std::map<int, QString> m_accounts;
    int m_lastId = 0;
    QString m_login;
    std::function<QString()> m_currentLogin;
    const Msg::ShowMessagePolicy* m_policy;
    void* m_event = nullptr;
};

} // namespace MessageStorageModule
