/*
 * Checks the parts that indicators stand on: the creator registry, the module's list of live
 * indicators, the horizontal levels with their XML form, and the tables from codes to names.
 * Requests reach the module as messages through a fake core, which also keeps the log records that
 * a test reads back. The module is started once, before the first test, and stays up for the rest,
 * so a test that creates indicators drops them again before it ends.
 */
#include "api/logmessages.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/ccontrolline.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/registry/factory.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QtTest>

#include <stdexcept>

using namespace IndicatorsTest;
using namespace Common::DataArray;

namespace {

// Owners for the indicators: the addresses are what counts, the numbers are not read.
int Item[4];

// What a creator was handed.
struct Probe
{
    // The name comes by reference and is kept as an address, so a test can tell the very object it
    // passed from a copy of it.
    Probe(void* o, coreNameInstrument& n, zqDataPointArray* a, coreCalcCallback f)
        : owner(o)
        , name(&n)
        , array(a)
        , fn(f)
    {
    }
    // Makes the type polymorphic: `dynamic_cast` needs that to tell the two probes apart, and a
    // derived probe can be deleted through a `Probe` pointer.
    virtual ~Probe() = default;
    void* owner;
    coreNameInstrument* name;
    zqDataPointArray* array;
    coreCalcCallback fn;
};
struct OtherProbe : Probe
{
    using Probe::Probe;
};
using ProbeFactory
    = Indicators::Factory<int, Probe*(void*, coreNameInstrument&, zqDataPointArray*, coreCalcCallback)>;

// A callback with a known address, which the registry test compares without calling it.
int Nothing(void*, unsigned)
{
    return 0;
}

// Takes the records out of the core, so a call whose result is dropped clears away the older
// lines.
QStringList LogLines(ZqTest::FakeCore& core)
{
    QStringList lines;
    for (const auto& m : core.take(CORE_OUT_TO_LOGFILE))
        lines << QString::fromUtf8(m.record);
    return lines;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, `initTestCase` first, and
// repeats a slot for each row of the `_data` slot that shares its name.
class tst_IndicatorBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void registryKeepsTheFirstCreator();
    void registryRefusesMissingKinds();
    void unknownNamesAreLogged_data();
    void unknownNamesAreLogged();
    void listKeepsItsOrder();
    void controlLineXml();
    void controlLineCompareAndIndex();
    void levelsReportAtMostOneHundred();
    void codesAndNames_data();
    void codesAndNames();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
};

void tst_IndicatorBase::initTestCase()
{
    // The text is copied while the message is being handled, so later reads do not depend on the
    // sender's memory. A null line or text becomes an empty record. This is set before the module
    // starts, so that lines logged during the start are copied too.
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
    StartModule(m_core);
}

void tst_IndicatorBase::registryKeepsTheFirstCreator()
{
    ProbeFactory factory;
    QVERIFY(factory.register_new_ptr<Probe>(5));
    // A second creator for a taken kind is refused with false and leaves the first in place; the
    // failed cast below proves it.
    QVERIFY(!factory.register_new_ptr<OtherProbe>(5));
    coreNameInstrument name {};
    std::unique_ptr<Probe> made(factory.create(5, &Item[0], name, nullptr, &Nothing));
    QVERIFY(!dynamic_cast<OtherProbe*>(made.get()));
    QCOMPARE(made->owner, static_cast<void*>(&Item[0]));
    QCOMPARE(made->name, &name);
    QVERIFY(!made->array);
    QVERIFY(made->fn == &Nothing);
}

void tst_IndicatorBase::registryRefusesMissingKinds()
{
    ProbeFactory factory;
    // Kind 1 has an entry, but an empty one, which keeps two failures apart: kind 33 is not found
    // and gives `invalid_argument`, while kind 1 is found and throws when its empty function is
    // called.
    factory.register_creator(1, ProbeFactory::Creator());
    coreNameInstrument name {};
    try {
        factory.create(33, nullptr, name, nullptr, nullptr);
        QFAIL("a kind without a creator was made");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Unknown factory creator function identifier"));
    }
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, factory.create(1, nullptr, name, nullptr, nullptr));
}

