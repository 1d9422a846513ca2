// The indicators library in a real core of this process beside the kit's fixture price owner:
// each kind made from its catalogue name through the core's data table, its defaults and desktop
// nodes through the core's serializer, and a price update reaching an indicator's line.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/foldermessages.h"
#include "api/folderrecords.h"
#include "api/modulemessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "core/host/ccore.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/inprocesscore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Packs a pointer into the integer message argument, so the code receiving the message has to cast
// it back to the same type.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The items the modules reported updates for, in order.
std::vector<void*> Updated(const ZqTest::InProcessCore& core)
{
    // Works from the messages the core recorded, so a caller clears the log first to see only the
    // updates of its own step. An item reported twice appears twice, which is why callers can
    // check the size for an exact number of reports.
    std::vector<void*> items;
    for (const auto& sent : core.messages()) {
        if (sent.message == CORE_UPDATE_DPA)
            items.push_back(reinterpret_cast<void*>(sent.p1));
    }
    return items;
}

} // namespace

using Keys = std::vector<std::pair<const char*, double>>;
// Lets QtTest carry the list through addColumn and QFETCH. The alias is needed because the comma
// inside the pair type would split it into two macro arguments.
Q_DECLARE_METATYPE(Keys)

class tst_IndicatorsCore : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order declared, initTestCase before the first and
    // cleanupTestCase after the last. A slot ending in _data fills the rows for the test of the
    // same name, and that test then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void kindsThroughTheCore_data();
    void kindsThroughTheCore();
    void priceUpdateReachesTheLine();
    void twoSymbolsAskThePriceOwner_data();
    void twoSymbolsAskThePriceOwner();

private:
    // The core is both the object called and the handle addressed, so the core itself handles the
    // message. The tests take a result of 0 as success.
    int toCore(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return m_core->get()->SendToHandle(m_core->get(), message, p1, p2);
    }
    void* createItem(void* owner, const char16_t* name);
    QString paramsText(void* item);
    zqDataPointArray* output(void* item, int number);
    void* startFile(const QString& path);
    QString catalogueName(const QString& kind);

    // Declared before m_core so that it is destroyed after it: the directory holding the core's
    // data is removed only once the core object is gone.
    QTemporaryDir m_prefix;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    // The two module interfaces are found once in initTestCase and then serve both as owners in
    // create requests and as direct targets of SendMessage.
    void* m_indicators = nullptr;
    void* m_price = nullptr;
    QString m_defaultsFile;
};

