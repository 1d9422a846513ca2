/*
 * Holds an XML document as a tree of tags and moves it between files, memory text, enciphered
 * files and flat item arrays. A file without the format marker goes to the legacy reader, a marked
 * one to Xerces, with one repair and second try if its text is faulty. Writing builds the whole
 * text through m_writer before the file is touched. A null m_root means that no document is held,
 * and m_unchanged keeps the file writers from writing. The tags and attributes of all readers come
 * from m_tags and m_attrs.
 */
#include "core/xml/serialize.h"

#include "api/xmlrecords.h"
#include "common/crypto/cdesencode.h"
#include "common/files/savefile.h"
#include "common/text/encodings.h"
#include "common/utf16/fixedutf16.h"
#include "core/xml/escape/cprepsystem.h"
#include "core/xml/escape/protectorv2.h"
#include "core/xml/io/emptyencoder.h"
#include "core/xml/io/localeencoder.h"
#include "core/xml/io/xercescxmlhandler.h"
#include "core/xml/io/xmldefaulthandler.h"
#include "core/xml/io/xmlwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

#include <cstring>

XERCES_CPP_NAMESPACE_USE

namespace xml {

// ReadFileText looks for the start of this instruction to choose the reader, and the Xerces
// handler looks for its subst value to choose the escape. All three places must agree.
const QString Serialize::FormatMarker = QStringLiteral("<?quorvel subst=\"1.0\"?>");

namespace {

// The longest name in bytes; copyName puts a terminator behind it, so the field needs one byte
// more.
constexpr int NameBytes = 254;
constexpr int InlineUnits = 255;

// The inline area of a packed item is not aligned for char16_t: it is copied bytewise.
// Values are taken unit for unit: a decoder would drop a leading U+FEFF as a byte order mark.
QString valueOf(const r2::coreSzItem& item)
{
    if (item.isInline) {
        char16_t units[InlineUnits];
        std::memcpy(units, reinterpret_cast<const unsigned char*>(&item) + offsetof(r2::coreSzItem, value),
            sizeof(units));
        qsizetype n = 0;
        // A value that fills the whole area has no terminator, so the count ends the scan.
        while (n < InlineUnits && units[n])
            ++n;
        return QStringView(units, n).toString();
    }
    const char16_t* buffer = item.buffer;
    if (!buffer)
        return QString();
    qsizetype n = 0;
    // The capacity is tested before the unit is read. A capacity of 0 or less means that the size
    // is unknown, and then the buffer must end with a NUL.
    while ((item.capacity <= 0 || n < item.capacity) && buffer[n])
        ++n;
    return QStringView(buffer, n).toString();
}

void copyValue(r2::coreSzItem& item, const QString& value)
{
    unsigned char* dst = item.isInline
        ? reinterpret_cast<unsigned char*>(&item) + offsetof(r2::coreSzItem, value)
        : reinterpret_cast<unsigned char*>(item.buffer);
    if (!dst)
        return;
    qsizetype capacity = item.isInline ? qsizetype(InlineUnits) : qsizetype(item.capacity);
    // With no capacity given, the buffer must hold the value and its terminator, which is the
    // count that GetSizeOfData reports.
    if (capacity <= 0)
        capacity = value.size() + 1;
    Common::SetFixedUtf16Text(dst, size_t(capacity), value, Common::FixedOverflow::Cut);
}

void copyName(r2::coreSzItem& item, const QString& name)
{
    const QByteArray bytes = name.toLocal8Bit().left(NameBytes);
    std::memcpy(item.name, bytes.constData(), size_t(bytes.size()));
    item.name[bytes.size()] = 0;
}

// The backup name of a file: the name without its last three characters, then "bak".
QString backupPath(const QString& fileName)
{
    const QFileInfo info(fileName);
    // "data.xml" gives "data." and so "data.bak". A name shorter than three characters gives plain
    // "bak", as the length is held at 0 or above.
    const QString name = info.fileName();
    return info.absolutePath() + QLatin1Char('/') + name.left(std::max<qsizetype>(0, name.size() - 3))
        + QLatin1String("bak");
}

// The sentence whose cipher text proves the key of an enciphered file.
const QString CheckPhrase = QStringLiteral("The quick brown fox jumps over the lazy dog.");
static_assert(
    sizeof("The quick brown fox jumps over the lazy dog.") == 45, "the check phrase has 44 characters");

QString encipherToHex(des_code::CDesEncode& des, const QByteArray& plain)
{
    int length = int(plain.size());
    boost::shared_array<unsigned char> out;
    des.Encode(reinterpret_cast<const unsigned char*>(plain.constData()), length, out);
    return Common::bin2hex(out.get(), (unsigned long)length);
}

QString checkPhraseHex(des_code::CDesEncode& des)
{
    // Encode sets the length of the cipher text, which the hex conversion then uses. The same key
    // gives the same hex text, so comparing two of these texts compares the keys.
    int length = 0;
    boost::shared_array<unsigned char> out;
    des.Encode(CheckPhrase, length, out);
    return Common::bin2hex(out.get(), (unsigned long)length);
}

} // namespace

Serialize::Serialize(const QString& fileName, int mode)
    : m_fileName(fileName)
{
    // With another mode the file is not read, and the caller builds the tree with CreateNode.
    if (mode == 0)
        ReadFromFile();
}

Serialize::Serialize(const unsigned char* bytes, int length)
{
    // No file name is set here, and WriteToFile returns at once without one, so the destructor
    // writes no file.
    ReadFromBuffer(bytes, length);
}

Serialize::~Serialize()
{
    // An exception that left a destructor would end the program, so it stops here with a warning.
    try {
        if (m_root)
            WriteToFile(QString());
    } catch (...) {
        qWarning("Serialize: the document could not be written and was dropped");
    }
}

// Gives a tag that hangs under no parent yet; the caller attaches it with AddChild or makes it the
// root. Null when the allocator has none to give.
Tag* Serialize::NewTag(const QString& name)
{
    Tag* tag = m_tags.malloc();
    if (tag)
        tag->item.name = name;
    return tag;
}

void Serialize::SetAttr(Tag* tag, const QString& name, const QString& value)
{
    // An existing attribute is changed in place, so a name is not added twice. The tag must not be
    // null.
    if (Item* item = tag->GetAttr(name)) {
        item->value = value;
        return;
    }
    Item* item = m_attrs.malloc();
    if (!item)
        return;
    item->name = name;
    item->value = value;
    tag->AddAttr(item);
}

void Serialize::ReadFromFile()
{
    m_root = nullptr;
    // A missing file is no error: the tree stays empty and nothing is set aside.
    if (!QFile::exists(m_fileName))
        return;
    ReadFileText();
    // An empty m_readError without a root means that there was no document to lose, as with a file
    // of 0 bytes.
    if (m_root || m_readError.isEmpty())
        return;
    // What cannot be read is kept beside, and the caller's defaults take its place.
    Common::SetAsideFile(m_fileName, m_readError);
    // Lets the tree that the caller builds next reach the file.
    m_unchanged = false;
}

void Serialize::ReadFileText()
{
    m_readError.clear();
    // An empty declaration gives the locale's encoder, which stays in use if no declaration is
    // found.
    std::shared_ptr<Encoder> encoder = CreateEncoder(QString());
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        bool declared = false;
        bool marked = false;
        // The writer puts the declaration on the first line and the marker on the second, so a
        // look at the first ten lines finds both.
        for (int i = 0; i < 10 && !in.atEnd(); ++i) {
            const QString line = in.readLine();
            if (!declared && line.contains(QLatin1String("<?xml"), Qt::CaseInsensitive)) {
                encoder = CreateEncoder(line);
                declared = true;
            }
            if (line.contains(QLatin1String("<?quorvel"), Qt::CaseInsensitive))
                marked = true;
        }
        file.close();
        if (!marked) {
            ReadFromFileOld();
            // The next write then brings the legacy file into the current format.
            m_unchanged = false;
            return;
        }
    }
    const std::u16string path = m_fileName.toStdU16String();
    try {
        ReadFromInputSource(LocalFileInputSource(path.c_str()), encoder);
        return;
    } catch (const XercescXmlHandler::XercescXmlHandlerError& error) {
        // A first failure may come from control characters in the text, so the message is kept and
        // the file gets one repair below.
        m_root = nullptr;
        m_readError = QString::fromLocal8Bit(error.what());
    } catch (...) {
        m_root = nullptr;
        m_readError = QStringLiteral("the parser stopped");
        return;
    }
    // A nesting too deep is not mended by a repair of the characters.
    if (m_readError.startsWith(QLatin1String(TooDeepText, qsizetype(sizeof(TooDeepText) - 1))))
        return;
    ReplaceBadSymbols();
    try {
        ReadFromInputSource(LocalFileInputSource(path.c_str()), encoder);
        // The second try worked on repaired text, so the tree counts as changed, and the message
        // of the first try no longer applies.
        m_unchanged = false;
        m_readError.clear();
    } catch (const XercescXmlHandler::XercescXmlHandlerError& error) {
        m_root = nullptr;
        m_readError = QString::fromLocal8Bit(error.what());
    }
}

