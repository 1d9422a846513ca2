#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "common/series/ccandledatapointarray.h"
#include "core/xml/ccorexml.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"
#include "services/properties/dpaserialization.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"
#include "testsupport/testmetadata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

class DpaTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("DpaTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

} // namespace

ZQ_DECLARE_MODULE(DpaTestModule)

// The display parameters of a series and the references to an indicator's inputs in XML.
class tst_DpaSerialization : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayParametersRoundTrip();
    void missingAttributesKeepValues();
    void owningBaseSeriesWritesNothing();
    void loadWithoutBaseData();

private:
    int sentBesideTheSerializer() const;
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
};

// The core's serializer in this process; the array number of every series is 2, and every other
// message fails.
void tst_DpaSerialization::initTestCase()
{
    m_core.setUnhandledAnswer(1);
    m_core.answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int*>(p2) = 2;
        return 0;
    });
    GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr);
}

int tst_DpaSerialization::sentBesideTheSerializer() const
{
    int n = 0;
    for (const ZqTest::FakeCore::Message& m : m_core.messages())
        n += m.object == m_core.handle() && !CCoreXml::IsXmlMessage(m.message) ? 1 : 0;
    return n;
}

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
    saved.typeBorder = 1.123456789;
    {
        ZqTest::SerializerFile file(m_core, path);
        QCOMPARE(DpaSerialization::Save(*file.node("Indicator"), &saved), 1);
        QCOMPARE(DpaSerialization::Save(*file.node("Indicator"), static_cast<zqDataPointArray*>(nullptr)), 0);
    }
    QFile text(path);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll().simplified();
    QVERIFY2(bytes.contains("<DPA2"), bytes.constData());
    QVERIFY2(bytes.contains("TypeBorder=\"1.12345679\""), bytes.constData());

    zqDataPointArray loaded;
    std::memset(&loaded, 0, sizeof(loaded));
    {
        ZqTest::SerializerFile file(m_core, path);
        QCOMPARE(DpaSerialization::Load(*file.node("Indicator"), &loaded), 1);
    }
    QCOMPARE(loaded.colorUp, saved.colorUp);
    QCOMPARE(loaded.colorDown, saved.colorDown);
    QCOMPARE(loaded.typeShowDataPoint, 3);
    QCOMPARE(loaded.typePen, 2);
    QCOMPARE(loaded.weight, 4);
    QCOMPARE(loaded.typeSimpleShow, 1);
    QCOMPARE(loaded.typeBorder, 1.12345679);
}

void tst_DpaSerialization::missingAttributesKeepValues()
{
    zqDataPointArray array;
    std::memset(&array, 0, sizeof(array));
    array.colorUp = 7;
    array.typeBorder = 2.5;
    ZqTest::SerializerFile file(m_core, m_dir.filePath(QStringLiteral("empty.xml")));
    QCOMPARE(DpaSerialization::Load(*file.node("Indicator"), &array), 1);
    QCOMPARE(array.colorUp, 7);
    QCOMPARE(array.typeBorder, 2.5);
}

void tst_DpaSerialization::owningBaseSeriesWritesNothing()
{
    coreNameInstrument name;
    std::memset(&name, 0, sizeof(name));
    Common::DataArray::CCandleDataPointArray owning(nullptr, name, int(sizeof(coreCalcDpa)), 4);
    ZqTest::SerializerFile file(m_core, m_dir.filePath(QStringLiteral("base.xml")));
    auto root = file.node("Indicator");
    QCOMPARE(DpaSerialization::SaveBaseDpa(*root, &owning), 0);
    QCOMPARE(DpaSerialization::SaveBaseDpa(*root, nullptr), 0);
    root->readParameters();
    QCOMPARE(root->BeginChildren(), root->EndChildren());
}

void tst_DpaSerialization::loadWithoutBaseData()
{
    ZqTest::SerializerFile file(m_core, m_dir.filePath(QStringLiteral("nobase.xml")));
    zqDataPointArray* input = nullptr;
    coreAddOwnerDpa owners { 1, &input };
    m_core.clear();
    QCOMPARE(DpaSerialization::Load(*file.node("Indicator"), &owners, m_core.handle()), 0);
    QVERIFY(!input);
    QCOMPARE(sentBesideTheSerializer(), 0);
}

QTEST_GUILESS_MAIN(tst_DpaSerialization)
#include "tst_dpaserialization.moc"
