/*
 * Answers requests for nodes in a per-login state document. CreateNode and ReadNode go through
 * Walk, which finds the login's document, opening it on first use, follows the path and writes a
 * reference to the node back into the request. Both then write a snapshot of the document to disk.
 * Open documents stay in m_logins until ClearXML closes them, which the destructor also does.
 */
#include "modules/messages/account/statestoragemanager.h"

#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"

#include <QDir>

#include <cstddef>
#include <cstring>
#include <memory>

namespace MessageStorageModule {

namespace {
// Takes at most 255 characters, since a full field has no closing zero.
QString FieldText(const char (&field)[255])
{
    return QString::fromLatin1(field, qsizetype(strnlen(field, sizeof field)));
}

// The attributes and the elements below `source`, made again below `target`.
void CopyTree(CXMLWorkData& source, CXMLWorkData& target)
{
    source.readParameters();
    for (const auto& attribute : source.Attributes())
        target.writeString(attribute.first.toLocal8Bit().constData(), attribute.second.value);
    // The attributes of a node are written before its children are made and filled by recursion.
    target.writeParameters();
    for (auto it = source.BeginChildren(); it != source.EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> from = source.GetChild(it, name);
        std::unique_ptr<CXMLWorkData> to(target.createNode(name.toLocal8Bit().constData(), 1));
        if (from && to)
            CopyTree(*from, *to);
    }
}
} // namespace

StateStorageManager::StateStorageManager(const QString& users)
    : m_users(users)
{
}

StateStorageManager::~StateStorageManager()
{
    ClearXML();
}

// Accepts either kind of slash and ignores doubled, leading and trailing ones: " a\b//c/ " gives
// a, b, c. Spaces are trimmed at the ends of the whole text, not around each part. Null gives an
// empty queue.
QQueue<QString> StateStorageManager::ParsePath(const char* text)
{
    QString path = QString::fromLatin1(text ? text : "").trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QQueue<QString> parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.enqueue(part);
    return parts;
}

// Each failure returns without an entry in m_logins, so the next request for this login tries to
// open the document again.
void StateStorageManager::LoadXML(const QString& login)
{
    // The login names a folder below the users folder and nothing else.
    if (m_users.isEmpty() || !levels::SettingsSerializer::IsSafeFolderName(login))
        return;
    const QString folder = QDir(m_users).absoluteFilePath(login);
    if (!QDir().mkpath(folder))
        return;
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    void* handle
        = CCoreModuleWrapper().CoreSzStart(QDir(folder).absoluteFilePath(QStringLiteral("state.qvd")));
    if (!handle)
        return;
    auto root = std::make_shared<CXMLWorkData>(
        module->GetCoreHandle(), handle, "ModuleState", module->GetSendFunction());
    // The entry keeps the serializer handle along with the root, because ClearXML needs the handle
    // to close the document.
    m_logins.insert(
        LoginData { login, root, handle, QDir(folder).absoluteFilePath(QStringLiteral("state.qvd")) });
}

const LoginData* StateStorageManager::FindLogin(const StateStoreNode* node)
{
    const QString login = FieldText(node->login);
    // LoginData compares by login alone, so a key with empty other members finds the entry.
    auto it = m_logins.find(LoginData { login, nullptr, nullptr, QString() });
    if (it == m_logins.end()) {
        LoadXML(login);
        it = m_logins.find(LoginData { login, nullptr, nullptr, QString() });
    }
    // Points into the set. Inserting other logins leaves the pointer valid, while ClearXML ends
    // it.
    return it == m_logins.end() ? nullptr : &*it;
}

// Returns 0 when the node was found or made and 1 otherwise. With module node "m" and path "a/b"
// it descends root, m, a, b; an empty path yields the module node itself. With `create` missing
// steps are made on the way, without it the first missing step ends the walk and the request's
// node field stays as it was.
int StateStorageManager::Walk(StateStoreNode* node, bool create)
{
    if (!node)
        return 1;
    const LoginData* data = FindLogin(node);
    if (!data || !data->root)
        return 1;
    CXMLWorkData& root = *data->root;
    root.readParameters();
    const QByteArray moduleName(
        node->moduleNode, qsizetype(strnlen(node->moduleNode, sizeof node->moduleNode)));
    if (moduleName.isEmpty())
        return 1;
    std::unique_ptr<CXMLWorkData> current(root.getFirstNode(moduleName.constData()));
    if (!current && create)
        current.reset(root.createNode(moduleName.constData(), 0));
    if (!current)
        return 1;
    current->readParameters();
    char path[255];
    // ParsePath needs a terminated string, so the path is copied and its last byte forced to zero,
    // which leaves at most 254 characters.
    std::memcpy(path, node->path, sizeof path);
    path[254] = 0;
    for (const QString& part : ParsePath(path)) {
        const QByteArray name = part.toLatin1();
        std::unique_ptr<CXMLWorkData> next(current->getFirstNode(name.constData()));
        if (!next && create)
            next.reset(current->createNode(name.constData(), 0));
        if (!next)
            return 1;
        next->readParameters();
        current = std::move(next);
    }
    coreSzNode reference {};
    current->fillNodeData(reference);
    // Copied as bytes to the field's offset, so the request needs no particular alignment.
    std::memcpy(reinterpret_cast<char*>(node) + offsetof(StateStoreNode, node), &reference, sizeof reference);
    return 0;
}

// Every request also writes the document: what clients wrote since the last one reaches the disk.
int StateStorageManager::CreateNode(ZQ_WPARAM node, ZQ_LPARAM)
{
    // The answer comes from the walk alone. The snapshot is written even when the walk fails, and
    // its outcome is not reported.
    const int answer = Walk(reinterpret_cast<StateStoreNode*>(node), true);
    if (node)
        if (const LoginData* data = FindLogin(reinterpret_cast<StateStoreNode*>(node)))
            WriteSnapshot(*data);
    return answer;
}

int StateStorageManager::ReadNode(ZQ_WPARAM node, ZQ_LPARAM)
{
    const int answer = Walk(reinterpret_cast<StateStoreNode*>(node), false);
    if (node)
        if (const LoginData* data = FindLogin(reinterpret_cast<StateStoreNode*>(node)))
            WriteSnapshot(*data);
    return answer;
}

void StateStorageManager::WriteSnapshot(const LoginData& data) const
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction() || !data.root)
        return;
    coreSzCreate record;
    // Zeroed so that the serializer reads as null below if the call does not fill it in.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    // A path too long for the record ends the snapshot here, since a cut path would name another
    // file.
    if (!Common::SetFixedUtf16Text(record.path, data.path, Common::FixedOverflow::Refuse))
        return;
    // Mode 1: the document starts empty instead of reading the file.
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_SZ_START, reinterpret_cast<ZQ_WPARAM>(&record), 1);
    void* snapshot = record.serializer;
    if (!snapshot)
        return;
    {
        // The inner block destroys both wrappers before CoreSzStop closes the serializer that
        // `target` works on.
        CXMLWorkData source(
            module->GetCoreHandle(), data.handle, data.root->GetNode(), module->GetSendFunction());
        CXMLWorkData target(module->GetCoreHandle(), snapshot, "ModuleState", module->GetSendFunction());
        CopyTree(source, target);
    }
    CCoreModuleWrapper().CoreSzStop(snapshot);
}

void StateStorageManager::ClearXML()
{
    CCoreModuleWrapper core;
    for (const LoginData& data : m_logins) {
        // Refreshed first: clients changed the document below the root since it was read.
        if (data.root) {
            data.root->readParameters();
            data.root->writeParameters();
        }
        core.CoreSzStop(data.handle);
    }
    // With the set empty a second call does nothing, and a later request opens its document
    // afresh.
    m_logins.clear();
}

} // namespace MessageStorageModule
