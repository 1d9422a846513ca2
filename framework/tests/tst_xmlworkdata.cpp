#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "core/xml/ccorexml.h"
#include "framework/xml/cxmlworkdata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

namespace {

// These serve only as distinct addresses that act as opaque handles; their int values are never
// read.
int coreCore = 0;
int ownerObject = 0;
int dataItem = 0;

// The data item registry and the interface registry, as far as the series identity needs them.
int registrySend(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    // seriesIdentity expects this same 2 back in line after it has read the stored identity.
    case CORE_GET_NUMBER_POINT_ARRAY:
        *reinterpret_cast<int*>(p2) = 2;
        return 0;
    case CORE_GET_DPA_DESC: {
        // Items are told apart by address alone, so a test must put &dataItem into its array to
        // get a description; other items are refused with 1.
        if (reinterpret_cast<void*>(p1) != &dataItem)
            return 1;
        // Value initialisation zeroes the fields that are not set below, so the whole record can
        // be copied out without stray bytes.
        coreFullNameDpa desc {};
        Common::CopyFixed(desc.triple.type, "CANDLE_QUORVEL");
        Common::CopyFixed(desc.triple.provider, "QUORVEL");
        Common::CopyFixed(desc.triple.name, "Prices");
        // The initializer fills the rest of the 255 units with zeros, so copying the whole array
        // also copies the terminator.
        char16_t name[255] = u"EUR/USD";
        std::memcpy(reinterpret_cast<char*>(&desc) + offsetof(coreFullNameDpa, name), name, sizeof(name));
        Common::CopyFixed(desc.name.type, "Middle");
        desc.name.period.kind = 'I';
        desc.name.period.lenPeriod = 15;
        desc.name.period.startTimePeriod = 0;
        desc.systemNumber = 77;
        std::memcpy(reinterpret_cast<void*>(p2), &desc, sizeof(desc));
        return 0;
    }
    case CORE_GET_INTERFACE: {
        auto* lookup = reinterpret_cast<coreInterfaceData*>(p1);
        // count works in both directions: on entry it is the room in handles, on return the number
        // written. An unknown type such as "Nobody" or a count of 0 gives 1 and leaves the record
        // untouched.
        if (QByteArray(lookup->type) != "CANDLE_QUORVEL" || lookup->count < 1)
            return 1;
        lookup->handles[0] = &ownerObject;
        lookup->count = 1;
        return 0;
    }
    default:
        return -1;
    }
}

// Dispatches in order: a foreign object is refused first, then XML messages go to CCoreXml, then
// the registry and the interface description are served. Whatever is left gets -1, so an
// unexpected message shows up as a failure and not as an empty success.
int coreSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (object != &coreCore)
        return -1;
    if (CCoreXml::IsXmlMessage(message))
        return CCoreXml::ReceiveMessage(message, p1, p2);
    if (message == CORE_GET_NUMBER_POINT_ARRAY || message == CORE_GET_DPA_DESC
        || message == CORE_GET_INTERFACE)
        return registrySend(message, p1, p2);
    // p1 is ignored, so every object is described by this same triple; headNode relies on that
    // when it passes the address of a plain int.
    if (message == CORE_GET_INFO_INTERFACE) {
        auto* triple = reinterpret_cast<coreInterfaceTriple*>(p2);
        Common::CopyFixed(triple->type, "Windowcomponent");
        Common::CopyFixed(triple->provider, "QUORVEL");
        Common::CopyFixed(triple->name, "Graphics Vantor");
        return 0;
    }
    return -1;
}

void* start(const QString& path)
{
    // The record starts zeroed, so the copied path is terminated as long as it is shorter than
    // record.path. The byte count is twice the length because a UTF-16 unit takes two bytes.
    coreSzCreate record {};
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * 2);
    coreSend(&coreCore, CORE_SZ_START, ZQ_WPARAM(&record), 0);
    return record.serializer;
}

