/*
 * Drives the XML serializer through the same messages a module sends and compares the items it
 * returns and the exact bytes it leaves on disk. The usual course is start, node, write or read,
 * then stop; the stop message saves the tree if it was changed. The file tests cover layout, older
 * forms, damaged input and failing writes, while the memory tests use the UTF-16 form. The last
 * test sends some of these messages through CCore instead of calling CCoreXml directly. The file
 * tests share one folder, so leftovers matter wherever a name is used twice.
 */
#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "core/host/ccore.h"
#include "core/xml/ccorexml.h"
#include "core/xml/serialize.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <vector>

namespace {

int send(unsigned message, const void* p1, const void* p2 = nullptr)
{
    // The parameters travel as integers, so nothing checks that a record fits its message.
    return CCoreXml::ReceiveMessage(message, ZQ_WPARAM(p1), ZQ_LPARAM(p2));
}

void* start(const QString& path, int mode = 0)
{
    coreSzCreate record {};
    // The record is zeroed and at most 254 units are copied, which leaves the path terminated.
    std::memcpy(record.path, path.utf16(), size_t(std::min<qsizetype>(path.size(), 254)) * 2);
    send(CORE_SZ_START, &record, reinterpret_cast<void*>(intptr_t(mode)));
    // The handler stores the new serializer in the record; it stays null if nothing was stored.
    return record.serializer;
}

// With mode 0 an existing child of that name is returned, so a tree can be walked with it; mode 1
// adds another one even if the name is taken. A null parent addresses the root.
void* node(void* sz, void* parent, const char* name, int mode = 0)
{
    coreCreateNode record {};
    record.serializer = sz;
    record.parent = parent;
    record.mode = mode;
    Common::CopyFixed(record.name, name);
    send(CORE_SZ_CREATE_NODE, &record);
    return record.node;
}

// kind 0 is an attribute and kind 1 a child element, whose value plays no part in these tests. The
// name holds single bytes, so that 0xD7 and 0xF7 can be given directly.
struct Entry
{
    QByteArray name;
    QString value;
    int kind;
};

// Writes items into an element the way a module does, values in separate buffers.
void write(void* sz, void* element, const std::vector<Entry>& entries)
{
    std::vector<r2::coreSzItem> items(entries.size());
    std::vector<std::u16string> values;
    // The items point into these strings. Without the reservation a growing vector would move
    // them, and short strings, which keep their text inside the object, would leave dangling
    // pointers.
    values.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        std::memset(&items[i], 0, sizeof(items[i]));
        Common::CopyFixed(items[i].name, entries[i].name.constData());
        values.push_back(entries[i].value.toStdU16String());
        items[i].buffer = values.back().data();
        // The capacity includes the terminator.
        items[i].capacity = int(values.back().size() + 1);
        items[i].kind = entries[i].kind;
    }
    coreSzNode ref { sz, element, 0 };
    r2::coreSzArrayItem array { int(items.size()), items.data() };
    send(CORE_SZ_COPY_FROM_ARRAY, &ref, &array);
}

// Reads an element's items back through the messages: "name=value" for attributes,
// "<name>" for children.
QStringList read(void* sz, void* element)
{
    coreSzNode ref { sz, element, 0 };
    // Reading takes three messages in this order: the count sizes the arrays, the sizes decide
    // where each value goes, and only then are the items copied.
    int count = 0;
    send(CORE_SZ_GET_COUNT_ITEMS, &ref, &count);
    std::vector<int32_t> sizes(static_cast<size_t>(count), 0);
    r2::coreSzIntArray sizeArray { count, sizes.data() };
    if (send(CORE_SZ_GET_SIZE_OF_DATA, &ref, &sizeArray) != 0)
        return { "size failed" };
    std::vector<r2::coreSzItem> items(static_cast<size_t>(count));
    std::vector<std::vector<char16_t>> buffers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::memset(&items[i], 0, sizeof(items[i]));
        // Short values go into the record itself, longer ones into a buffer of exactly the
        // reported size. The 300-character value in the round-trip test takes the second way. The
        // size has to include the terminator, because fromUtf16 below reads up to a zero.
        if (sizes[i] < 255) {
            items[i].isInline = 1;
            items[i].capacity = 255;
        } else {
            buffers[i].assign(size_t(sizes[i]), 0);
            items[i].buffer = buffers[i].data();
            items[i].capacity = sizes[i];
        }
    }
    r2::coreSzArrayItem array { count, items.data() };
    send(CORE_SZ_COPY_TO_ARRAY, &ref, &array);
    QStringList out;
    for (const auto& item : items) {
        QString value;
        if (item.isInline) {
            char16_t units[255];
            std::memcpy(
                units, reinterpret_cast<const char*>(&item) + offsetof(r2::coreSzItem, value), sizeof(units));
            value = QString::fromUtf16(units);
        } else {
            value = QString::fromUtf16(item.buffer);
        }
        out << (item.kind == 1 ? QString("<%1>").arg(item.name) : QString("%1=%2").arg(item.name, value));
    }
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Keeps a missing file apart from an empty one in comparisons.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failure leaves only this helper; the calling test is marked as failed but runs on. The
    // file is closed at the end of the scope, so its bytes are on disk before a serializer starts.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The declaration and the marker with its version, as the serializer writes them at the top of a