void Serialize::ReadFromFileOld()
{
    m_root = nullptr;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlInputSource source(&file);
    QXmlSimpleReader reader;
    old::XmlDefaultHandler handler(m_tags, m_attrs);
    reader.setContentHandler(&handler);
    // The root is taken just from a parse that succeeded; a failed one may leave a partial tree in
    // the handler.
    if (reader.parse(&source))
        m_root = handler.root();
    else if (file.size() > 0)
        m_readError = handler.errorString() == QLatin1String(TooDeepText, qsizetype(sizeof(TooDeepText) - 1))
            ? handler.errorString()
            : QStringLiteral("not an XML document");
}

void Serialize::ReadFromInputSource(const InputSource& source, std::shared_ptr<Encoder> encoder)
{
    // The handler starts with the ProtectorV1 escape and changes to ProtectorV2 when it meets the
    // format instruction.
    XercescXmlHandler handler(m_tags, m_attrs);
    handler.setEncoder(std::move(encoder));
    ParseWithXerces(source, handler);
    // Reached only if the parse did not throw. The callers clear m_root when it did.
    m_root = handler.root();
}

void Serialize::ReadFromBuffer(const unsigned char* bytes, int length)
{
    m_root = nullptr;
    if (!bytes || length <= 0)
        return;
    // The NUL characters that end memory text are not part of the document.
    XMLSize_t size = XMLSize_t(length);
    // WriteToBuffer ends its text with two NUL characters, so four bytes go in two rounds. Whole
    // pairs are taken because in UTF-16 one byte of an ordinary character is 0 as well: ">" in
    // little-endian order is 3E 00.
    while (size >= 2 && bytes[size - 1] == 0 && bytes[size - 2] == 0)
        size -= 2;
    try {
        // Memory text is only ever made by this writer, so it is read with the writer's
        // value escape: a value holding "_33_" keeps it.
        XercescXmlHandler handler(m_tags, m_attrs);
        // Memory text carries no format instruction that would choose this protector during the
        // parse.
        handler.setProtector(std::make_shared<ProtectorV2>());
        ParseWithXerces(MemBufInputSource(bytes, size, "fake_system_id"), handler);
        m_root = handler.root();
    } catch (...) {
        // No exception leaves this method; a null root is the sign of failure.
        m_root = nullptr;
    }
}