void stop(void* serializer)
{
    coreSend(&coreCore, CORE_SZ_STOP, ZQ_WPARAM(serializer), 0);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // The marker text keeps a file that cannot be opened from comparing equal to an empty one, and
    // it names the cause in the failure output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Walks the object's own child list, not the serializer's tree. The result therefore shows what
// the last readParameters brought in, in the order of that list.
QStringList childNames(const CXMLWorkData& data)
{
    QStringList names;
    for (auto it = data.BeginChildren(); it != data.EndChildren(); ++it)
        names << it->name;
    return names;
}

// The prolog expected at the start of each compared file; emptyWriteStillRewrites also uses it to
// build its input.
const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n";

} // namespace

class tst_XmlWorkData : public QObject
{
    Q_OBJECT

private slots:
    // Xerces has to be initialised before its other calls and terminated after the last one, so
    // this is done once around the whole run and not per test.
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }

    void writesAndReadsAFile();
    void typedReads_data();
    void typedReads();
    void colors();
    void iteratesChildrenByName();
    void listsAreACopy();
    void valueLengthsAroundTheInlineArea_data();
    void valueLengthsAroundTheInlineArea();
    void emptyWriteStillRewrites();
    void fonts();
    void buffersAreCut();
    void headNode();
    void memoryRoundTrip();
    void seriesIdentity();
    void seriesIdentityIncomplete_data();
    void seriesIdentityIncomplete();
    void withoutSendFunction();

private:
    // Shared by the file tests and deleted with the test object. Each test function uses its own
    // file name, so none of them opens what another one left behind.
    QTemporaryDir m_dir;
};

void tst_XmlWorkData::writesAndReadsAFile()
{
    const QString path = m_dir.filePath("desk.xml");
    void* sz = start(path);
    {
        CXMLWorkData root(&coreCore, sz, "Desk", coreSend);
        root.writeString("Title", QString("EUR/USD & more"));
        root.writeInteger("Count", -5);
        root.writeBool("Visible", true);
        // The 5 counts significant digits, not decimals: 1.23456789 becomes 1.2346, where five
        // decimals would give 1.23457. The read below therefore expects 1.2346.
        root.writeDouble("Price", 1.23456789, 5);
        for (int i = 1; i <= 2; ++i) {
            // The caller owns the returned object. Called with 1, createNode gives a new sibling
            // although the name is already taken, which is why two Page elements appear in the
            // file.
            std::unique_ptr<CXMLWorkData> page(root.createNode("Page", 1));
            QVERIFY(page);
            // The ids do not fit in 32 bits, so a value cut to int anywhere on the way would be
            // noticed.
            page->writeInt64("Id", 10000000000LL + i);
            page->writeParameters();
        }
        root.writeParameters();
    }
    stop(sz);
    // Attributes come out sorted by name, not in the order they were written. A space is stored as
    // &nbsp; and its ampersand is then escaped, giving &amp;nbsp;, while a plain ampersand becomes
    // &amp;. So " & " turns into &amp;nbsp;&amp;&amp;nbsp;.
    QCOMPARE(fileBytes(path),
        Head
            + "<Desk\n"
              "  Count=\"-5\"\n"
              "  Price=\"1.2346\"\n"
              "  Title=\"EUR/USD&amp;nbsp;&amp;&amp;nbsp;more\"\n"
              "  Visible=\"1\">\n"
              "  <Page\n"
              "    Id=\"10000000001\">\n"
              "  </Page>\n"
              "  <Page\n"
              "    Id=\"10000000002\">\n"
              "  </Page>\n"
              "</Desk>\n");

    // Taken before the file is opened again, so the last comparison proves that a session that
    // only reads leaves every byte as it was.
    const QByteArray written = fileBytes(path);
    sz = start(path);
    CXMLWorkData root(&coreCore, sz, "Desk", coreSend);
    QCOMPARE(root.readString("Title", QString()), QString("EUR/USD & more"));
    QCOMPARE(root.readInteger("Count", 0), -5);
    QCOMPARE(root.readBool("Visible", false), true);
    QCOMPARE(root.readDouble("Price", 0), 1.2346);
    std::unique_ptr<CXMLWorkData> page(root.getFirstNode("Page"));
    QVERIFY(page);
    QCOMPARE(page->readInt64("Id", 0), 10000000001LL);
    // getNextNode carries on the search started by getFirstNode, so it needs no name. Both calls
    // return an object that the caller must delete.
    page.reset(root.getNextNode());
    QCOMPARE(page->readInt64("Id", 0), 10000000002LL);
    stop(sz);
    QCOMPARE(fileBytes(path), written);
}