// file.
const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n";

} // namespace

class tst_XmlSerializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }
    void init() { QVERIFY(m_dir.isValid()); }

    void writesTheFileText();
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void unchangedFileKeepsItsBytes();
    void onlyCreatedNodesWriteNothing();
    void emptyArrayWriteMarksChanged();
    void rootOfAnotherNameReplacesTheDocument();
    void childItemsFillSuccessiveChildren();
    void sizeCountMismatch();
    void textCommentsAndPrefixesAreDropped();
    void legacyFileIsRewritten();
    void repairsControlCharacters();
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void version1ValuesWithoutMarkerVersion();
    void localeDeclarationReDecodes();
    void externalDtdIsNotLoaded();
    void entityExpansionIsLimited();
    void failedWriteLosesNothing();
    void staleBackupIsRemoved();
    void memoryRoundTrip();
    void memoryOfEmptyAndMalformedText();
    void memoryKeepsByteOrderMarks_data();
    void memoryKeepsByteOrderMarks();
    void routedByTheCoreSwitch();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void tst_XmlSerializer::writesTheFileText()
{
    const QString file = path("desk.xml");
    void* sz = start(file);
    QVERIFY(sz);
    void* root = node(sz, nullptr, "Desk");
    // B, A, B are created in this order but come out as A, B, B: children are sorted by name, and
    // equal names keep the order of creation. The attributes z and a are sorted the same way.
    void* b1 = node(sz, root, "B", 1);
    node(sz, root, "A", 1);
    void* b2 = node(sz, root, "B", 1);
    write(sz, root, { { "z", "last", 0 }, { "a", "A & B", 0 } });
    write(sz, b1, { { "n", "1", 0 } });
    write(sz, b2, { { "n", "2", 0 } });
    QCOMPARE(send(CORE_SZ_STOP, sz), 0);
    QCOMPARE(fileBytes(file),
        Head
            + "<Desk\n"
              "  a=\"A&amp;nbsp;&amp;&amp;nbsp;B\"\n"
              "  z=\"last\">\n"
              "  <A>\n"
              "  </A>\n"
              "  <B\n"
              "    n=\"1\">\n"
              "  </B>\n"
              "  <B\n"
              "    n=\"2\">\n"
              "  </B>\n"
              "</Desk>\n");
}

void tst_XmlSerializer::readsBackWhatWasWritten_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<QString>("value");
    // Holds each markup character, the line breaks and tab a parser would normalize, a trailing
    // space and a letter outside Latin-1.
    const QString specials = QString("a b&c<d>\"e'!\r\n\tf ") + QChar(0x41F);
    QTest::newRow("plain") << QByteArray("Item") << specials;
    // &nbsp without its semicolon is ordinary text and must not turn into a space.
    QTest::newRow("solidus and space") << QByteArray("EUR/USD x") << QString("&nbsp");
    // The literal is split because b is a hex digit and would otherwise be taken into the \x
    // escape.
    QTest::newRow("multiplication sign") << QByteArray("a\xd7"
                                                       "b")
                                         << QString("1");
    QTest::newRow("division sign") << QByteArray("\xf7") << QString("2");
    QTest::newRow("escape text") << QByteArray("x_32_y") << QString("3");
    QTest::newRow("escaped sign text") << QByteArray("_-41_") << QString("4");
    QTest::newRow("leading digit") << QByteArray("1st") << QString("5");
    QTest::newRow("long value") << QByteArray("Long") << QString(300, QChar('v'));
}