void tst_IndicatorsCore::initTestCase()
{
    // The environment is set before the core exists and before any module loads, so whatever reads
    // these variables at start-up already gets paths inside the temporary directory. The tests
    // read ZQ_FIXTURE_LOG back to find the fixture's log.
    qputenv("HOME", QFile::encodeName(m_prefix.path() + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_prefix.path() + QStringLiteral("/home/.local/share")));
    qputenv("ZQ_FIXTURE_LOG", QFile::encodeName(m_prefix.filePath(QStringLiteral("fixture.log"))));
    m_core = std::make_unique<ZqTest::InProcessCore>();
    // Has to come before Load, so that the modules start with the data folder already pointing at
    // the temporary directory.
    m_core->get()->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core->Load({ QStringLiteral(ZQ_INDICATORS_MODULE), QStringLiteral(ZQ_PRICE_FIXTURE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    // The interfaces are looked up only after the modules are loaded and their objects started.
    m_core->StartObjects();
    m_indicators = m_core->Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    m_price = m_core->Interface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    QVERIFY(m_indicators);
    QVERIFY(m_price);
    auto folder = std::make_unique<coreGetTypeFolder>();
    std::memset(folder.get(), 0, sizeof(coreGetTypeFolder));
    folder->kind = ZqFoldUserConf;
    // The folder is asked from the core instead of being built here, so the test writes its
    // defaults file in the same place the core reports to modules.
    QCOMPARE(toCore(CORE_GET_TYPE_FOLDER, P(folder.get())), 0);
    m_defaultsFile = QString::fromUtf16(folder->path) + QStringLiteral("/etc/indModule.qvd");
}

void tst_IndicatorsCore::cleanupTestCase()
{
    m_core->Stop();
}

void* tst_IndicatorsCore::createItem(void* owner, const char16_t* name)
{
    // Returns null when the core refuses the request, so callers check the result before using the
    // item. The item's owner is the interface passed in, either the indicators or a fixture
    // interface.
    auto request = std::make_unique<coreDemandsIndicator>();
    std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
    request->owner = owner;
    // Copies at most 254 characters and stops at the end of the name. The terminator is not
    // copied: it comes from the zeroed record.
    for (int i = 0; i < 254 && name[i]; ++i)
        request->name.name[i] = name[i];
    request->name.period = { 'I', 1, 0 };
    if (toCore(CORE_CREATE_DPA_ITEM, P(request.get())) != 0)
        return nullptr;
    return request->item;
}

QString tst_IndicatorsCore::paramsText(void* item)
{
    char16_t text[255];
    // Filled with non-zero units, so an empty result can only come from a terminator the answer
    // wrote. Kinds without parameters, such as Accumulation/Distribution, depend on this, since
    // their expected text is empty.
    std::memset(text, 0xFF, sizeof(text));
    toCore(CORE_GET_IND_PARAMS_STRING, P(item), ZQ_LPARAM(text));
    return QString::fromUtf16(text);
}

zqDataPointArray* tst_IndicatorsCore::output(void* item, int number)
{
    // Takes two requests: the first gives the number of arrays, the second fills a list of that
    // size. An item with no arrays gives null even for number 0. The vector holds only pointers,
    // so the returned array does not depend on it.
    int32_t count = 0;
    toCore(CORE_GET_COUNT_DATA_ARRAY, P(item), ZQ_LPARAM(&count));
    if (number >= count)
        return nullptr;
    std::vector<zqDataPointArray*> arrays(size_t(count), nullptr);
    coreListCreateData list { count, arrays.data() };
    toCore(CORE_GET_OUT_DATA_ARRAY, P(item), ZQ_LPARAM(&list));
    return arrays[size_t(number)];
}

void* tst_IndicatorsCore::startFile(const QString& path)
{
    coreSzCreate record;
    // Zeroing the record also terminates the path, because only its characters are copied, without
    // the closing zero.
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * sizeof(char16_t));
    // The caller owns the started serializer and must end it with CORE_SZ_STOP. Null means the
    // core did not start it.
    return toCore(CORE_SZ_START, P(&record)) == 0 ? record.serializer : nullptr;
}

// The display name the catalogue lists for the kind's English name, as the chart reads it.
QString tst_IndicatorsCore::catalogueName(const QString& kind)
{
    int32_t count = 0;
    // The count is asked first so that the list can be sized for the second request. A failed
    // request, an empty catalogue or an unlisted kind gives an empty string, which the caller's
    // comparison with the kind then catches.
    if (::SendMessage(m_indicators, IND_GET_COUNT_INDICATORS, P(&count), 0) != 0 || count <= 0)
        return {};
    std::vector<indDescriptIndicator> list(static_cast<size_t>(count));
    indListIndicators request { count, list.data() };
    if (::SendMessage(m_indicators, IND_GET_LIST_INDICATORS, P(&request), 0) != 0)
        return {};
    for (int i = 0; i < request.count; ++i) {
        const QString name = QString::fromUtf16(list[size_t(i)].name);
        if (name == kind)
            return name;
    }
    return {};
}

void tst_IndicatorsCore::kindsThroughTheCore_data()
{
    QTest::addColumn<QString>("kind");
    // The tag names under which a kind keeps its parameters in the defaults file and in the
    // desktop file. They are separate columns because they often differ: Chaikin uses MA in one
    // and ChaikinSave in the other.
    QTest::addColumn<QByteArray>("defaults");
    QTest::addColumn<QByteArray>("desktop");
    // The text of an untouched item, and further on the text expected once the keys are applied.
    // Text order need not follow key order: for Alpha-Beta, PeriodChan 12 and PeriodRegr 20 give
    // 20/12.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("changed");
    // Differs from the changed text in the Alligator row only: Field1 7 shows as (H+L)/2 after the
    // defaults file, but the loaded item shows Close again.
    QTest::addColumn<QString>("reloaded"); // after a desktop load into a fresh item
    QTest::newRow("Alpha-Beta") << "Alpha-Beta Trend" << QByteArray("ABTrend") << QByteArray("ABTrend")
                                << "15/10/1.2"
                                << Keys { { "PeriodChan", 12 }, { "PeriodRegr", 20 }, { "PeriodWidth", 1.5 } }
                                << "20/12/1.5"
                                << "20/12/1.5";
    // The codes map to words in the text: TypeCalc 1 gives Percent, Field 2 gives Low and FieldUp
    // 1 gives High.
    QTest::newRow("ZigZag") << "ZigZag" << QByteArray("ZigZag") << QByteArray("MiddleSave")
                            << "0.01/Points/Close/Close"
                            << Keys { { "ValueChange", 0.5 }, { "TypeCalc", 1 }, { "Field", 2 },
                                   { "FieldUp", 1 } }
                            << "0.5/Percent/Low/High"
                            << "0.5/Percent/Low/High";
    QTest::newRow("AC") << "AC" << QByteArray("AC") << QByteArray("AC") << "5/34/5"
                        << Keys { { "Period1", 4 }, { "Period2", 30 }, { "Period3", 6 } } << "4/30/6"
                        << "4/30/6";
    // With no keys, the defaults node holds only CalcDepth, so this row tests the save through
    // that value alone.
    QTest::newRow("A/D") << "Accumulation/Distribution" << QByteArray("AccumDistrib")
                         << QByteArray("AccumDistrib") << "" << Keys {} << ""
                         << "";
    QTest::newRow("ADX") << "ADX" << QByteArray("ADX") << QByteArray("ADXSave") << "14"
                         << Keys { { "Should", 21 } } << "21"
                         << "21";
    // The Alligator's desktop node keeps no field.
    QTest::newRow("Alligator") << "Alligator" << QByteArray("ALLIGATOR") << QByteArray("AlligatorSave")
                               << "13/8/SMA/8/5/SMA/5/3/SMA/Close"
                               << Keys { { "Should1", 15 }, { "TypeCalc1", 3 }, { "Period1", 9 },
                                      { "Field1", 7 } }
                               << "15/9/EMA/8/5/WMA/5/3/WMA/(H+L)/2"
                               << "15/9/EMA/8/5/WMA/5/3/WMA/Close";
    // Deliv 2 is a whole number and is written as an integer, although the default it replaces is
    // 2.5. Field 7 reads back as (H+L)/2 and TypeCalc 3 as EMA.
    QTest::newRow("Bollinger") << "Bollinger" << QByteArray("BOLLINGER") << QByteArray("BolingerSave")
                               << "20/2.5/Close/SMA"
                               << Keys { { "Should", 14 }, { "Deliv", 2 }, { "Field", 7 }, { "TypeCalc", 3 } }
                               << "14/2/(H+L)/2/EMA"
                               << "14/2/(H+L)/2/EMA";
    QTest::newRow("CCI") << "CCI" << QByteArray("CCI") << QByteArray("CciSave") << "14"
                         << Keys { { "Should", 30 } } << "30"
                         << "30";
    // The key does not show in the parameter text, which stays empty throughout.
    QTest::newRow("Fractal") << "Fractal" << QByteArray("Fractal") << QByteArray("FractalSave") << ""
                             << Keys { { "ColorEpty", 0x123456 } } << ""
                             << "";
    QTest::newRow("Aroon") << "Aroon" << QByteArray("Aroon") << QByteArray("Aroon") << "10/10"
                           << Keys { { "PeriodUp", 14 }, { "PeriodDown", 25 } } << "14/25"
                           << "14/25";
    QTest::newRow("ATR") << "ATR" << QByteArray("ATR") << QByteArray("AtrSave") << "20"
                         << Keys { { "Should", 10 } } << "10"
                         << "10";
    QTest::newRow("Chaikin") << "Chaikin Oscillator" << QByteArray("MA") << QByteArray("ChaikinSave")
                             << "3/10" << Keys { { "Should1", 5 }, { "Should2", 12 } } << "5/12"
                             << "5/12";
    QTest::newRow("Detrend") << "Detrend Oscillator" << QByteArray("DETREND") << QByteArray("MiddleSave")
                             << "SMA/20/-3/Close"
                             << Keys { { "Should", 10 }, { "Offset", 2 }, { "TypeCalc", 3 }, { "Field", 1 } }
                             << "EMA/10/2/High"
                             << "EMA/10/2/High";
    // The text puts Period2 first, so 4 and 30 become 30/4.
    QTest::newRow("AO") << "Awesome Oscillator" << QByteArray("AO") << QByteArray("AO") << "34/5"
                        << Keys { { "Period1", 4 }, { "Period2", 30 } } << "30/4"
                        << "30/4";
    QTest::newRow("Bears") << "Bears Power" << QByteArray("BearsPower") << QByteArray("BearsPower") << "13"
                           << Keys { { "Should", 21 } } << "21"
                           << "21";
    QTest::newRow("Bulls") << "Bulls Power" << QByteArray("BullsPower") << QByteArray("BullsPower") << "13"
                           << Keys { { "Should", 21 } } << "21"
                           << "21";
}

// A kind made by its catalogue name answers its parameter text; the defaults file written
// through the core's serializer sets a new item's parameters, and the item's desktop node
// saved and loaded through the core's requests carries them to a fresh item.
void tst_IndicatorsCore::kindsThroughTheCore()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, defaults);
    QFETCH(QByteArray, desktop);
    QFETCH(QString, text);
    QFETCH(Keys, keys);
    QFETCH(QString, changed);
    QFETCH(QString, reloaded);
    // A row that failed early may have left its file behind, and the first item of this row must
    // start from the built-in defaults.
    QFile::remove(m_defaultsFile);

    const QString name = catalogueName(kind);
    QCOMPARE(name, kind);
    void* fresh = createItem(m_indicators, reinterpret_cast<const char16_t*>(name.utf16()));
    QVERIFY(fresh);
    QCOMPARE(paramsText(fresh), text);

    {
        void* serializer = startFile(m_defaultsFile);
        QVERIFY(serializer);
        {
            // The inner braces end the node and then the root before the stop request, so neither
            // outlives the serializer it works on.
            CXMLWorkData root(m_core->get(), serializer, "ParameterIndicators", &::SendMessage);
            std::unique_ptr<CXMLWorkData> node(root.createNode(defaults.constData(), 0));
            QVERIFY(node);
            for (const auto& [key, value] : keys) {
                // Whole values go out as integers and the rest as doubles: 12 equals int(12) and
                // is written as an integer, while 1.5 differs from int(1.5), which is 1, and is
                // written as a double.
                if (value == double(int(value)))
                    node->writeInteger(key, int(value));
                else
                    node->writeDouble(key, value, 8);
            }
            // Written for every kind and absent from the parameter text, so the desktop check
            // further on has a value to look for even when a kind has no keys.
            node->writeInteger("CalcDepth", 500);
            node->writeParameters();
        }
        QCOMPARE(toCore(CORE_SZ_STOP, P(serializer)), 0);
    }
    void* changedItem = createItem(m_indicators, reinterpret_cast<const char16_t*>(name.utf16()));
    QVERIFY(changedItem);
    QVERIFY(changedItem != fresh);
    QCOMPARE(paramsText(changedItem), changed);
    // Removed before the desktop part, so that the item loaded there starts from the built-in
    // defaults. The check also proves that the file was really in the folder the core named.
    QVERIFY(QFile::remove(m_defaultsFile));

    const QString desktopFile = m_prefix.filePath(QStringLiteral("desktop.qvd"));
    QFile::remove(desktopFile);
    {
        void* serializer = startFile(desktopFile);
        QVERIFY(serializer);
        {
            CXMLWorkData root(m_core->get(), serializer, "Desktop", &::SendMessage);
            coreSzNode node {};
            root.fillNodeData(node);
            // The item writes its own node under the root described by this record. The test then
            // opens that node by its expected tag and finds the parameters in it.
            QCOMPARE(toCore(CORE_SAVE_REQUEST, P(changedItem), ZQ_LPARAM(&node)), 0);
            std::unique_ptr<CXMLWorkData> saved(root.createNode(desktop.constData(), 0));
            QVERIFY(saved);
            QCOMPARE(saved->getCountParamsInTag() > 0, true);
            // The fallback is 0, so a missing key fails. The 500 travelled from the defaults file
            // into the item and out again through the save.
            QCOMPARE(saved->readInteger("CalcDepth", 0), 500);
        }
        QCOMPARE(toCore(CORE_SZ_STOP, P(serializer)), 0);
    }
    QVERIFY(QFile::exists(desktopFile));

    void* loaded = createItem(m_indicators, reinterpret_cast<const char16_t*>(name.utf16()));
    QVERIFY(loaded);
    // Shows that the item has the original parameters before the load, so the text compared at the
    // end can only have changed through the desktop file.
    QCOMPARE(paramsText(loaded), text);
    {
        void* serializer = startFile(desktopFile);
        QVERIFY(serializer);
        {
            CXMLWorkData root(m_core->get(), serializer, "Desktop", &::SendMessage);
            coreSzNode node {};
            root.fillNodeData(node);
            QCOMPARE(toCore(CORE_LOAD_REQUEST, P(loaded), ZQ_LPARAM(&node)), 0);
        }
        QCOMPARE(toCore(CORE_SZ_STOP, P(serializer)), 0);
    }
    QCOMPARE(paramsText(loaded), reloaded);
}

