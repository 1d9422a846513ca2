#include "core/xml/ccorexml.h"

#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "common/files/savefile.h"
#include "core/xml/serialize.h"
#include "framework/module/messagetable.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstring>

using xml::Serialize;
using xml::Tag;

namespace {

constexpr int PathUnits = 254;

std::function<void(const QString&)>& FailureLog()
{
    static std::function<void(const QString&)> log;
    return log;
}

// Only a write that was tried and failed: an unchanged document is not written at all.
void ReportFailure(const Serialize& serializer)
{
    if (serializer.LastError().isEmpty() || !Common::FirstSaveFailure(serializer.FileName(), false))
        return;
    // Of a file that was never there nothing is kept.
    const QString text = QFileInfo::exists(serializer.FileName())
        ? QStringLiteral("Could not save %1: %2; the previous file is kept")
              .arg(serializer.FileName(), serializer.LastError())
        : QStringLiteral("Could not save %1: %2").arg(serializer.FileName(), serializer.LastError());
    if (FailureLog())
        FailureLog()(text);
}

Serialize* serializerOf(const void* handle)
{
    return static_cast<Serialize*>(const_cast<void*>(handle));
}

Tag* tagOf(void* node)
{
    return static_cast<Tag*>(node);
}

QString pathOf(const char16_t* text)
{
    qsizetype n = 0;
    while (n < PathUnits && text[n])
        ++n;
    return QStringView(text, n).toString();
}

Serialize* openFile(const QString& path)
{
    try {
        return new Serialize(path, 0);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void CCoreXml::SetFailureLog(std::function<void(const QString& text)> log)
{
    FailureLog() = std::move(log);
}

namespace {
template <class T, class Param> T* as(Param p)
{
    return reinterpret_cast<T*>(p);
}
} // namespace

const MessageTable& CCoreXml::Table()
{
    static const MessageTable table = [] {
        MessageTable rows {
            { CORE_SZ_START,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) { return startSZ(as<coreSzCreate>(p1), int(p2)); } },
            { CORE_SZ_STOP, [](ZQ_WPARAM p1, ZQ_LPARAM) { return stopSZ(as<Serialize>(p1)); } },
            { CORE_SZ_CLEAR, [](ZQ_WPARAM p1, ZQ_LPARAM) { return clearSZ(as<coreSzNode>(p1)); } },
            { CORE_SZ_CREATE_NODE,
                [](ZQ_WPARAM p1, ZQ_LPARAM) { return createNodeSZ(as<coreCreateNode>(p1)); } },
            { CORE_SZ_COPY_TO_ARRAY,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return getDataSZ(as<coreSzNode>(p1), as<r2::coreSzArrayItem>(p2));
                } },
            { CORE_SZ_COPY_FROM_ARRAY,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return writeDataSZ(as<coreSzNode>(p1), as<r2::coreSzArrayItem>(p2));
                } },
            { CORE_SZ_GET_SIZE_OF_DATA,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return getSizeOfDataSZ(as<coreSzNode>(p1), as<r2::coreSzIntArray>(p2));
                } },
            { CORE_SZ_GET_COUNT_ITEMS,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) { return getCountDataSZ(as<coreSzNode>(p1), as<int>(p2)); } },
            { CORE_SZ_START_MEMO,
                [](ZQ_WPARAM p1, ZQ_LPARAM) { return startSZMemo(as<r2::coreSzCreateMemo>(p1)); } },
            { CORE_SZ_WRITE_TO_BUFFER,
                [](ZQ_WPARAM p1, ZQ_LPARAM) { return getSZMemo(as<r2::coreSzCreateMemo>(p1)); } },
            { CORE_SZ_GET_MEMO,
                [](ZQ_WPARAM p1, ZQ_LPARAM) { return stopSZMemo(as<r2::coreSzCreateMemo>(p1)); } },
            { CORE_SZ_WRITE_CIPHER_FILE,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return writeCipherSZ(as<Serialize>(p1), as<coreSzCipher>(p2));
                } },
            { CORE_SZ_READ_CIPHER_FILE,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return readCipherSZ(as<coreSzCreate>(p1), as<coreSzCipher>(p2));
                } },
            { CORE_SZ_CHECK_ENCODED,
                [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                    return checkEncodedSZ(as<coreSzFileName>(p1), as<int>(p2));
                } },
        };
        // A request that throws fails; nothing reaches the sender.
        rows.SetFailure([](unsigned) { return 1; });
        return rows;
    }();
    return table;
}

const std::vector<unsigned>& CCoreXml::Messages()
{
    static const std::vector<unsigned> ids = Table().Messages();
    return ids;
}