// Replaces each control character that XML forbids with a space and saves the file under its own
// name. Line lengths stay the same, and each line, the last one included, ends with a line feed
// afterwards. ReadFileText calls this between its two tries.
void Serialize::ReplaceBadSymbols()
{
    if (m_fileName.isEmpty())
        return;
    QFile in(m_fileName);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray repaired;
    QTextStream reader(&in);
    QTextStream writer(&repaired);
    while (!reader.atEnd()) {
        QString line = reader.readLine();
        for (QChar& ch : line) {
            const char16_t u = ch.unicode();
            if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
                ch = QLatin1Char(' ');
        }
        writer << line << '\n';
    }
    writer.flush();
    in.close();
    // The file is closed by now, and its content is replaced only if the whole repaired text could
    // be made.
    if (writer.status() == QTextStream::Ok)
        Common::SaveFile(m_fileName, repaired);
}

bool Serialize::WriteToFile(const QString& processingInstruction)
{
    // Having nothing to write counts as success, so true does not prove that a file was written.
    if (m_unchanged || !m_root || m_fileName.isEmpty())
        return true;
    m_lastError.clear();
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        // An empty instruction stands for the format marker. A caller's own instruction must
        // contain the marker, or the next read takes the file for a legacy one.
        m_writer = std::make_unique<XmlWriter>(&stream, XmlWriter::Utf8, nullptr,
            processingInstruction.isEmpty() ? FormatMarker : processingInstruction);
        m_writer->setAutoNewLine(true);
        WriteTagToFile(m_root);
        // The writer's destructor may still add a line end, so it has to run before the flush and
        // while the stream exists.
        m_writer.reset();
        stream.flush();
        if (stream.status() != QTextStream::Ok) {
            m_lastError = QStringLiteral("the text could not be made");
            return false;
        }
    }
    // The core's log says why once, through the caller.
    if (!Common::SaveFile(m_fileName, bytes, &m_lastError, false))
        return false;
    // A backup left by an earlier write is stale once the new file is in place.
    const QString backup = backupPath(m_fileName);
    // For a file whose own name ends in "bak", such as "data.bak", the backup name is the file
    // itself, and removing it would delete what was just saved.
    if (QFileInfo(backup).absoluteFilePath() != QFileInfo(m_fileName).absoluteFilePath())
        QFile::remove(backup);
    return true;
}