void tst_XmlSerializer::readsBackWhatWasWritten()
{
    QFETCH(QByteArray, child);
    QFETCH(QString, value);
    const QString file = path("roundtrip.xml");
    // All rows share this name; without the removal a row would start from the tree of the one
    // before.
    QFile::remove(file);
    void* sz = start(file);
    void* root = node(sz, nullptr, "Root");
    void* element = node(sz, root, child.constData());
    write(sz, element, { { "v", value, 0 } });
    QCOMPARE(send(CORE_SZ_STOP, sz), 0);

    // A new serializer has only the file to go by, so what is read now has really been through the
    // disk.
    sz = start(file);
    root = node(sz, nullptr, "Root");
    // The listing shows the decoded name, whatever form it has in the file.
    QCOMPARE(read(sz, root), QStringList { QString("<%1>").arg(QString::fromLatin1(child)) });
    element = node(sz, root, child.constData());
    QCOMPARE(read(sz, element), QStringList { "v=" + value });
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::unchangedFileKeepsItsBytes()
{
    const QString file = path("kept.xml");
    // Single quotes, odd spacing, a comment and text would all be lost in a rewrite. Equal bytes
    // therefore prove that reading alone never saves.
    const QByteArray text = Head + "<R   a='1'>\r\n<!-- note --><C b=\"2\"/>text</R>";
    writeFile(file, text);
    void* sz = start(file);
    void* root = node(sz, nullptr, "R");
    QCOMPARE(read(sz, root), QStringList({ "a=1", "<C>" }));
    send(CORE_SZ_STOP, sz);
    QCOMPARE(fileBytes(file), text);
}

void tst_XmlSerializer::onlyCreatedNodesWriteNothing()
{
    const QString file = path("never.xml");
    void* sz = start(file, 1);
    // Looking up a node can create it, so creation alone must not mark the tree as changed;
    // otherwise a mere read would leave files behind.
    node(sz, node(sz, nullptr, "R"), "C");
    send(CORE_SZ_STOP, sz);
    QVERIFY(!QFile::exists(file));
}

void tst_XmlSerializer::emptyArrayWriteMarksChanged()
{
    const QString file = path("empty.xml");
    void* sz = start(file, 1);
    void* root = node(sz, nullptr, "R");
    coreSzNode ref { sz, root, 0 };
    // A null array stores no items but still counts as a write, so the empty root reaches the
    // disk.
    send(CORE_SZ_COPY_FROM_ARRAY, &ref, nullptr);
    send(CORE_SZ_STOP, sz);
    QCOMPARE(fileBytes(file), Head + "<R>\n</R>\n");
}

void tst_XmlSerializer::rootOfAnotherNameReplacesTheDocument()
{
    const QString file = path("replace.xml");
    writeFile(file, Head + "<Old a=\"1\"><C/></Old>\n");
    void* sz = start(file);
    // There is one root. Asking for another name drops the old one together with its attributes
    // and children.
    void* root = node(sz, nullptr, "New");
    write(sz, root, { { "b", "2", 0 } });
    send(CORE_SZ_STOP, sz);
    QCOMPARE(fileBytes(file), Head + "<New\n  b=\"2\">\n</New>\n");
}

void tst_XmlSerializer::childItemsFillSuccessiveChildren()
{
    void* sz = start(path("items.xml"), 1);
    void* root = node(sz, nullptr, "R");
    node(sz, root, "Item", 1);
    // The first child item takes the Item that is already there and the second adds one, which
    // gives two and not three. For a repeated attribute the later value wins.
    write(sz, root, { { "Item", "first", 1 }, { "Item", "second", 1 }, { "a", "1", 0 }, { "a", "2", 0 } });
    QCOMPARE(read(sz, root), QStringList({ "a=2", "<Item>", "<Item>" }));
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::sizeCountMismatch()
{
    void* sz = start(path("sizes.xml"), 1);
    void* root = node(sz, nullptr, "R");
    write(sz, root, { { "a", "1", 0 }, { "C", "", 1 } });
    // The element has two items but the array has room for one. The call has to refuse before
    // writing anything, which the -7 would show.
    int32_t sizes[1] = { -7 };
    r2::coreSzIntArray array { 1, sizes };
    coreSzNode ref { sz, root, 0 };
    QCOMPARE(send(CORE_SZ_GET_SIZE_OF_DATA, &ref, &array), 1);
    QCOMPARE(sizes[0], -7);
    // A null serializer is answered with 1 as well.
    coreSzNode noSerializer { nullptr, root, 0 };
    QCOMPARE(send(CORE_SZ_GET_SIZE_OF_DATA, &noSerializer, &array), 1);
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::textCommentsAndPrefixesAreDropped()
{
    const QString file = path("dropped.xml");
    writeFile(file,
        Head
            + "<R xmlns:p=\"urn:x\">text<!-- c --><p:Child a=\"1\">more</p:Child><EUR_47_USD "
              "q_47_r=\"2\"/></R>");
    void* sz = start(file);
    void* root = node(sz, nullptr, "R");
    // The p: prefix is gone from the child's name, and the namespace declaration doesn't show up
    // as an attribute.
    QCOMPARE(read(sz, root), QStringList({ "<Child>", "<EUR/USD>" }));
    // Element names are decoded but attribute names are not, so q_47_r stays as written.
    QCOMPARE(read(sz, node(sz, root, "EUR/USD")), QStringList({ "q_47_r=2" }));
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::legacyFileIsRewritten()
{
    const QString file = path("legacy.xml");
    // There is no marker line, which makes this the old form. The parser hands over
    // a&nbsp;b&amp;c; the first escape becomes a space, and the &amp; is dropped.
    writeFile(file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Desk v=\"a&amp;nbsp;b&amp;amp;c\"><W_47_X/></Desk>\n");
    void* sz = start(file);
    void* root = node(sz, nullptr, "Desk");
    QCOMPARE(read(sz, root), QStringList({ "v=a bc", "<W/X>" }));
    send(CORE_SZ_STOP, sz);
    // Nothing was stored, yet the stop saves the file: an old form counts as changed and gets the
    // marker and the current layout.
    QCOMPARE(fileBytes(file), Head + "<Desk\n  v=\"a&amp;nbsp;bc\">\n  <W_47_X>\n  </W_47_X>\n</Desk>\n");
}

void tst_XmlSerializer::repairsControlCharacters()
{
    const QString file = path("bad.xml");
    writeFile(file, Head + "<R a=\"x\x01y\">\n</R>\n");
    void* sz = start(file);
    // The repair reaches the disk during the start, before the stop, and touches only the bad
    // byte: the layout is still the old one.
    QCOMPARE(fileBytes(file), Head + "<R a=\"x y\">\n</R>\n");
    void* root = node(sz, nullptr, "R");
    QCOMPARE(read(sz, root), QStringList({ "a=x y" }));
    send(CORE_SZ_STOP, sz);
    // A repaired file counts as changed, so the stop writes it again in the normal layout, with
    // the space escaped.
    QCOMPARE(fileBytes(file), Head + "<R\n  a=\"x&amp;nbsp;y\">\n</R>\n");
}

void tst_XmlSerializer::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("text");
    const int deep = 100000;
    QTest::newRow("cut short") << Head + "<R a=\"1\"><C></R>\n";
    // Well-formed, but deep enough to exhaust the stack of code that recurses per level, so it has
    // to be refused in an orderly way.
    QTest::newRow("nested 100000 deep")
        << Head + QByteArray("<R>").repeated(deep) + QByteArray("</R>").repeated(deep) + "\n";
    // Without the marker, to send the same depth through the reading of the old form.
    QTest::newRow("nested 100000 deep, old form")
        << "<?xml version=\"1.0\"?>\n" + QByteArray("<R>").repeated(deep) + QByteArray("</R>").repeated(deep);
    // The length of 9 takes in the literal's closing zero after its 8 bytes.
    QTest::newRow("garbage") << QByteArray("\x01\x02<<&&\xff\xfe", 9);
}

// A file that cannot be read is kept whole beside as "<file>.<stamp>.bak", the log names it,
// and the document starts empty; nothing is written in its place unless something is stored.
void tst_XmlSerializer::unreadableFileIsSetAside()
{
    QFETCH(QByteArray, text);
    const QString file = path("broken.xml");
    writeFile(file, text);
    // The stamp has 14 digits. The reason in brackets may be any text but not empty.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            "^The file .*/broken.xml cannot be read \\(.+\\): set aside as broken.xml.\\d{14}.bak$"));
    void* sz = start(file);
    QVERIFY(sz);
    // A null element in the reference asks about the document itself; with no root the count is 0.
    // Starting from -1 proves that the answer was stored.
    coreSzNode ref { sz, nullptr, 0 };
    int count = -1;
    send(CORE_SZ_GET_COUNT_ITEMS, &ref, &count);
    QCOMPARE(count, 0);
    QVERIFY(!static_cast<xml::Serialize*>(sz)->GetRoot());
    send(CORE_SZ_STOP, sz);
    QVERIFY(!QFile::exists(file));
    const QStringList kept
        = QDir(m_dir.path()).entryList({ QStringLiteral("broken.xml.*.bak") }, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fileBytes(path(kept.first())), text);
    // The next row uses the same name and expects to find exactly one backup.
    QVERIFY(QFile::remove(path(kept.first())));
}

void tst_XmlSerializer::version1ValuesWithoutMarkerVersion()
{
    const QString file = path("v1.xml");
    // The marker is there but names no version, so the values follow the version 1 rules, where
    // _33_ is an exclamation mark.
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel?>\n<R a=\"x_33_\"/>\n");
    void* sz = start(file);
    QCOMPARE(read(sz, node(sz, nullptr, "R")), QStringList({ "a=x!" }));
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::localeDeclarationReDecodes()
{
    const QString file = path("latin.xml");
    // C3 A9 is one character, U+00E9, in UTF-8 but two in ISO-8859-1. One character is expected,
    // so the declared encoding doesn't decide the result by itself.
    writeFile(file,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<?quorvel subst=\"1.0\"?>\n<R a=\"\xc3\xa9\"/>\n");
    void* sz = start(file);
    QCOMPARE(read(sz, node(sz, nullptr, "R")), QStringList({ QString("a=") + QChar(0xE9) }));
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::externalDtdIsNotLoaded()
{
    // If the DTD were loaded, its default would appear as a second item, injected=yes.
    writeFile(path("inject.dtd"), "<!ATTLIST R injected CDATA \"yes\">\n");
    const QString file = path("dtd.xml");
    writeFile(file, Head + "<!DOCTYPE R SYSTEM \"inject.dtd\">\n<R a=\"1\"/>\n");
    void* sz = start(file);
    QCOMPARE(read(sz, node(sz, nullptr, "R")), QStringList({ "a=1" }));
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::entityExpansionIsLimited()
{
    // Each entity holds ten of the one before, so e9 stands for 10^9 copies of "lol", about 3 GB
    // of text from a few hundred bytes. The start has to give up early and leave the tree without
    // a root.
    QByteArray dtd = "<!DOCTYPE R [<!ENTITY e0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        dtd += QByteArray("<!ENTITY e") + QByteArray::number(i) + " \""
            + QByteArray("&e").append(QByteArray::number(i - 1)).append(';').repeated(10) + "\">";
    dtd += "]>\n";
    const QString file = path("laughs.xml");
    writeFile(file, Head + dtd + "<R a=\"&e9;\"/>\n");
    void* sz = start(file);
    QVERIFY(sz);
    QVERIFY(!static_cast<xml::Serialize*>(sz)->GetRoot());
    send(CORE_SZ_STOP, sz);
}

void tst_XmlSerializer::failedWriteLosesNothing()
{
    QDir(m_dir.path()).mkdir("sub");
    const QString file = path("sub/state.xml");
    const QByteArray text = Head + "<R>\n</R>\n";
    writeFile(file, text);
    void* sz = start(file);
    write(sz, node(sz, nullptr, "R"), { { "a", "1", 0 } });
    // The folder disappears while the serializer still holds the old path, so the write at the
    // stop can't succeed.
    QVERIFY(QDir(m_dir.path()).rename("sub", "moved"));
    QStringList logged;
    // The callback refers to the local list and is therefore removed again before that list goes
    // out of scope.
    CCoreXml::SetFailureLog([&logged](const QString& text) { logged << text; });
    QCOMPARE(send(CORE_SZ_STOP, sz), 1);
    CCoreXml::SetFailureLog(nullptr);
    QCOMPARE(fileBytes(path("moved/state.xml")), text);
    // The failed write must not have moved the old file to its backup name either.
    QVERIFY(!QFile::exists(path("moved/state.bak")));
    // Never silent: the log names the file and the reason.
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged[0].startsWith(QStringLiteral("Could not save %1: ").arg(file)), qPrintable(logged[0]));
    // This ending would mean that the reason between the two colons and the semicolon was empty.
    QVERIFY(!logged[0].endsWith(QStringLiteral(": ; the previous file is kept")));
}

void tst_XmlSerializer::staleBackupIsRemoved()
{
    const QString file = path("settings.xml");
    writeFile(file, Head + "<R>\n</R>\n");
    // A leftover backup has the file's name with the suffix bak; a successful save clears it away.
    writeFile(path("settings.bak"), "stale");
    void* sz = start(file);
    write(sz, node(sz, nullptr, "R"), { { "a", "1", 0 } });
    QCOMPARE(send(CORE_SZ_STOP, sz), 0);
    QVERIFY(!QFile::exists(path("settings.bak")));
    QCOMPARE(fileBytes(file), Head + "<R\n  a=\"1\">\n</R>\n");

    // A file whose backup name is its own name keeps it.
    const QString own = path("x.bak");
    sz = start(own, 1);
    // An empty list is enough to mark the tree as changed, so the stop does write the file.
    write(sz, node(sz, nullptr, "R"), {});
    send(CORE_SZ_STOP, sz);
    QVERIFY(QFile::exists(own));
}

void tst_XmlSerializer::memoryRoundTrip()
{
    // Size 0 with no bytes starts an empty tree.
    r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
    send(CORE_SZ_START_MEMO, &memo);
    QVERIFY(memo.serializer);
    void* root = node(memo.serializer, nullptr, "Undo");
    void* child = node(memo.serializer, root, "EUR/USD");
    write(memo.serializer, child, { { "price", "1.25 x", 0 } });
    write(memo.serializer, root, { { "n", "7", 0 } });
    // Two steps, because the caller owns the buffer: the first message produces the text and
    // stores its size in bytes, the second copies it into the memory allocated in between.
    send(CORE_SZ_WRITE_TO_BUFFER, &memo);
    std::vector<unsigned char> bytes(size_t(memo.size));
    memo.bytes = bytes.data();
    send(CORE_SZ_GET_MEMO, &memo);

    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), memo.size / 2);
    // The memory form declares UTF-16, has an empty line where a file has its marker, and ends
    // with two zero units, which the size includes.
    QCOMPARE(text,
        QString(
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n\n"
            "<Undo\n  n=\"7\">\n  <EUR_47_USD\n    price=\"1.25&amp;nbsp;x\">\n  </EUR_47_USD>\n</Undo>\n")
            + QChar(0) + QChar(0));

    r2::coreSzCreateMemo again { memo.size, bytes.data(), nullptr };
    send(CORE_SZ_START_MEMO, &again);
    QVERIFY(again.serializer);
    root = node(again.serializer, nullptr, "Undo");
    QCOMPARE(read(again.serializer, root), QStringList({ "n=7", "<EUR/USD>" }));
    QCOMPARE(
        read(again.serializer, node(again.serializer, root, "EUR/USD")), QStringList({ "price=1.25 x" }));
    // The tree is unchanged, but a memory write doesn't depend on that; it has to give the same
    // bytes again.
    send(CORE_SZ_WRITE_TO_BUFFER, &again);
    QCOMPARE(again.size, memo.size);
    std::vector<unsigned char> copy(size_t(again.size));
    again.bytes = copy.data();
    send(CORE_SZ_GET_MEMO, &again);
    QVERIFY(copy == bytes);
}

void tst_XmlSerializer::memoryOfEmptyAndMalformedText()
{
    QByteArray bad = "<R a=\"1\"><C></R>";
    r2::coreSzCreateMemo memo { int(bad.size()), reinterpret_cast<unsigned char*>(bad.data()), nullptr };
    send(CORE_SZ_START_MEMO, &memo);
    QVERIFY(memo.serializer);
    QVERIFY(!static_cast<xml::Serialize*>(memo.serializer)->GetRoot());
    send(CORE_SZ_WRITE_TO_BUFFER, &memo);
    // Without a root only the two closing zero units are left, 4 bytes. The buffer starts with
    // ones to show that they are really written.
    QCOMPARE(memo.size, 4);
    unsigned char nuls[4] = { 1, 1, 1, 1 };
    memo.bytes = nuls;
    send(CORE_SZ_GET_MEMO, &memo);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(nuls), 4), QByteArray(4, '\0'));
}