// A null text means the attribute is not written at all. The rows separate that case, which gives
// the caller's default, from text that is present but malformed, which gives 0.
void tst_XmlWorkData::typedReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("malformed integer is 0") << "abc"
                                            << "int"
                                            << "0";
    QTest::newRow("integer") << "42"
                             << "int"
                             << "42";
    QTest::newRow("missing integer is default") << QString() << "int"
                                                << "7";
    // Only the numeric form counts as true. The word "true" gives false even though the default
    // passed in is true.
    QTest::newRow("true reads false") << "true"
                                      << "bool"
                                      << "0";
    QTest::newRow("bool 1") << "1"
                            << "bool"
                            << "1";
    QTest::newRow("missing bool is default") << QString() << "bool"
                                             << "1";
    QTest::newRow("malformed double is 0") << "x1"
                                           << "double"
                                           << "0";
    QTest::newRow("double") << "2.5"
                            << "double"
                            << "2.5";
    QTest::newRow("int64") << "-9000000000"
                           << "int64"
                           << "-9000000000";
}

void tst_XmlWorkData::typedReads()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    CXMLWorkData data;
    // Tests for null, not for empty, because only a null text stands for a missing attribute.
    if (!text.isNull())
        data.writeString("v", text);
    QString got;
    // The defaults differ from the results of failed conversions: a malformed int must give 0 and
    // not 7, a malformed double 0 and not 9.5. A reader that fell back to its default on bad text
    // would fail here.
    if (kind == "int")
        got = QString::number(data.readInteger("v", 7));
    else if (kind == "bool")
        got = QString::number(data.readBool("v", true));
    else if (kind == "double")
        got = QString::number(data.readDouble("v", 9.5));
    else
        got = QString::number(data.readInt64("v", 1));
    QCOMPARE(got, expected);
}

void tst_XmlWorkData::colors()
{
    CXMLWorkData data;
    data.writeColor("white", QColor(Qt::white));
    // A colour is stored as a signed 32-bit number, so opaque white, 0xFFFFFFFF, reads as -1.
    QCOMPARE(data.readString("white", QString()), QString("-1"));
    QCOMPARE(data.readColor("white", Qt::black), QColor(Qt::white));
    data.writeColor("half", QColor(10, 20, 30, 128));
    // Alpha does not survive: 128 comes back as 255. The default goes the same way, so the missing
    // colour below returns with alpha 255 and not 4.
    QCOMPARE(data.readColor("half", Qt::black), QColor(10, 20, 30, 255));
    QCOMPARE(data.readColor("missing", QColor(1, 2, 3, 4)), QColor(1, 2, 3, 255));
    data.writeString("two", QString("10,20"));
    // In the comma form a component that is not given counts as 0, so "10,20" has blue 0 and is
    // opaque.
    QCOMPARE(data.readColorString("two", Qt::black), QColor(10, 20, 0, 255));
    data.writeString("empty", QString(""));
    QCOMPARE(data.readColorString("empty", QColor(1, 2, 3, 4)), QColor(1, 2, 3, 4));
}