// Makes the memory text, keeps it in m_buffer and returns its size in bytes, for which the caller
// provides room before calling GetXmlBuffer. A text of 10 units gives (10 + 2) * 2 = 24 bytes;
// without a tree just the two NUL characters remain, 4 bytes.
int Serialize::WriteToBuffer()
{
    QString text;
    {
        QTextStream stream(&text);
        if (m_root) {
            m_writer = std::make_unique<XmlWriter>(&stream, XmlWriter::Utf16, nullptr, QString());
            m_writer->setAutoNewLine(true);
            WriteTagToFile(m_root);
            m_writer.reset();
        }
        stream << QChar(0) << QChar(0);
        stream.flush();
    }
    // The bytes are copied, as text ends with this method.
    m_buffer
        = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return int(m_buffer.size());
}

void Serialize::GetXmlBuffer(unsigned char* destination) const
{
    // The destination must have room for the size that the last WriteToBuffer returned; no size is
    // checked here.
    if (destination && !m_buffer.isEmpty())
        std::memcpy(destination, m_buffer.constData(), size_t(m_buffer.size()));
}

// Writes a tag, then its children by recursion, then its closing tag. m_writer must be set, and
// the depth of the tree becomes the depth of the call stack, which is why the readers limit the
// nesting.
void Serialize::WriteTagToFile(Tag* tag)
{
    const auto& prep = xmlCharCoder::CPrepSystem::instance();
    AttrMap attrs;
    for (const Item* item : tag->GetAttributes()) {
        // Attribute names go out as stored; one that no XML name can be is made one.
        const QString name
            = xmlCharCoder::CPrepSystem::isXmlName(item->name) ? item->name : prep.safeNameToXML(item->name);
        // An element may not repeat an attribute name, so if two names come out alike, emplace
        // keeps the first value.
        attrs.emplace(name, item->value);
    }
    m_writer->writeOpenTag(tag->Name(), attrs);
    for (const auto& group : tag->GetChildren()) {
        for (Tag* child : group.second)
            WriteTagToFile(child);
    }
    m_writer->writeCloseTag(tag->Name());
}

// Makes the text that gets enciphered. The tree must exist. No format marker is needed, since
// DecodeXmlTree reads the text back through ReadFromBuffer, which chooses the escape itself.
QByteArray Serialize::PlainText()
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        m_writer = std::make_unique<XmlWriter>(
            &stream, XmlWriter::Utf8, XmlWriter::getTextCodec(XmlWriter::Utf8), QString());
        m_writer->setAutoNewLine(true);
        WriteTagToFile(m_root);
        m_writer.reset();
        stream.flush();
    }
    return bytes;
}

// Replaces the tree with an EncryptedData tree that holds the old one as cipher text in hex.
// WriteToFile can then write it like any other document.
bool Serialize::EncodeXmlTree(const unsigned char* key)
{
    // The text must be made before m_root is cleared, as it is made from that tree.
    const QByteArray plain = PlainText();
    m_root = nullptr;
    des_code::CDesEncode des;
    des.SetKey(reinterpret_cast<const char*>(key));
    Tag* root = NewTag(QStringLiteral("EncryptedData"));
    Tag* cipher = NewTag(QStringLiteral("CipherData"));
    Tag* method = NewTag(QStringLiteral("EncryptionMethod"));
    Tag* keyData = NewTag(QStringLiteral("KeyData"));
    if (!root || !cipher || !method || !keyData)
        return false;
    SetAttr(cipher, QStringLiteral("CipherValue"), encipherToHex(des, plain));
    SetAttr(method, QStringLiteral("Algorithm"), QStringLiteral("1.0"));
    // Holds the enciphered check phrase and not the key, so that DecodeXmlTree can tell whether a
    // key fits.
    SetAttr(keyData, QStringLiteral("KeyValue"), checkPhraseHex(des));
    root->AddChild(cipher);
    root->AddChild(method);
    root->AddChild(keyData);
    m_root = root;
    return true;
}

