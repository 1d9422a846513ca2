#pragma once

#include "core/xml/tree/attralloc.h"
#include "core/xml/tree/tag.h"
#include "core/xml/tree/tagalloc.h"

#include <QByteArray>
#include <QString>

#include <xercesc/util/XercesDefs.hpp>

#include <memory>

class XmlWriter;
struct coreSzCipher;

XERCES_CPP_NAMESPACE_BEGIN
class InputSource;
XERCES_CPP_NAMESPACE_END

namespace r2 {
struct coreSzArrayItem;
struct coreSzIntArray;
} // namespace r2

namespace xml {

class Encoder;

// The core's in-memory XML document: an element tree in two pools, read from a file
// (current or legacy format) or memory text and written back in the current format.
// Element names are held unescaped throughout; only the file text carries escapes.
class Serialize
{
public:
    struct TagUtil
    {
        static int GetAttrCount(const Tag* const& tag) { return tag->GetAttrCount(); }
        static int GetChildCount(const Tag* const& tag) { return tag->GetChildCount(); }
        static void Clear(Tag*& tag) { tag->Clear(); }
    };

    // The format marker of current-format files.
    static const QString FormatMarker;

    Serialize(const QString& fileName, int mode);
    Serialize(const unsigned char* bytes, int length);
    ~Serialize();
    Serialize(const Serialize&) = delete;
    Serialize& operator=(const Serialize&) = delete;

    void ReadFromFile();
    void ReadFromFileOld();
    void ReadFromInputSource(
        const XERCES_CPP_NAMESPACE::InputSource& source, std::shared_ptr<Encoder> encoder);
    void ReadFromBuffer(const unsigned char* bytes, int length);
    void ReplaceBadSymbols();

    // False when the file could not be written; the previous file then stays as it was, and
    // LastError() tells why.
    bool WriteToFile(const QString& processingInstruction);
    QString LastError() const { return m_lastError; }
    QString FileName() const { return m_fileName; }
    int WriteToBuffer();
    void GetXmlBuffer(unsigned char* destination) const;
    void WriteTagToFile(Tag* tag);

    // Enciphered files: false when nothing was written (the key buffer is then untouched).
    bool WriteToCipherFile(coreSzCipher* key);
    bool ReadFromCipherFile(coreSzCipher* key);

    Tag* CreateNode(Tag*& parent, const QString& name, int mode);
    Tag* GetFirstChild(Tag* tag, const QString& name);
    Tag* GetNextChild(Tag* tag);
    bool RemoveNode(Tag*& tag);
    void Clear() { m_root = nullptr; }

    int GetSizeOfData(Tag* tag, r2::coreSzIntArray* sizes) const;
    void CopyToArray(Tag* tag, r2::coreSzArrayItem* items) const;
    void CopyFromArray(Tag* tag, r2::coreSzArrayItem* items);

    Tag* GetRoot() const { return m_root; }
    const QString& GetFileName() const { return m_fileName; }
    bool IsUnchanged() const { return m_unchanged; }

    // Why the file could not be read; empty when it was, or was not there.
    QString ReadError() const { return m_readError; }

private:
    void ReadFileText();
    QByteArray PlainText();
    bool EncodeXmlTree(const unsigned char* key);
    void DecodeXmlTree(const coreSzCipher* key);
    Tag* NewTag(const QString& name);
    void SetAttr(Tag* tag, const QString& name, const QString& value);

    Tag* m_root = nullptr;
    TagAlloc m_tags;
    AttrAlloc m_attrs;
    QString m_fileName;
    QString m_lastError;
    QString m_readError;
    std::unique_ptr<XmlWriter> m_writer;
    QByteArray m_buffer;
    bool m_unchanged = true;
};

} // namespace xml