void tst_XmlWorkData::iteratesChildrenByName()
{
    void* sz = start(m_dir.filePath("iterate.xml"));
    CXMLWorkData root(&coreCore, sz, "Root", coreSend);
    const char* names[] = { "Page", "Other", "Page", "Page" };
    int n = 0;
    // n numbers the children in creation order: the Pages get 0, 2 and 3, and Other gets 1.
    for (const char* name : names) {
        std::unique_ptr<CXMLWorkData> child(root.createNode(name, 1));
        child->writeInteger("n", n++);
        child->writeParameters();
    }
    // createNode does not add to the parent's own list, so the list has to be loaded before the
    // children can be walked.
    root.readParameters();
    QCOMPARE(childNames(root), QStringList({ "Other", "Page", "Page", "Page" }));
    QList<int> seen;
    for (std::unique_ptr<CXMLWorkData> page(root.getFirstNode("Page")); page; page.reset(root.getNextNode()))
        seen << page->readInteger("n", -1);
    // Children are sorted by name, but those with equal names keep their creation order. That is
    // why Other, created second, comes first in the list while the Pages still read 0, 2, 3.
    QCOMPARE(seen, QList<int>({ 0, 2, 3 }));
    QString name;
    auto first = root.GetChild(root.BeginChildren(), name);
    QCOMPARE(name, QString("Other"));
    QCOMPARE(first->readInteger("n", -1), 1);
    stop(sz);
}

void tst_XmlWorkData::listsAreACopy()
{
    void* sz = start(m_dir.filePath("copy.xml"));
    CXMLWorkData root(&coreCore, sz, "Root", coreSend);
    std::unique_ptr<CXMLWorkData> child(root.createNode("Added", 0));
    QVERIFY(child);
    QVERIFY(childNames(root).isEmpty());
    // The count sees the new child while the list is still empty, so it is taken from the node and
    // not from the local list.
    QCOMPARE(root.getCountParamsInTag(), 1);
    // The copy refers to the same node but has lists of its own: loading them shows Added there
    // and leaves root's list empty.
    CXMLWorkData copy(root);
    copy.readParameters();
    QCOMPARE(childNames(copy), QStringList({ "Added" }));
    QVERIFY(childNames(root).isEmpty());
    root.clearNode();
    QCOMPARE(root.getCountParamsInTag(), 0);
    stop(sz);
}

// The rows lie on both sides of the limit given in their names, between 254 and 255 units, and
// 4000 goes far beyond it.
void tst_XmlWorkData::valueLengthsAroundTheInlineArea_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("254 units inline") << 254;
    QTest::newRow("255 units separate") << 255;
    QTest::newRow("long") << 4000;
}

void tst_XmlWorkData::valueLengthsAroundTheInlineArea()
{
    QFETCH(int, length);
    void* sz = start(m_dir.filePath("lengths.xml"));
    // This character is one UTF-16 unit but two bytes in UTF-8, so 254 units make 508 bytes.
    // Mixing up units and bytes would cut the value.
    const QString value = QString(length, QChar(0x416));
    {
        CXMLWorkData root(&coreCore, sz, "Root", coreSend);
        root.writeString("v", value);
        root.writeParameters();
    }
    // A second object has no local values from the first one, so the text must come through the
    // serializer.
    CXMLWorkData again(&coreCore, sz, "Root", coreSend);
    QCOMPARE(again.readString("v", QString()), value);
    stop(sz);
}

void tst_XmlWorkData::emptyWriteStillRewrites()
{
    const QString path = m_dir.filePath("empty.xml");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Single quotes and a self-closed element differ from the form the writer produces, so a
    // rewritten file can be told from an untouched one.
    f.write(Head + "<Root a='1'/>");
    f.close();
    void* sz = start(path);
    {
        CXMLWorkData root(&coreCore, sz, "Root", coreSend);
        const std::unique_ptr<CXMLWorkData> created(root.createNode("X", 0));
        // Binds by node pointer and not by name, and has no values of its own to write. The file
        // must still be rewritten, with the old attribute a kept.
        CXMLWorkData bare(&coreCore, sz, created->GetNode(), coreSend);
        bare.writeParameters();
    }
    stop(sz);
    QCOMPARE(fileBytes(path), Head + "<Root\n  a=\"1\">\n  <X>\n  </X>\n</Root>\n");
}