bool CCoreXml::IsXmlMessage(unsigned message)
{
    return Table().Contains(message);
}

int CCoreXml::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return Table().Answer(message, p1, p2, 1);
}

int CCoreXml::startSZ(coreSzCreate* record, int mode)
{
    if (!record)
        return 1;
    try {
        record->serializer = new Serialize(pathOf(record->path), mode);
    } catch (...) {
        record->serializer = nullptr;
    }
    return 0;
}

int CCoreXml::stopSZ(Serialize* serializer)
{
    if (!serializer)
        return 1;
    const bool written = serializer->WriteToFile(QString());
    if (!written)
        ReportFailure(*serializer);
    serializer->Clear();
    delete serializer;
    return written ? 0 : 1;
}

int CCoreXml::clearSZ(coreSzNode* node)
{
    if (node && node->serializer && node->node)
        tagOf(node->node)->Clear();
    return 0;
}

int CCoreXml::createNodeSZ(coreCreateNode* record)
{
    if (!record || !record->serializer)
        return 0;
    const QString name
        = QString::fromLatin1(record->name, qsizetype(strnlen(record->name, sizeof(record->name))));
    Tag* parent = tagOf(record->parent);
    record->node = serializerOf(record->serializer)->CreateNode(parent, name, record->mode);
    return 0;
}

int CCoreXml::getDataSZ(coreSzNode* node, r2::coreSzArrayItem* items)
{
    if (node && node->serializer)
        serializerOf(node->serializer)->CopyToArray(tagOf(node->node), items);
    return 0;
}

int CCoreXml::writeDataSZ(coreSzNode* node, r2::coreSzArrayItem* items)
{
    if (node && node->serializer)
        serializerOf(node->serializer)->CopyFromArray(tagOf(node->node), items);
    return 0;
}

int CCoreXml::getSizeOfDataSZ(coreSzNode* node, r2::coreSzIntArray* sizes)
{
    if (!node || !node->serializer)
        return 1;
    return serializerOf(node->serializer)->GetSizeOfData(tagOf(node->node), sizes);
}

int CCoreXml::getCountDataSZ(coreSzNode* node, int* count)
{
    if (!node || !count || !node->serializer)
        return 0;
    const Tag* tag = tagOf(node->node);
    *count = tag ? Serialize::TagUtil::GetAttrCount(tag) + Serialize::TagUtil::GetChildCount(tag) : 0;
    return 0;
}

int CCoreXml::startSZMemo(r2::coreSzCreateMemo* memo)
{
    if (!memo)
        return 1;
    try {
        memo->serializer = new Serialize(memo->bytes, memo->size);
    } catch (...) {
        memo->serializer = nullptr;
    }
    return 0;
}

int CCoreXml::getSZMemo(r2::coreSzCreateMemo* memo)
{
    if (memo && memo->serializer)
        memo->size = serializerOf(memo->serializer)->WriteToBuffer();
    return 0;
}

int CCoreXml::stopSZMemo(r2::coreSzCreateMemo* memo)
{
    if (!memo || !memo->serializer)
        return 0;
    Serialize* serializer = serializerOf(memo->serializer);
    serializer->GetXmlBuffer(memo->bytes);
    delete serializer;
    memo->serializer = nullptr;
    return 0;
}

int CCoreXml::writeCipherSZ(Serialize* serializer, coreSzCipher* key)
{
    if (!serializer)
        return 1;
    const bool written = serializer->WriteToCipherFile(key);
    if (!written)
        ReportFailure(*serializer);
    serializer->Clear();
    delete serializer;
    return written ? 0 : 1;
}

int CCoreXml::readCipherSZ(coreSzCreate* record, coreSzCipher* key)
{
    if (!record)
        return 1;
    record->serializer = openFile(pathOf(record->path));
    if (!record->serializer)
        return 1;
    return serializerOf(record->serializer)->ReadFromCipherFile(key) ? 0 : 1;
}

int CCoreXml::checkEncodedSZ(coreSzFileName* name, int* encoded)
{
    if (!name || !name->name || !encoded)
        return 1;
    Serialize* serializer = openFile(pathOf(name->name));
    if (!serializer)
        return 1;
    Tag* root = serializer->GetRoot();
    *encoded = root && root->Name() == QLatin1String("EncryptedData")
            && root->GetFirst(QStringLiteral("CipherData"))
            && root->GetFirst(QStringLiteral("EncryptionMethod")) && root->GetFirst(QStringLiteral("KeyData"))
        ? 1
        : 0;
    // A probe never writes: a legacy file stays as it is.
    serializer->Clear();
    delete serializer;
    return 0;
}
