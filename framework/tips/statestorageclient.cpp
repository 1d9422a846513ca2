/*
 * Turns a login, a module name and a node path into one request to the message store and wraps the
 * node reference it answers with in a CXMLWorkData. Creating, reading and writing all pass through
 * DoNodeCommand, which looks up the store interface on first need and keeps it for later calls.
 */
#include "framework/tips/statestorageclient.h"

#include "framework/highlight/messagestorerecords.h"
#include "framework/module/cmodule.h"
#include "framework/xml/cxmlworkdata.h"
#include <algorithm>

#include <cstring>

namespace Storage {

namespace {
// At most 254 bytes of the text survive, zero-terminated.
void CopyNodeText(char (&field)[255], const QByteArray& text)
{
    std::memset(field, 0, sizeof field);
    // A text of 300 bytes is cut to 254, so the last byte keeps the zero that memset put there.
    std::memcpy(field, text.constData(), size_t(std::min<qsizetype>(text.size(), 254)));
}
} // namespace

StateStorageClient::StateStorageClient(const QString& login, const CModule* module)
    : m_module(module)
    , m_login(login.isEmpty() ? QStringLiteral("Common") : login)
{
}

std::unique_ptr<CXMLWorkData> StateStorageClient::CreateNode(const char* path)
{
    return DoNodeCommand(path, STORE_ACCOUNT_CREATE_NODE);
}

std::unique_ptr<CXMLWorkData> StateStorageClient::ReadNode(const char* path)
{
    return DoNodeCommand(path, STORE_ACCOUNT_READ_NODE);
}

int StateStorageClient::WriteNode(std::unique_ptr<CXMLWorkData>& node)
{
    if (!node)
        return 1;
    // The parameters go into the node before the request below, since that request is what has the
    // document written.
    const int written = node->writeParameters();
    // Any request has the store write the document; the answer does not matter here.
    DoNodeCommand("", STORE_ACCOUNT_READ_NODE);
    return written;
}

std::unique_ptr<CXMLWorkData> StateStorageClient::DoNodeCommand(const char* path, unsigned message)
{
    if (!m_module || !m_module->GetSendFunction())
        return nullptr;
    // While the lookup yields null, the next call tries again.
    if (!m_store)
        m_store = m_module->GetInterface(QString::fromLatin1(MSG_STORE_INTERFACE_TYPE),
            QString::fromLatin1(MSG_STORE_INTERFACE_NAME), QString::fromLatin1(MSG_STORE_INTERFACE_PROVIDER));
    StateStoreNode request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    CopyNodeText(request.login, m_login.toLocal8Bit());
    CopyNodeText(request.moduleNode, m_module->GetModuleName().toLocal8Bit());
    CopyNodeText(request.path, QByteArray(path ? path : ""));
    // Any nonzero answer counts as failure and gives a null pointer; on 0 the reply is read back
    // from the same record.
    if (m_module->GetSendFunction()(m_store, message, reinterpret_cast<ZQ_WPARAM>(&request), 0) != 0)
        return nullptr;
    // The reference sits unaligned in the packed request.
    coreSzNode node;
    std::memcpy(&node, reinterpret_cast<const char*>(&request) + offsetof(StateStoreNode, node), sizeof node);
    return std::make_unique<CXMLWorkData>(
        m_module->GetCoreHandle(), node.serializer, node.node, m_module->GetSendFunction());
}

} // namespace Storage