void tst_XmlWorkData::fonts()
{
    void* sz = start(m_dir.filePath("fonts.xml"));
    CXMLWorkData root(&coreCore, sz, "Root", coreSend);
    QFont points("DejaVu Sans", 13);
    points.setBold(true);
    points.setItalic(true);
    root.writeFont("Title", points);
    QFont pixels("DejaVu Sans");
    // A QFont sized in pixels reports a point size of -1, so this font covers the second way of
    // storing a size.
    pixels.setPixelSize(17);
    root.writeFont("Label", pixels);

    const QFont a = root.readFont("Title", QFont());
    QCOMPARE(a.pointSize(), 13);
    QCOMPARE(a.family(), QString("DejaVu Sans"));
    QVERIFY(a.bold());
    QVERIFY(a.italic());
    QVERIFY(!a.underline());
    const QFont b = root.readFont("Label", QFont());
    QCOMPARE(b.pixelSize(), 17);
    QVERIFY(!b.bold());

    // A corrected font is stored at the size the settings named, not the one it is drawn at.
    struct Corrected : CZqFontBase
    {
        Corrected()
            : CZqFontBase(QStringLiteral("Arial"), 10, QFont::Bold, false)
        {
            // The drawn size is now 14 in both places while the constructor's size stays 10;
            // reading back 10 shows which of the two was stored.
            m_font.setPointSize(14);
            m_appliedPointSize = 14;
        }
        void setFamily(const QString&) override { }
        void setPointSize(int) override { }
    } corrected;
    root.writeFont("Scale", corrected);
    const QFont c = root.readFont("Scale", QFont());
    QCOMPARE(c.pointSize(), 10);
    QCOMPARE(c.family(), QString("Arial"));
    QVERIFY(c.bold());

    // Into a font object: size, then family, through its setters; the rest onto its font.
    struct Recording : CZqFontBase
    {
        Recording(const QString& family, int size)
            : CZqFontBase(family, size, -1, false)
        {
        }
        void setFamily(const QString& family) override
        {
            calls << "family " + family;
            m_font.setFamily(family);
        }
        void setPointSize(int size) override
        {
            calls << QStringLiteral("size %1").arg(size);
            m_nominalPointSize = size;
            // A pixel-sized font arrives here as -1. Skipping it leaves the font's size alone, so
            // the pixel size of 17 can stand.
            if (size > 0)
                m_font.setPointSize(size);
        }
        QStringList calls;
    };
    Recording read(QStringLiteral("Sans"), 8);
    const Recording fallback(QStringLiteral("Serif"), 9);
    root.readFont("Title", read, fallback);
    QCOMPARE(read.calls, QStringList({ "size 13", "family DejaVu Sans" }));
    QVERIFY(read.font().bold());
    QVERIFY(read.font().italic());
    QVERIFY(!read.font().strikeOut());
    Recording absent(QStringLiteral("Sans"), 8);
    root.readFont("AbsentObject", absent, fallback);
    // With no stored element the fallback's values go through the same setters in the same order,
    // replacing the object's own 8 and Sans.
    QCOMPARE(absent.calls, QStringList({ "size 9", "family Serif" }));
    QVERIFY(!absent.font().bold());
    // A font stored by pixel size keeps that pixel size.
    Recording pixel(QStringLiteral("Sans"), 8);
    root.readFont("Label", pixel, fallback);
    QCOMPARE(pixel.calls.first(), QStringLiteral("size -1"));
    QCOMPARE(pixel.font().pixelSize(), 17);

    // Reading a font that is not there adds its empty element.
    root.readFont("Missing", QFont());
    // The list is a local copy, so it is loaded again before looking for the added element.
    root.readParameters();
    QVERIFY(childNames(root).contains("Missing"));
    stop(sz);
}