// A new bar of the price source goes through the core to a bound indicator, which computes its
// line at that bar; the fixture's indicator, bound to that line, is computed after it.
void tst_IndicatorsCore::priceUpdateReachesTheLine()
{
    void* view = createItem(m_price, u"EURUSD");
    QVERIFY(view);
    // Drops what creating the view recorded, so that the list below holds the reports of this one
    // bar.
    m_core->log().clear();
    QCOMPARE(::SendMessage(m_price, FIXTURE_PUSH_BAR, 0, 0), 0);
    const std::vector<void*> first = Updated(*m_core);
    QCOMPARE(int(first.size()), 1);
    zqDataPointArray* bars = output(first.front(), 0);
    QVERIFY(bars);
    QCOMPARE(+bars->count, 1);

    const QString name = catalogueName(QStringLiteral("Accumulation/Distribution"));
    void* indicator = createItem(m_indicators, reinterpret_cast<const char16_t*>(name.utf16()));
    QVERIFY(indicator);
    zqDataPointArray* input[1] = { bars };
    coreAddOwnerDpa bind { 1, input };
    // Binding computes the line at once: it already has its point, at time 60, before another bar
    // is pushed.
    QCOMPARE(toCore(CORE_ADD_OWNER_DPA, P(indicator), ZQ_LPARAM(&bind)), 0);
    zqDataPointArray* line = output(indicator, 0);
    QVERIFY(line);
    QCOMPARE(+line->count, 1);
    QCOMPARE(reinterpret_cast<const coreCalcDpa*>(line->points)->time, int64_t(60));

    void* reader = m_core->Interface("INDICATOR", "QUORVEL", "FwIndicator");
    QVERIFY(reader);
    void* dependent = createItem(reader, u"Reader");
    QVERIFY(dependent);
    zqDataPointArray* values[1] = { line };
    coreAddOwnerDpa follow { 1, values };
    QCOMPARE(toCore(CORE_ADD_OWNER_DPA, P(dependent), ZQ_LPARAM(&follow)), 0);

    QFile log(QString::fromLocal8Bit(qgetenv("ZQ_FIXTURE_LOG")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The fixture log carries over from earlier steps, so its size is noted here and only the text
    // added after it is searched.
    const qint64 before = log.size();
    log.close();
    QCOMPARE(::SendMessage(m_price, FIXTURE_PUSH_BAR, 0, 0), 0);
    // The count stays at 1 after the second bar, so it cannot show that the line was recomputed.
    // The time does, moving from 60 to 120.
    QCOMPARE(+line->count, 1);
    coreCalcDpa point {};
    std::memcpy(&point, line->points, sizeof point);
    QCOMPARE(point.time, int64_t(120));
    // The fixture's bar has no range: accumulation adds nothing.
    QCOMPARE(point.close, 0.0);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(before);
    QVERIFY2(log.readAll().contains("price calc i"), "the reader of the line was not computed");
}

void tst_IndicatorsCore::twoSymbolsAskThePriceOwner_data()
{
    QTest::addColumn<int>("loading");
    // The number goes straight into the loading state sent to the core: 0 expects two requests for
    // daily series, 1 expects none.
    QTest::newRow("loaded") << 0;
    QTest::newRow("while the system loads") << 1;
}

// The two-instrument line asks the core for its two daily series when the core starts it; the
// core's price owner makes them, except while the system loads.
void tst_IndicatorsCore::twoSymbolsAskThePriceOwner()
{
    QFETCH(int, loading);
    coreStateLoading state { loading, 1 };
    QCOMPARE(toCore(CORE_SYSTEM_IS_LOADING, P(&state)), 0);
    QFile log(QString::fromLocal8Bit(qgetenv("ZQ_FIXTURE_LOG")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const qint64 before = log.size();
    log.close();
    m_core->log().clear();
    void* item = createItem(m_indicators, u"CHF+EUR");
    coreStateLoading done { 0, 1 };
    // The loading state is cleared before the item is checked, since a failed check leaves the
    // function and would keep the core loading for whatever runs next.
    QCOMPARE(toCore(CORE_SYSTEM_IS_LOADING, P(&done)), 0);
    QVERIFY(item);
    // The item and its line must exist in both rows, even when no series was requested.
    QVERIFY(output(item, 0));
    const auto requests = m_core->count(CORE_CREATE_DPA_ITEM);
    // The expected numbers cover only the requests the indicator makes. The one sent by createItem
    // is not among them, as the loading row expects 0.
    QCOMPARE(int(requests), loading ? 0 : 2);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(before);
    const QByteArray made = log.readAll();
    // The leading space and the line end make each name match as a whole, so a logged EURUSD does
    // not count as EUR.
    QCOMPARE(made.contains(" CHF\n") && made.contains(" EUR\n"), !loading);
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(tst_IndicatorsCore)
#include "tst_indicatorscore.moc"