void tst_IndicatorBase::unknownNamesAreLogged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logged");
    QTest::newRow("unknown") << "Zig zag"
                             << "Unknown indicator type 'Zig zag'.";
    QTest::newRow("a whole field of units")
        << QString(255, 'w') << QString("Unknown indicator type '%1'.").arg(QString(255, 'w'));
}

void tst_IndicatorBase::unknownNamesAreLogged()
{
    QFETCH(QString, name);
    QFETCH(QString, logged);
    auto request = Request(QString(), &Item[0]);
    // The size is in bytes: 255 UTF-16 units make 510. No terminator is copied, so the end of the
    // name rests on what `Request` left behind it.
    std::memcpy(request->name.name, name.utf16(), size_t(name.size()) * sizeof(char16_t));
    // Empties the log, so that a line from an earlier row cannot satisfy the check.
    LogLines(m_core);
    QCOMPARE(send(CORE_CREATE_INDICATOR_OBJECT, param(request.get())), 1);
    QVERIFY2(LogLines(m_core).join('\n').contains(logged), qPrintable(logged));
}

void tst_IndicatorBase::listKeepsItsOrder()
{
    auto& list = static_cast<CStudyCalcModule*>(GetModule())->GetIndicators();
    CBaseIndicator* a = Create("MACD", &Item[1]);
    CBaseIndicator* b = Create("MACD", &Item[2]);
    CBaseIndicator* c = Create("MACD histogram", &Item[1]);
    // Counts the whole list, so an indicator left over from an earlier test would fail here.
    QCOMPARE(list.Count(), 3);
    Drop(b);
    QVERIFY(!list.isMyIndicator(b));
    QVERIFY(list.isMyIndicator(a) && list.isMyIndicator(c));
    // A and C share the owner: the first listed answers.
    QCOMPARE(list.isMyOwner(&Item[1]), a);
    Drop(a);
    QCOMPARE(list.isMyOwner(&Item[1]), c);
    QVERIFY(!list.isMyOwner(&Item[3]));
    Drop(c);
    QCOMPARE(list.Count(), 0);
}

void tst_IndicatorBase::controlLineXml()
{
    ZqTest::SerializerFile file(m_core, m_dir.filePath("levels.qvd"));
    auto root = file.node("Levels");
    {
        std::unique_ptr<CXMLWorkData> node(root->createNode("HorizLine", 0));
        // Three levels are announced and one is given; the other two have to read as 0.0.
        node->writeInteger("Count", 3);
        node->writeDouble("Hline1", 70.5, 8);
        node->writeParameters();
    }
    Indicators::CControlLine line;
    // A level from before the read: the size of 3 below, not 4, shows that reading replaces the
    // levels instead of adding to them.
    line.addValue(1);
    QCOMPARE(line.getColor(), 255u);
    QCOMPARE(line.readData(root.get()), 0);
    QCOMPARE(line.size(), 3);
    QCOMPARE(line[0], 70.5);
    QCOMPARE(line[1], 0.0);
    QCOMPARE(line[2], 0.0);
    // No "Color": opaque blue, alpha included.
    QCOMPARE(line.getColor(), 0xFF0000FFu);
    line.changeValue(2, -30);
    line.setColor(0x00A2E8);
    QCOMPARE(line.writeData(root.get()), 0);
    Indicators::CControlLine back;
    QCOMPARE(back.readData(root.get()), 0);
    QCOMPARE(back.size(), 3);
    QCOMPARE(back[2], -30.0);
    // The mask leaves the top byte out: the colour was set without alpha, so just its lower 24
    // bits are compared.
    QCOMPARE(back.getColor() & 0xFFFFFFu, 0x00A2E8u);
    QCOMPARE(back.readData(nullptr), 1);
    QCOMPARE(back.writeData(nullptr), 1);
}

