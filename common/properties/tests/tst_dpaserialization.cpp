/*
 * Checks that series display parameters survive a trip through XML, and that input references are
 * neither written nor loaded when there is nothing to refer to. CoreSend plays the core inside the
 * test process: it passes XML messages to CCoreXml and logs the others in g_sent. A File holds one
 * serializer from CORE_SZ_START to CORE_SZ_STOP, and the root elements it hands out work on that
 * serializer. The module must be initialised with CoreSend first, which initTestCase does.
 */
#include "common/properties/dpaserialization.h"
#include "common/series/ccandledatapointarray.h"
#include "core/api/coremessages.h"
#include "core/api/dataitemrecords.h"
#include "core/xml/ccorexml.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Only the address matters: it is the object handle that CoreSend compares against.
int coreHandle = 0;
// Messages other than XML ones, in order of arrival. The tests share the list, so one that checks
// it clears it first.
QList<unsigned> g_sent;

// The core's serializer in this process; the array number of every series is 2.
int CoreSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (object != &coreHandle)
        return -1;
    // Handled before the logging below, so opening a file or reading XML leaves g_sent empty.
    if (CCoreXml::IsXmlMessage(message))
        return CCoreXml::ReceiveMessage(message, p1, p2);
    g_sent << message;
    // The answer travels through p2, which carries the address of the caller's int.
    if (message == CORE_GET_NUMBER_POINT_ARRAY) {
        *reinterpret_cast<int*>(p2) = 2;
        return 0;
    }
    return 1;
}

// Gives the process a module to initialise; its message and initialisation handlers just answer 0.
class DpaTestModule : public CModule
{
public:
    void InitializeModuleInfo() override { SetModuleName(QStringLiteral("DpaTestModule")); }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// Message parameters are integers, so pointers are cast to travel in them.
ZQ_WPARAM P(const void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A serializer file open for one test.
class File
{
public:
    explicit File(const QString& path)
    {
        coreSzCreate record {};
        // Copies UTF-16 units of two bytes each without the terminator, which the zeroed record
        // supplies.
        std::memcpy(record.path, path.utf16(), size_t(path.size()) * 2);
        CoreSend(&coreHandle, CORE_SZ_START, P(&record), 0);
        // Read after the call, because the start message returns the serializer in the same
        // record.
        m_serializer = record.serializer;
    }
    ~File() { CoreSend(&coreHandle, CORE_SZ_STOP, P(m_serializer), 0); }
    // Each call builds a new root on the same serializer, so a root must not outlive its File.
    std::unique_ptr<CXMLWorkData> Root()
    {
        return std::make_unique<CXMLWorkData>(&coreHandle, m_serializer, "Indicator", &CoreSend);
    }

private:
    void* m_serializer = nullptr;
};

} // namespace

ZQ_DECLARE_MODULE(DpaTestModule)

// The display parameters of a series and the references to an indicator's inputs in XML.
class tst_DpaSerialization : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the test functions, so the core callback is in place for all
    // of them.
    void initTestCase() { GetModule()->InitializeWrap(&CoreSend, &coreHandle, nullptr); }
    void displayParametersRoundTrip();
    void missingAttributesKeepValues();
    void owningBaseSeriesWritesNothing();
    void loadWithoutBaseData();

private:
    // The tests use different file names in here, so none reads what another wrote.
    QTemporaryDir m_dir;
};

void tst_DpaSerialization::displayParametersRoundTrip()
{
    const QString path = m_dir.filePath(QStringLiteral("a.xml"));
    zqDataPointArray saved;
    std::memset(&saved, 0, sizeof(saved));
    saved.colorUp = 0x00ff00;
    saved.colorDown = 0xff0000;
    saved.typeShowDataPoint = 3;
    saved.typePen = 2;
    saved.weight = 4;
    saved.typeSimpleShow = 1;
    // One decimal more than the eight expected in the file, so that the rounding shows:
    // 1.123456789 is looked for as 1.12345679.
    saved.typeBorder = 1.123456789;
    {
        File file(path);
        QCOMPARE(DpaSerialization::Save(*file.Root(), &saved), 1);
        // The cast gives the null a series type for the call; the expected result is 0, against 1
        // for a real save.
        QCOMPARE(DpaSerialization::Save(*file.Root(), static_cast<zqDataPointArray*>(nullptr)), 0);
    }
    // The inner block has ended, so the serializer is stopped before the test opens the same path
    // itself.
    QFile text(path);
    QVERIFY(text.open(QIODevice::ReadOnly));
    // Collapses line breaks and indentation, so the searches do not depend on the layout of the
    // XML.
    const QByteArray bytes = text.readAll().simplified();
    QVERIFY2(bytes.contains("<DPA2"), bytes.constData());
    QVERIFY2(bytes.contains("TypeBorder=\"1.12345679\""), bytes.constData());

    zqDataPointArray loaded;
    // Starting from zeros means that the non-zero matches below must come from the file.
    std::memset(&loaded, 0, sizeof(loaded));
    {
        File file(path);
        QCOMPARE(DpaSerialization::Load(*file.Root(), &loaded), 1);
    }
    QCOMPARE(loaded.colorUp, saved.colorUp);
    QCOMPARE(loaded.colorDown, saved.colorDown);
    QCOMPARE(loaded.typeShowDataPoint, 3);
    QCOMPARE(loaded.typePen, 2);
    QCOMPARE(loaded.weight, 4);
    QCOMPARE(loaded.typeSimpleShow, 1);
    // Compared with the rounded number. QCOMPARE tolerates a relative difference of about 1e-12
    // for doubles, far less than the gap to 1.123456789.
    QCOMPARE(loaded.typeBorder, 1.12345679);
}

void tst_DpaSerialization::missingAttributesKeepValues()
{
    zqDataPointArray array;
    std::memset(&array, 0, sizeof(array));
    // Non-zero values, so a loader that reset absent attributes to 0 would be caught. Load is
    // still expected to report 1.
    array.colorUp = 7;
    array.typeBorder = 2.5;
    File file(m_dir.filePath(QStringLiteral("empty.xml")));
    QCOMPARE(DpaSerialization::Load(*file.Root(), &array), 1);
    QCOMPARE(array.colorUp, 7);
    QCOMPARE(array.typeBorder, 2.5);
}

void tst_DpaSerialization::owningBaseSeriesWritesNothing()
{
    coreNameInstrument name;
    std::memset(&name, 0, sizeof(name));
    Common::DataArray::CCandleDataPointArray owning(nullptr, name, int(sizeof(coreCalcDpa)), 4);
    File file(m_dir.filePath(QStringLiteral("base.xml")));
    auto root = file.Root();
    QCOMPARE(DpaSerialization::SaveBaseDpa(*root, &owning), 0);
    QCOMPARE(DpaSerialization::SaveBaseDpa(*root, nullptr), 0);
    // The root is read back before its children are walked; equal begin and end mean that neither
    // call added an element.
    root->readParameters();
    QCOMPARE(root->BeginChildren(), root->EndChildren());
}

void tst_DpaSerialization::loadWithoutBaseData()
{
    File file(m_dir.filePath(QStringLiteral("nobase.xml")));
    // Starts as null and has to stay null: with no stored reference, Load is expected to return 0
    // without asking the core for a series.
    zqDataPointArray* input = nullptr;
    coreAddOwnerDpa owners { 1, &input };
    g_sent.clear();
    QCOMPARE(DpaSerialization::Load(*file.Root(), &owners, &coreHandle), 0);
    QVERIFY(!input);
    QVERIFY(g_sent.isEmpty());
}

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(tst_DpaSerialization)
#include "tst_dpaserialization.moc"
