#pragma once

#include "modules/messages/account/logindata.h"

#include <QQueue>
#include <QString>

#include <set>

struct StateStoreNode;

namespace MessageStorageModule {

// One state document per login, "state.qvd" in the login's folder, whose nodes any module makes
// and finds by a slash-separated path below its own node.
class StateStorageManager
{
public:
    explicit StateStorageManager(const QString& users);
    virtual ~StateStorageManager();

    int CreateNode(ZQ_WPARAM node, ZQ_LPARAM);
    int ReadNode(ZQ_WPARAM node, ZQ_LPARAM);
    // Writes and closes every open document.
    void ClearXML();

    static QQueue<QString> ParsePath(const char* text);

private:
    const LoginData* FindLogin(const StateStoreNode* node);
    void LoadXML(const QString& login);
    int Walk(StateStoreNode* node, bool create);
    // Writes the open document's current tree to its file, through a second serializer: the
    // core writes a document only when it closes it, and the clients hold nodes of the open one.
    void WriteSnapshot(const LoginData& data) const;

    QString m_users;
    std::set<LoginData> m_logins;
};

} // namespace MessageStorageModule