// U+FEFF inside a document is a character like any other: a name or value that begins with
// it keeps it, and the text written reads back to the same text.
void tst_XmlSerializer::memoryKeepsByteOrderMarks_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    const QChar mark(0xFEFF);
    // The mark is a whole element name here. It sorts by its code, so it comes after c, and the
    // expected text lists it last.
    QTest::newRow("element name") << QString("<R><B/><%1/><c/></R>").arg(mark)
                                  << QString("<R><B/><c/><%1/></R>").arg(mark);
    QTest::newRow("value") << QString("<R a=\"%1v\" b=\"%1\"/>").arg(mark)
                           << QString("<R a=\"%1v\" b=\"%1\"/>").arg(mark);
    QTest::newRow("attribute name") << QString("<R %1a=\"1\"/>").arg(mark)
                                    << QString("<R %1a=\"1\"/>").arg(mark);
}

void tst_XmlSerializer::memoryKeepsByteOrderMarks()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    auto written = [](xml::Serialize& tree) {
        const int length = tree.WriteToBuffer();
        std::vector<unsigned char> out(size_t(std::max(length, 0)));
        tree.GetXmlBuffer(out.data());
        tree.Clear();
        return QByteArray(reinterpret_cast<const char*>(out.data()), length);
    };
    // Gives the bytes without a mark of their own in front and without a terminator, so the only
    // U+FEFF in the input is the one under test.
    auto utf16 = [](const QString& text) {
        const QString whole = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + text;
        return QByteArray(reinterpret_cast<const char*>(whole.utf16()), whole.size() * 2);
    };
    const QByteArray input = utf16(document);
    xml::Serialize first(reinterpret_cast<const unsigned char*>(input.constData()), int(input.size()));
    QVERIFY(first.GetRoot());
    const QByteArray text = written(first);
    const QByteArray wanted = utf16(expected);
    // The expected text goes through a tree as well, so the comparison doesn't depend on how the
    // writer lays out its lines.
    xml::Serialize expectedTree(
        reinterpret_cast<const unsigned char*>(wanted.constData()), int(wanted.size()));
    QVERIFY(expectedTree.GetRoot());
    QCOMPARE(text, written(expectedTree));
    xml::Serialize second(reinterpret_cast<const unsigned char*>(text.constData()), int(text.size()));
    QVERIFY(second.GetRoot());
    // Writing what was read back changes nothing more: the first output is already in its final
    // form.
    QCOMPARE(written(second), text);
}