void tst_XmlWorkData::buffersAreCut()
{
    CXMLWorkData data;
    data.writeString("u", u"abcdef");
    // Filled with ones so that a missing terminator would show. The size includes the terminator:
    // 4 units hold "abc" and 3 bytes hold "xy". The second read shows that a default is cut the
    // same way.
    char16_t units[4] = { 1, 1, 1, 1 };
    data.readString("u", u"", units, 4);
    QCOMPARE(QString::fromUtf16(units), QString("abc"));
    char bytes[3] = { 1, 1, 1 };
    data.readString("missing", "xyz", bytes, 3);
    QCOMPARE(QByteArray(bytes), QByteArray("xy"));
}

void tst_XmlWorkData::headNode()
{
    void* sz = start(m_dir.filePath("head.xml"));
    CXMLWorkData root(&coreCore, sz, "Root", coreSend);
    int object = 0;
    root.writeHeadNode(&object);
    char type[255], provider[255], name[255];
    root.readHeadNode(type, provider, name);
    QCOMPARE(QByteArray(type), QByteArray("Windowcomponent"));
    QCOMPARE(QByteArray(provider), QByteArray("QUORVEL"));
    QCOMPARE(QByteArray(name), QByteArray("Graphics Vantor"));
    // The buffers still hold the texts from the previous read, so an empty type proves that a
    // missing head clears them.
    CXMLWorkData blank;
    blank.readHeadNode(type, provider, name);
    QCOMPARE(QByteArray(type), QByteArray());
    stop(sz);
}

void tst_XmlWorkData::memoryRoundTrip()
{
    // Size 0 and a null pointer start an empty document in memory. CORE_SZ_WRITE_TO_BUFFER then
    // reports the size, the caller provides that many bytes, and CORE_SZ_GET_MEMO fills them; the
    // buffer cannot be allocated before the size is known.
    r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
    coreSend(&coreCore, CORE_SZ_START_MEMO, ZQ_WPARAM(&memo), 0);
    {
        CXMLWorkData root(&coreCore, memo.serializer, "Snapshot", coreSend);
        root.writeString("Note", QString("a b\nc!_33_"));
        root.writeParameters();
    }
    coreSend(&coreCore, CORE_SZ_WRITE_TO_BUFFER, ZQ_WPARAM(&memo), 0);
    QByteArray bytes(memo.size, '\0');
    memo.bytes = reinterpret_cast<unsigned char*>(bytes.data());
    coreSend(&coreCore, CORE_SZ_GET_MEMO, ZQ_WPARAM(&memo), 0);

    // A size with bytes loads an existing document instead of starting an empty one.
    r2::coreSzCreateMemo again { int(bytes.size()), reinterpret_cast<unsigned char*>(bytes.data()), nullptr };
    coreSend(&coreCore, CORE_SZ_START_MEMO, ZQ_WPARAM(&again), 0);
    {
        CXMLWorkData root(&coreCore, again.serializer, "Snapshot", coreSend);
        QCOMPARE(root.readString("Note", QString()), QString("a b\nc!_33_"));
    }
    coreSend(&coreCore, CORE_SZ_WRITE_TO_BUFFER, ZQ_WPARAM(&again), 0);
    QByteArray copy(again.size, '\0');
    // Points to a fresh buffer before the copy is fetched; otherwise the bytes would land in the
    // array they are compared with.
    again.bytes = reinterpret_cast<unsigned char*>(copy.data());
    coreSend(&coreCore, CORE_SZ_GET_MEMO, ZQ_WPARAM(&again), 0);
    QCOMPARE(copy, bytes);
}