bool Serialize::WriteToCipherFile(coreSzCipher* key)
{
    // Unlike WriteToFile, this fails when there is nothing to write, because the caller would
    // otherwise take an unset key for a valid one. SetKey is given no length, so fewer than 8
    // bytes are refused here.
    if (m_unchanged || !m_root || !key || !key->key || key->count < 8)
        return false;
    try {
        // The caller gets the key only for a file that was written.
        std::vector<unsigned char> fresh(key->count);
        QRandomGenerator* random = QRandomGenerator::system();
        for (unsigned char& byte : fresh)
            byte = static_cast<unsigned char>(random->generate() & 0xFF);
        // The instruction is not empty, so WriteToFile uses it as it stands: the marker and an
        // additional line break.
        if (!EncodeXmlTree(fresh.data()) || !WriteToFile(FormatMarker + QLatin1Char('\n')))
            return false;
        std::memcpy(key->key, fresh.data(), fresh.size());
        return true;
    } catch (...) {
        return false;
    }
}

// Works on the EncryptedData tree that an earlier read has put in m_root and replaces it with the
// deciphered one. After any failure there is no tree at all, and the result is false.
bool Serialize::ReadFromCipherFile(coreSzCipher* key)
{
    if (!m_root || !key)
        return false;
    // The deciphered tree must never be written back in plain text.
    m_unchanged = true;
    try {
        DecodeXmlTree(key);
    } catch (...) {
        m_root = nullptr;
    }
    return m_root != nullptr;
}

void Serialize::DecodeXmlTree(const coreSzCipher* key)
{
    Tag* encrypted = m_root;
    // Cleared first, so that each early return below leaves no tree; ReadFromBuffer sets the new
    // one at the end.
    m_root = nullptr;
    if (!key || !key->key || key->count < 8 || !encrypted
        || encrypted->Name() != QLatin1String("EncryptedData"))
        return;
    Tag* method = encrypted->GetFirst(QStringLiteral("EncryptionMethod"));
    const Item* algorithm = method ? method->GetAttr(QStringLiteral("Algorithm")) : nullptr;
    Tag* keyData = encrypted->GetFirst(QStringLiteral("KeyData"));
    const Item* keyValue = keyData ? keyData->GetAttr(QStringLiteral("KeyValue")) : nullptr;
    Tag* cipher = encrypted->GetFirst(QStringLiteral("CipherData"));
    const Item* cipherValue = cipher ? cipher->GetAttr(QStringLiteral("CipherValue")) : nullptr;
    if (!algorithm || algorithm->value != QLatin1String("1.0") || !keyValue || !cipherValue)
        return;
    des_code::CDesEncode des;
    des.SetKey(reinterpret_cast<const char*>(key->key));
    // With another key the enciphered check phrase differs, and the data is not deciphered at all.
    if (keyValue->value != checkPhraseHex(des))
        return;
    QByteArray bytes = Common::hex2bin(cipherValue->value);
    int length = int(bytes.size());
    boost::shared_array<unsigned char> plain;
    // Decode gets the length by name and the parse uses it afterwards. The plain bytes live until
    // this method returns, which is long enough for the parse.
    des.Decode(reinterpret_cast<unsigned char*>(bytes.data()), length, plain);
    if (length > 0)
        ReadFromBuffer(plain.get(), length);
}

// Finds or makes a node. Mode 1 adds a new child even if one of that name exists; other modes
// return the first existing child. Null comes back when no tag can be made.
Tag* Serialize::CreateNode(Tag*& parent, const QString& name, int mode)
{
    if (!parent) {
        // Without a parent the root is meant: a root of this name is reused, one of another name
        // gives way to a new, empty tag, and the old tree is no longer reachable from m_root.
        if (!m_root || m_root->Name() != name)
            m_root = NewTag(name);
        return m_root;
    }
    if (mode != 1) {
        if (Tag* found = parent->GetFirst(name))
            return found;
    }
    Tag* tag = NewTag(name);
    if (tag)
        parent->AddChild(tag);
    return tag;
}