void tst_IndicatorBase::controlLineCompareAndIndex()
{
    Indicators::CControlLine a;
    Indicators::CControlLine b;
    b.setColor(0x123456);
    // Without levels two lines are equal even when their colours differ.
    QVERIFY(a.compareLine(b));
    a.addValue(20);
    a.addValue(80);
    // Past the end, reading gives 0.0 and changing a value adds nothing: the size stays 2.
    QCOMPARE(a[5], 0.0);
    a.changeValue(5, 1);
    QCOMPARE(a.size(), 2);
    QVERIFY(a.valueExist(80) && !a.valueExist(50));
    b.addValue(80);
    b.addValue(20);
    // The levels are the same in another order and the colours differ. With the default colour
    // back the lines are equal, so colour counts once there are levels, and their order does not.
    QVERIFY(!a.compareLine(b));
    b.setColor(255);
    QVERIFY(a.compareLine(b));
    b.setNumberOut(2);
    QVERIFY(!a.compareLine(b));
    a.initData();
    QCOMPARE(a.size(), 0);
}

void tst_IndicatorBase::levelsReportAtMostOneHundred()
{
    ZqTest::SerializerFile file(m_core, m_dir.filePath("many.qvd"));
    auto root = file.node("T");
    {
        std::unique_ptr<CXMLWorkData> macd(root->createNode("MACD", 0));
        macd->writeInteger("Short", 12);
        macd->writeParameters();
        std::unique_ptr<CXMLWorkData> levels(macd->createNode("HorizLine", 0));
        // Level i has the value i, so 100.0 in the last reported place shows that the first
        // hundred of the 150 are the ones reported.
        levels->writeInteger("Count", 150);
        for (int i = 1; i <= 150; ++i)
            levels->writeDouble(QByteArray("Hline" + QByteArray::number(i)).constData(), i, 8);
        levels->writeParameters();
    }
    coreSzNode node {};
    root->fillNodeData(node);
    CBaseIndicator* macd = Create("MACD", &Item[0], &node);
    QCOMPARE(macd->GetControlLine().size(), 150);
    coreHorizontLine record;
    std::memset(&record, 0, sizeof(record));
    QCOMPARE(send(CORE_DPA_GET_HORIZONTAL_LINE, param(macd), ZQ_LPARAM(&record)), 0);
    QCOMPARE(int(record.count), 100);
    const double last = record.values[99];
    QCOMPARE(last, 100.0);
    Drop(macd);
}

void tst_IndicatorBase::codesAndNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cast");
    QTest::newRow("0") << 0 << "SMA"
                       << "Open" << 0;
    QTest::newRow("3") << 3 << "EMA"
                       << "Close" << 3;
    QTest::newRow("4") << 4 << "VMA"
                       << "Open" << 4;
    // The same code is read as a method and as a field: 7 is past the averaging types, so it falls
    // back to SMA and 0, yet it still names the field (H+L)/2. Code 4 goes the other way, VMA as a
    // method and the fallback Open as a field.
    QTest::newRow("7") << 7 << "SMA"
                       << "(H+L)/2" << 0;
    QTest::newRow("10") << 10 << "SMA"
                        << "(H+L+C)/3" << 0;
    QTest::newRow("11") << 11 << "SMA"
                        << "(O+H+L+C)/4" << 0;
}

void tst_IndicatorBase::codesAndNames()
{
    QFETCH(int, code);
    QFETCH(QString, method);
    QFETCH(QString, field);
    QFETCH(int, cast);
    QCOMPARE(GetMovCode(static_cast<AveragingTypes>(code)), method);
    QCOMPARE(GetFieldForCode(static_cast<eCandleField>(code)), field);
    QCOMPARE(int(AveragingTypeFromInt(code)), cast);
}

QTEST_MAIN(tst_IndicatorBase)
#include "tst_indicatorbase.moc"