void tst_XmlWorkData::seriesIdentity()
{
    void* sz = start(m_dir.filePath("dpa.xml"));
    CXMLWorkData root(&coreCore, sz, "Root", coreSend);
    auto array = std::make_unique<zqDataPointArray>();
    std::memset(array.get(), 0, sizeof(zqDataPointArray));
    // The item address is what the stub recognises; the rest of the array stays zero.
    array->item = &dataItem;
    root.writeDpaInfo(array.get());
    QCOMPARE(root.readString("FDPAName", QString()), QString("EUR/USD"));
    QCOMPARE(root.readString("FDPAperiod", QString()), QString("I"));

    auto record = std::make_unique<coreDemandsIndicator>();
    int line = 0;
    // 0 means the identity was complete and its owner was found. The owner comes from the
    // interface lookup by type, and savedNumber returns the 77 that the description gave as
    // systemNumber.
    QCOMPARE(root.readDpaInfo(record.get(), &line), 0);
    QCOMPARE(record->owner, static_cast<void*>(&ownerObject));
    char16_t name[255];
    std::memcpy(name, reinterpret_cast<const char*>(record.get()) + offsetof(coreDemandsIndicator, name),
        sizeof(name));
    QCOMPARE(QString::fromUtf16(name), QString("EUR/USD"));
    QCOMPARE(QByteArray(record->name.type), QByteArray("Middle"));
    QCOMPARE(record->name.period.kind, 'I');
    QCOMPARE(int(record->name.period.lenPeriod), 15);
    QCOMPARE(int(record->savedNumber), 77);
    QCOMPARE(line, 2);
    QCOMPARE(root.readDpaInfo(nullptr, &line), 1);
    stop(sz);
}

// Each row spoils one attribute of an otherwise complete set; a null value means that it is left
// out.
void tst_XmlWorkData::seriesIdentityIncomplete_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown owner") << "FDPAinterface"
                                   << "Nobody";
    QTest::newRow("length missing") << "FDPAlenPeriod" << QString();
    QTest::newRow("number saved as -1") << "FDPAuniqueNumber"
                                        << "-1";
}

void tst_XmlWorkData::seriesIdentityIncomplete()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    // Bound to no node: only the local copy holds the attributes.
    CXMLWorkData bound(&coreCore, nullptr, static_cast<void*>(nullptr), coreSend);
    const std::pair<const char*, const char*> complete[]
        = { { "FDPAinterface", "CANDLE_QUORVEL" }, { "FDPAlenPeriod", "15" }, { "FDPAstartTimePeriod", "0" },
              { "FDPAuniqueNumber", "5" }, { "FDPAnumberLine", "1" } };
    for (const auto& [name, text] : complete) {
        if (attribute != name)
            bound.writeString(name, text);
        else if (!value.isNull())
            bound.writeString(name, value);
    }
    auto record = std::make_unique<coreDemandsIndicator>();
    int line = 0;
    QCOMPARE(bound.readDpaInfo(record.get(), &line), 1);
    // A missing length is also visible in the record, as -1, and not only in the return value.
    if (attribute == "FDPAlenPeriod")
        QCOMPARE(int(record->name.period.lenPeriod), -1);
}

// Without a core there are no nodes: creating a child gives null and the count is 0. Local values
// still work, and writeParameters returns 0.
void tst_XmlWorkData::withoutSendFunction()
{
    CXMLWorkData data(nullptr, nullptr, "Root", nullptr);
    QVERIFY(!data.createNode("C", 0));
    QCOMPARE(data.getCountParamsInTag(), 0);
    data.writeInteger("a", 1);
    QCOMPARE(data.readInteger("a", 0), 1);
    QCOMPARE(data.writeParameters(), 0);
}

QTEST_MAIN(tst_XmlWorkData)
#include "tst_xmlworkdata.moc"
