#pragma once

#include <QString>

#include <memory>

class CModule;
class CXMLWorkData;

namespace Storage {

// Nodes of a login's state document in the message store, by "/"-separated path below the
// module's own node.
class StateStorageClient
{
public:
    // An empty login stands for "Common".
    StateStorageClient(const QString& login, const CModule* module);

    std::unique_ptr<CXMLWorkData> CreateNode(const char* path);
    std::unique_ptr<CXMLWorkData> ReadNode(const char* path);
    int WriteNode(std::unique_ptr<CXMLWorkData>& node);

private:
    std::unique_ptr<CXMLWorkData> DoNodeCommand(const char* path, unsigned message);

    const CModule* m_module;
    void* m_store = nullptr;
    QString m_login;
};

} // namespace Storage