void tst_XmlSerializer::routedByTheCoreSwitch()
{
    CCore core;
    const QString file = path("core.xml");
    coreSzCreate record {};
    std::memcpy(record.path, file.utf16(), size_t(file.size()) * 2);
    // The last parameter is the mode, passed as a plain number where other messages carry a
    // pointer.
    QCOMPARE(core.ReceiveMessageCore(&core, CORE_SZ_START, ZQ_WPARAM(&record), 1), 0);
    QVERIFY(record.serializer);
    coreCreateNode root {};
    root.serializer = record.serializer;
    Common::CopyFixed(root.name, "R");
    QCOMPARE(core.ReceiveMessageCore(&core, CORE_SZ_CREATE_NODE, ZQ_WPARAM(&root), 0), 0);
    coreSzNode ref { record.serializer, root.node, 0 };
    // The 0 is a null array: it stores nothing but marks the tree as changed, so the stop below
    // writes the file.
    QCOMPARE(core.ReceiveMessageCore(&core, CORE_SZ_COPY_FROM_ARRAY, ZQ_WPARAM(&ref), 0), 0);
    QCOMPARE(core.ReceiveMessageCore(&core, CORE_SZ_STOP, ZQ_WPARAM(record.serializer), 0), 0);
    QCOMPARE(fileBytes(file), Head + "<R>\n</R>\n");
}

QTEST_MAIN(tst_XmlSerializer)
#include "tst_xmlserializer.moc"