Tag* Serialize::GetFirstChild(Tag* tag, const QString& name)
{
    if (!m_root)
        return nullptr;
    // Without a tag the question is about the root, which has no parent to search in.
    if (!tag)
        return m_root->Name() == name ? m_root : nullptr;
    return tag->GetFirst(name);
}

Tag* Serialize::GetNextChild(Tag* tag)
{
    // The search position belongs to the tag that was searched, so this takes the parent given to
    // GetFirstChild and not the child that it returned.
    return tag ? tag->GetNext() : nullptr;
}

bool Serialize::RemoveNode(Tag*& tag)
{
    // The removal starts from the root, so the caller need not know the parent. Without a tree or
    // a tag the answer is false.
    return m_root && tag && m_root->RecursiveDeleteChild(tag);
}

// Reports how many UTF-16 units each value needs, terminator included: "abc" gives 4. Returns 0 on
// success and 1 if the array is refused.
int Serialize::GetSizeOfData(Tag* tag, r2::coreSzIntArray* sizes) const
{
    // The count must match exactly, which also keeps the loops below inside the array.
    if (!tag || !sizes || sizes->count != tag->GetAttrCount() + tag->GetChildCount()
        || (sizes->count > 0 && !sizes->sizes))
        return 1;
    int i = 0;
    // Attributes come first and children after them, in the same order as in CopyToArray, so that
    // size i belongs to item i.
    for (const Item* item : tag->GetAttributes())
        sizes->sizes[i++] = int(item->value.size()) + 1;
    for (const auto& group : tag->GetChildren()) {
        for (const Tag* child : group.second)
            sizes->sizes[i++] = int(child->item.value.size()) + 1;
    }
    return 0;
}

// Fills the items with the attributes and then the direct children, and stops when the array is
// full. An attribute gets kind 0 and its owner as node; a child gets kind 1 and itself as node.
void Serialize::CopyToArray(Tag* tag, r2::coreSzArrayItem* items) const
{
    if (!tag || !items || !items->items)
        return;
    int i = 0;
    for (Item* item : tag->GetAttributes()) {
        if (i >= items->count)
            return;
        r2::coreSzItem& out = items->items[i++];
        copyName(out, item->name);
        copyValue(out, item->value);
        out.kind = 0;
        out.node = tag;
    }
    for (const auto& group : tag->GetChildren()) {
        for (Tag* child : group.second) {
            if (i >= items->count)
                return;
            r2::coreSzItem& out = items->items[i++];
            copyName(out, child->Name());
            copyValue(out, child->item.value);
            out.kind = 1;
            out.node = child;
        }
    }
}

// Takes the items back into the tag: kind 0 sets an attribute, another kind the value of a child.
// What is not found is added; attributes and children that the array does not mention stay as they
// are.
void Serialize::CopyFromArray(Tag* tag, r2::coreSzArrayItem* items)
{
    m_unchanged = false;
    if (!tag || !items || !items->items)
        return;
    QString previous;
    // An empty name equals the initial previous, so this flag keeps a first child without a name
    // from being taken for a repetition.
    bool havePrevious = false;
    for (int i = 0; i < items->count; ++i) {
        const r2::coreSzItem& in = items->items[i];
        // The name may fill its field without a terminator, so the length is limited to the size
        // of the field.
        const QString name = QString::fromLatin1(in.name, qsizetype(strnlen(in.name, sizeof(in.name))));
        const QString value = valueOf(in);
        if (in.kind != 0) {
            // Children of the same name are told apart by their order: for a, a, b the first a
            // uses GetFirst, the second a goes on with GetNext, and b starts a new search. Equal
            // names must therefore follow one another in the array.
            Tag* child = havePrevious && name == previous ? tag->GetNext() : tag->GetFirst(name);
            if (child) {
                child->item.value = value;
            } else if ((child = NewTag(name))) {
                child->item.value = value;
                tag->AddChild(child);
            }
            previous = name;
            havePrevious = true;
        } else {
            SetAttr(tag, name, value);
        }
    }
}

} // namespace xml
