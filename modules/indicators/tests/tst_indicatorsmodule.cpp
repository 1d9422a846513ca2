/*
 * Drives the indicators module through its numbered messages against a fake core, and checks
 * answers, out-parameters and the bytes around them. The fake core records what the module sends,
 * and the tests take those records out to inspect them. One module instance lives for the whole
 * run, so the declaration order of the slots, in which Qt Test runs them, matters: the
 * registration records of the start are read first, then the state before CORE_START_MODULE, and
 * the tests after that need the names which that message brings in. Objects are tied to addresses
 * in one shared array, which lets the clean-up after each test find what was left. Folders,
 * translations and the loading state also carry over from one test to the next.
 */
#include "api/corerecords.h"
#include "api/mainwindowmessages.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "gui/qml/baseqmlform.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/module/eventdeleteindicator.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

using namespace IndicatorsTest;

namespace {

// Texts of a language the terminal might switch to: every key of the module's zone gets a
// prefix, or a text of its own.
class PrefixTranslator : public QTranslator
{
public:
    // Empty means the translator gives no text at all, and Qt then falls back to the key. This
    // keeps it harmless while installed during tests that aren't about languages.
    QString prefix;
    // Replaces the text of the key in0245 alone, and takes effect only while prefix is set, since
    // the prefix is tested first.
    QString longText;
    // The texts are made in code and no file is loaded, so the base class would report itself as
    // empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here. The context must equal the
        // full zone name that the module registers its texts under.
        if (prefix.isEmpty() || qstrcmp(context, "CTranslateZqIndicators") != 0)
            return QString();
        if (!longText.isEmpty() && qstrcmp(key, "in0245") == 0)
            return longText;
        return prefix + QLatin1String(key);
    }
};

// The text of a fixed UTF-16 field, which a packed record may hold unaligned.
QString Utf16(const void* field, int max = 255)
{
    // Copies max units whatever the length of the text, so the field must be at least that long,
    // 510 bytes by default, and max must not exceed 256. A text that fills the field without a
    // terminator comes back with max units.
    char16_t units[256] = {};
    std::memcpy(units, field, size_t(max) * sizeof(char16_t));
    int n = 0;
    while (n < max && units[n])
        ++n;
    return QString::fromUtf16(units, n);
}

// The cast is unchecked: it relies on GetModule() handing out a CStudyCalcModule, and gives the
// tests direct access to the indicator list, the loading state and the deletion receiver.
CStudyCalcModule* Module()
{
    return static_cast<CStudyCalcModule*>(GetModule());
}

// Only the addresses matter: &Item[i] serves as the owner of an object when one is created and as
// the key to find it again. Slots with no object, such as 50 to 52 and 60, stand for owners the
// module doesn't know. A new test can use any slot below 64, because cleanup walks them all.
int Item[64];

} // namespace

class tst_IndicatorsModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void describesItself();
    void registersWithNinetyTexts();
    void beforeStartNoNameMatches();
    void countAnswers_data();
    void countAnswers();
    void listsCopyTheCatalogue_data();
    void listsCopyTheCatalogue();
    void inlineFlag_data();
    void inlineFlag();
    void createMatchesNames_data();
    void kindFacts_data();
    void kindFacts();
    void createMatchesNames();
    void createWithNodeReadsItsParameters();
    void foreignAndNullObjects_data();
    void foreignAndNullObjects();
    void ourObjectsAnswer();
    void paramsTextStaysInItsBuffer();
    void iconOnlyIntoABufferThatHoldsIt_data();
    void iconOnlyIntoABufferThatHoldsIt();
    void defaultsFilePath_data();
    void defaultsFilePath();
    void defaultsFileRoundTrip();
    void namesFollowTheLanguage();
    void deletionWaitsForTheEventLoop();

private:
    // Records pile up here across tests. A test that counts messages therefore calls take just
    // before its action, to throw away what earlier steps left.
    ZqTest::FakeCore m_core;
    // Installed once for the whole run; tests switch it on and off through its two strings.
    PrefixTranslator m_translator;
};

// The records to be copied must be named before StartModule, because the module registers its
// interface and texts while starting. Each size has to match the type later passed to as<>():
// CORE_SZ_START, for one, is read back as coreSzCreate. CORE_START_MODULE must not have been
// handled yet when this returns, since beforeStartNoNameMatches checks the state before it.
void tst_IndicatorsModule::initTestCase()
{
    m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
    m_core.copyRecord(CORE_ADD_INTERFACE, sizeof(coreAddInterface));
    m_core.copyRecord(CORE_SZ_START, sizeof(coreSzCreate));
    m_core.copyRecord(CORE_DEL_INDICATOR, sizeof(CORE_OBJECT_SYSTEM));
    QCoreApplication::installTranslator(&m_translator);
    StartModule(m_core, false);
}

// Runs after each test and each data row, also when a failed check has returned early and skipped
// the test's own Drop. It frees the owner slots, so that tests can use the same index again.
void tst_IndicatorsModule::cleanup()
{
    for (int i = 0; i < 64; ++i) {
        if (CBaseIndicator* o = Module()->GetIndicators().isMyOwner(&Item[i]))
            Drop(o);
    }
}

// The 0x7F fill makes a field the module forgets to set stand out, since neither the texts nor the
// numbers could match by luck. The zone is compared by explicit length: 20 bytes hold all but the
// last two letters of the 22-letter CTranslateZqIndicators.
void tst_IndicatorsModule::describesItself()
{
    MODULE_INFO info;
    std::memset(&info, 0x7F, sizeof(info));
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Quorvel.Indicators module"));
    QCOMPARE(QByteArray(info.description), QByteArray("List of basic indicators"));
    QCOMPARE(QString("%1.%2.%3").arg(info.majorVersion).arg(info.middleVersion).arg(info.minorVersion),
        QStringLiteral("2.4.2"));
    QCOMPARE(info.buildNumber, 87);
    QCOMPARE(info.coreInterfaceVersion, 2);
    // The zone name fills its 20 bytes with no terminator.
    QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateZqIndicato"));
}

// Reads what the module sent during initTestCase, so it must come before any other test that takes
// these records. Key numbers have gaps, as 90 keys end at in0281, which is why positions are
// checked too: in0221 at 56 and in0253 at 88 are 32 apart in both number and position.
void tst_IndicatorsModule::registersWithNinetyTexts()
{
    const auto faces = m_core.take(CORE_ADD_INTERFACE);
    QCOMPARE(int(faces.size()), 1);
    const auto face = faces[0].as<coreAddInterface>();
    QCOMPARE(QByteArray(face.type) + '/' + face.provider + '/' + face.name,
        QByteArray("ZQINDICATORS/QUORVEL/BinIndicators"));
    QVERIFY(m_core.interfaceOf("ZQINDICATORS"));

    const auto texts = m_core.take(CORE_INSERT_TRANSLATE);
    QCOMPARE(int(texts.size()), 90);
    QStringList keys;
    for (const auto& m : texts) {
        const auto t = m.as<coreInsertTranslate>();
        QCOMPARE(QByteArray(t.zone), QByteArray("CTranslateZqIndicators"));
        keys << QString::fromLatin1(t.key);
    }
    QCOMPARE(keys.first(), QStringLiteral("in0001"));
    QCOMPARE(keys.last(), QStringLiteral("in0281"));
    QCOMPARE(keys.indexOf("in0221"), 56);
    QCOMPARE(keys.indexOf("in0253"), 88);
    QCOMPARE(QByteArray(texts[3].as<coreInsertTranslate>().text), QByteArray("Indicator properties %1"));
    QCOMPARE(QByteArray(texts[88].as<coreInsertTranslate>().text), QByteArray("CHF+EUR"));
}

// The two messages report an unknown name differently. The inline query answers 0, meaning
// handled, and puts 0 over the preset 7; creation answers 1 and leaves ownerObject null.
void tst_IndicatorsModule::beforeStartNoNameMatches()
{
    coreNameInstrument key {};
    SetName(key, QStringLiteral("MACD"));
    int32_t flag = 7;
    QCOMPARE(send(IND_GET_COUNT_INLINE, param(&key), ZQ_LPARAM(&flag)), 0);
    QCOMPARE(flag, 0);
    auto request = Request(QStringLiteral("MACD"), &Item[0]);
    QCOMPARE(send(CORE_CREATE_INDICATOR_OBJECT, param(request.get())), 1);
    QVERIFY(!request->ownerObject);

    // The tests that follow need this start, as names match only after it. A check that fails
    // above returns before this line and leaves the module without its names.
    send(CORE_START_MODULE);
    QVERIFY(m_core.count(CORE_GET_INTERFACE) > 0);
}

// The rows are named after the message numbers. Both counts are the same 33.
void tst_IndicatorsModule::countAnswers_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::newRow("6500") << IND_GET_COUNT_INDICATORS;
    QTest::newRow("6507") << IND_GET_COUNT_USER_INDICATORS;
}

void tst_IndicatorsModule::countAnswers()
{
    QFETCH(unsigned, message);
    int32_t count = 0;
    QCOMPARE(send(message, param(&count)), 0);
    QCOMPARE(count, 33);
    // A null pointer for the count is refused with 1.
    QCOMPARE(send(message, 0), 1);
}

// The capacity goes in through the list's count field, and the number of copied entries comes back
// in the same field. Room for 40 gives 33, the whole catalogue, and room for 5 gives 5. With zero
// or negative room the answer is 1 and the field keeps its value, so -3 stays -3.
void tst_IndicatorsModule::listsCopyTheCatalogue_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("count");
    QTest::newRow("all, room for 40") << false << 40 << 0 << 33;
    QTest::newRow("all, room for 5") << false << 5 << 0 << 5;
    QTest::newRow("all, no room") << false << 0 << 1 << 0;
    QTest::newRow("user, room for 40") << true << 40 << 0 << 33;
    QTest::newRow("user, room for 1") << true << 1 << 0 << 1;
    QTest::newRow("user, negative room") << true << -3 << 1 << -3;
}

void tst_IndicatorsModule::listsCopyTheCatalogue()
{
    QFETCH(bool, user);
    QFETCH(int, capacity);
    QFETCH(int, answer);
    QFETCH(int, count);
    // One entry more than the largest capacity, so that the entry after the copied ones exists in
    // each row and can be checked for the 0xAB fill.
    std::vector<indDescriptIndicator> entries(41);
    std::memset(entries.data(), 0xAB, entries.size() * sizeof(indDescriptIndicator));
    int32_t written = 0;
    if (user) {
        indListUserIndicators list;
        // The user list has a reserved block ahead of its pointer, so the whole record is filled
        // with a pattern before the two real fields are set.
        std::memset(&list, 0x5A, sizeof(list));
        list.count = capacity;
        list.list = entries.data();
        QCOMPARE(send(IND_GET_LIST_USER_INDICATORS, param(&list)), answer);
        written = list.count;
        // The block before the pointer is neither read nor written.
        QCOMPARE(QByteArray(list.reserved, 1020), QByteArray(1020, 0x5A));
    } else {
        indListIndicators list { capacity, entries.data() };
        QCOMPARE(send(IND_GET_LIST_INDICATORS, param(&list)), answer);
        written = list.count;
    }
    QCOMPARE(written, count);
    // A refused call copies nothing, whatever the count field says: for room -3 the answer is 1,
    // copied is 0, and the very first entry must still hold the fill.
    const int copied = std::max(answer == 0 ? count : 0, 0);
    // Groups of the first five kinds, in catalogue order.
    static const int groups[] = { 3, 1, 2, 2, 1 };
    for (int i = 0; i < copied && i < 5; ++i) {
        QCOMPARE(entries[size_t(i)].group, groups[i]);
        QCOMPARE(Utf16(entries[size_t(i)].title), Utf16(entries[size_t(i)].name));
        QCOMPARE(QByteArray(entries[size_t(i)].text), QByteArray());
    }
    // Index 26 exists only when at least 27 entries were copied. The name is the key itself
    // because the translator is switched off here and Qt returns the source text when it finds no
    // translation.
    if (copied >= 27)
        QCOMPARE(Utf16(entries[26].name), QStringLiteral("in0253"));
    // Nothing past the copied entries.
    QCOMPARE(reinterpret_cast<const unsigned char*>(&entries[size_t(copied)])[0], 0xAB);
    // A null list is refused with 1; there is no need to repeat this for the rows without room.
    if (!user && capacity > 0)
        QCOMPARE(send(IND_GET_LIST_INDICATORS, 0), 1);
}

// A name matches in its English form or as its key, and case counts: RSI gives 1 but rsi gives 0.
// CHF+EUR also gives 0, although it is a known kind that can be created and stands at index 26 of
// the list.
void tst_IndicatorsModule::inlineFlag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag");
    QTest::newRow("hidden kind") << "CHF+EUR" << 0;
    QTest::newRow("English name") << "RSI" << 1;
    QTest::newRow("key") << "in0245" << 1;
    QTest::newRow("other case") << "rsi" << 0;
    QTest::newRow("unknown") << "Nothing" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_IndicatorsModule::inlineFlag()
{
    QFETCH(QString, name);
    QFETCH(int, flag);
    coreNameInstrument key {};
    SetName(key, name);
    // The preset 9 proves that the flag is written even when the result is 0. The message answers
    // 0 for known and unknown names alike, so the flag alone carries the result; an answer of 1
    // means that one of the two pointers was null.
    int32_t answer = 9;
    QCOMPARE(send(IND_GET_COUNT_INLINE, param(&key), ZQ_LPARAM(&answer)), 0);
    QCOMPARE(answer, flag);
    QCOMPARE(send(IND_GET_COUNT_INLINE, 0, ZQ_LPARAM(&answer)), 1);
    QCOMPARE(send(IND_GET_COUNT_INLINE, param(&key), 0), 1);
}

// The name asked for and the name of the first line are separate texts: RSI yields a line called
// Rsi, and Williams' %R yields two lines of which the first is R. The coordinate is what creation
// writes into the request, and the placement is read from the line's indicatorParam2.
void tst_IndicatorsModule::kindFacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first"); // the first reported line
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("placement");
    QTest::newRow("SMA") << "SMA" << 0 << 1 << "SMA" << 0xED1C24 << 0;
    QTest::newRow("RSI") << "RSI" << 12 << 1 << "Rsi" << 0xED1C24 << 1;
    QTest::newRow("Stochastic") << "Stochastic" << 12 << 2 << "Stochastic %K" << 0xED1C24 << 1;
    QTest::newRow("Momentum") << "Momentum" << -1 << 1 << "Momentum" << 0xFF0000 << 1;
    QTest::newRow("MFI") << "MFI" << -1 << 1 << "MFI" << 0xFF0000 << 1;
    QTest::newRow("Price Channel") << "Price Channel" << 0 << 2 << "Price Channel Up" << 0xED1C24 << 0;
    QTest::newRow("Parabolic SAR") << "Parabolic SAR" << 0 << 1 << "ParabolicSAR" << 0xFF0000 << 0;
    QTest::newRow("Ichimoku") << "Ichimoku" << 0 << 5 << "Tenkan" << 0xED1C24 << 0;
    QTest::newRow("Rate Of Change") << "Rate Of Change" << 0 << 1 << "The Rate Of Change" << 0xFF0000 << 1;
    QTest::newRow("Price Oscillator") << "Price Oscillator" << 10 << 1 << "Price Oscillator" << 0xFF0000 << 1;
    QTest::newRow("RAVI") << "RAVI" << -1 << 1 << "RAVI" << 0xFF0000 << 1;
    QTest::newRow("Williams %R") << "Williams' %R" << 0 << 2 << "R" << 0x00FF00 << 1;
    QTest::newRow("Volume") << "Volume" << -1 << 1 << "Volume" << 0x0000FF << 3;
    QTest::newRow("Pivot Points") << "Pivot Points" << 0 << 7 << "PivotPoints X" << 0x000000 << 0;
}

// What the core asks a new object of each kind: its coordinate code, lines, first line and links.
void tst_IndicatorsModule::kindFacts()
{
    QFETCH(QString, name);
    QFETCH(int, coordinate);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(int, color);
    QFETCH(int, placement);
    auto request = Request(name, &Item[6]);
    QCOMPARE(send(CORE_CREATE_INDICATOR_OBJECT, param(request.get())), 0);
    auto* object = static_cast<CBaseIndicator*>(request->ownerObject);
    QVERIFY(object);
    QCOMPARE(request->coordinateRequest, coordinate);
    int32_t n = 0;
    QCOMPARE(send(CORE_GET_COUNT_DATA_ARRAY, param(object), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, lines);
    QCOMPARE(send(CORE_GET_NEED_COUNT_IN_DATA_POINT, param(object), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, 1);
    // Read straight from the object, not through a message; the index relies on the kind having at
    // least one line, as the count check above has shown.
    const zqDataPointArray* line = object->GetOutLines()[0]->getDataPointArray();
    QCOMPARE(Utf16(line->name.name), first);
    QCOMPARE(line->colorUp, color);
    QCOMPARE(line->indicatorParam2, placement);
    const bool ichimoku = name == "Ichimoku";
    QCOMPARE(send(CORE_GET_COUNT_TYPE_SHOW, param(object), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, ichimoku ? 1 : 0);
    // Room for two records, filled with a pattern, while at most one is expected. This shows that
    // the module writes back the real number and leaves the spare record as it was.
    coreIndicatorLinks links[2];
    std::memset(links, 0x5A, sizeof(links));
    coreListIndicatorLinks list { 2, links };
    QCOMPARE(send(CORE_GET_LIST_TYPE_SHOW, param(object), ZQ_LPARAM(&list)), 0);
    QCOMPARE(list.count, ichimoku ? 1 : 0);
    if (ichimoku) {
        // Shading between the two leading spans; the second record is left alone.
        QCOMPARE(links[0].fillMode, 2);
        QCOMPARE(links[0].fromLine, 2);
        QCOMPARE(links[0].toLine, 3);
        QCOMPARE(links[0].flag, 0);
        QCOMPARE(reinterpret_cast<const unsigned char*>(&links[1])[0], 0x5A);
        // No room is not an error here: the answer stays 0 with a count of 0, whereas the
        // catalogue lists answer 1 in that case.
        coreListIndicatorLinks none { 0, links };
        QCOMPARE(send(CORE_GET_LIST_TYPE_SHOW, param(object), ZQ_LPARAM(&none)), 0);
        QCOMPARE(none.count, 0);
    }
    // Leaves nothing for cleanup to do; cleanup matters when a check above returned early.
    Drop(object);
}

// Kind -1 marks a name that must not match, and the coordinate of such a row isn't used. Kind
// numbers follow the catalogue order: in0238 is kind 2 and also entry 2 of the list, and in0253 is
// 26 in both.
void tst_IndicatorsModule::createMatchesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("coordinate");
    QTest::newRow("English name") << "MACD" << 2 << 10;
    QTest::newRow("key") << "in0238" << 2 << 10;
    QTest::newRow("histogram") << "MACD histogram" << 3 << 10;
    QTest::newRow("other case") << "macd" << -1 << 0;
    QTest::newRow("sma in lower case") << "sma" << -1 << 0;
    QTest::newRow("price oscillator") << "Price Oscillator" << 29 << 10;
    QTest::newRow("kind left out of the lists") << "CHF+EUR" << 26 << -1;
    QTest::newRow("its key") << "in0253" << 26 << -1;
    QTest::newRow("unknown") << "Nothing" << -1 << 0;
}

void tst_IndicatorsModule::createMatchesNames()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, coordinate);
    auto request = Request(name, &Item[1]);
    // Fills the callback field, the 8 bytes of a 64-bit pointer, so that a refused request can be
    // shown to leave it alone. It is reached by offset, as raw bytes, because the record may hold
    // it unaligned.
    std::memset(
        reinterpret_cast<unsigned char*>(request.get()) + offsetof(coreCreateIndicator, callback), 0x33, 8);
    request->coordinateRequest = 77;
    const int answer = send(CORE_CREATE_INDICATOR_OBJECT, param(request.get()));
    // A refused request must come back as it went in: no object, the coordinate still 77 and the
    // callback bytes still 0x33. The caller can then tell the outcome from the answer alone.
    if (kind < 0) {
        QCOMPARE(answer, 1);
        QVERIFY(!request->ownerObject);
        QCOMPARE(request->coordinateRequest, 77);
        QCOMPARE(
            reinterpret_cast<const unsigned char*>(request.get())[offsetof(coreCreateIndicator, callback)],
            0x33);
        return;
    }
    QCOMPARE(answer, 0);
    auto* object = static_cast<CBaseIndicator*>(request->ownerObject);
    QVERIFY(object);
    QCOMPARE(int(object->GetType()), kind);
    QCOMPARE(request->coordinateRequest, coordinate);
    QVERIFY(request->callback);
    // The calculation entry runs the object; a null object is refused.
    QCOMPARE(request->callback(object, 0), 0);
    QCOMPARE(request->callback(nullptr, 1), 0);
}

void tst_IndicatorsModule::createWithNodeReadsItsParameters()
{
    // Declared before the file and its nodes, so it is destroyed after them and the folder goes
    // away last.
    QTemporaryDir dir;
    ZqTest::SerializerFile file(m_core, dir.filePath("template.qvd"));
    auto root = file.node("Template");
    {
        // The inner scope releases the child node once its values are written, before the parent
        // is described to the module. Only Short and Long are set, so the other parameters have to
        // come from defaults.
        std::unique_ptr<CXMLWorkData> macd(root->createNode("MACD", 0));
        macd->writeInteger("Short", 4);
        macd->writeInteger("Long", 9);
        macd->writeParameters();
    }
    coreSzNode node {};
    root->fillNodeData(node);
    CBaseIndicator* withNode = Create("MACD", &Item[2], &node);
    CBaseIndicator* without = Create("MACD", &Item[3]);
    // The text lists Short, Long, TimePeriod, Field and TypeCalc in that order. The second object
    // is created without a node and shows the defaults of a plain creation.
    QVERIFY(withNode && without);
    // Keys the node lacks take their read defaults: "TypeCalc" reads as SMA.
    QCOMPARE(ParamsText(withNode), QStringLiteral("4/9/9/Close/SMA"));
    QCOMPARE(ParamsText(without), QStringLiteral("12/26/9/Close/EMA"));
}

// For an object that isn't the module's own, most messages answer 0 and write nothing. The
// exceptions are 3043 and 3045, which set the count to 0, and 3152 and 3020, which answer 1.
// Messages the module doesn't handle answer 0 as well, so 0 alone doesn't prove that something was
// done.
void tst_IndicatorsModule::foreignAndNullObjects_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<bool>("nullObject");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("written"); // what the int at p2 holds after; 99 untouched
    QTest::newRow("3042 foreign") << CORE_GET_OUT_DATA_ARRAY << false << 0 << 99;
    QTest::newRow("3043 foreign") << CORE_GET_COUNT_DATA_ARRAY << false << 0 << 0;
    QTest::newRow("3045 foreign") << CORE_GET_NEED_COUNT_IN_DATA_POINT << false << 0 << 0;
    QTest::newRow("3045 null") << CORE_GET_NEED_COUNT_IN_DATA_POINT << true << 1 << 99;
    QTest::newRow("3046 foreign") << CORE_ADD_OWNER_DPA << false << 0 << 99;
    QTest::newRow("3050 foreign") << CORE_DELETE_INDICATOR_OBJECT << false << 0 << 99;
    QTest::newRow("3051 foreign") << CORE_GET_COUNT_TYPE_SHOW << false << 0 << 99;
    QTest::newRow("3052 foreign") << CORE_GET_LIST_TYPE_SHOW << false << 0 << 99;
    QTest::newRow("3058 foreign") << CORE_DPA_GET_HORIZONTAL_LINE << false << 0 << 99;
    QTest::newRow("3065 foreign") << CORE_INIC_INDICATOR_OBJECT << false << 0 << 99;
    QTest::newRow("3152 foreign") << CORE_SHOW_DLG_PROPERTY_DATA << false << 1 << 99;
    QTest::newRow("3152 null") << CORE_SHOW_DLG_PROPERTY_DATA << true << 1 << 99;
    QTest::newRow("3193 foreign") << CORE_GET_IND_PARAMS_STRING << false << 0 << 99;
    QTest::newRow("3020 foreign") << CORE_LOAD_REQUEST << false << 1 << 99;
    QTest::newRow("3021 null") << CORE_SAVE_REQUEST << true << 1 << 99;
    QTest::newRow("3005 not listed") << 3005u << false << 0 << 99;
    QTest::newRow("3121 paste not handled") << CORE_CP_PASTE_OBJECT << false << 0 << 99;
    QTest::newRow("6503 not listed") << 6503u << false << 0 << 99;
}

void tst_IndicatorsModule::foreignAndNullObjects()
{
    QFETCH(unsigned, message);
    QFETCH(bool, nullObject);
    QFETCH(int, answer);
    QFETCH(int, written);
    // A foreign object is never dereferenced: its bytes would fail any use.
    std::vector<unsigned char> foreign(4096, 0xEE);
    // Every message gets this one buffer as its second parameter, whatever record it expects
    // there. The 99 in the first element shows whether anything was written.
    int32_t out[64];
    std::fill(std::begin(out), std::end(out), 99);
    const ZQ_WPARAM object = nullObject ? 0 : param(foreign.data());
    QCOMPARE(send(message, object, ZQ_LPARAM(out)), answer);
    QCOMPARE(out[0], written);
    // The object's bytes must be unchanged too, so the module has to tell its own objects by
    // address and not by looking inside.
    QVERIFY(std::all_of(foreign.begin(), foreign.end(), [](unsigned char c) { return c == 0xEE; }));
}

void tst_IndicatorsModule::ourObjectsAnswer()
{
    CBaseIndicator* macd = Create("MACD", &Item[4]);
    CBaseIndicator* histogram = Create("MACD histogram", &Item[5]);
    QVERIFY(macd && histogram);
    // The variable is set to a value other than the expected one before a check that expects 0,
    // here and again before the show types, so that a message which writes nothing can't pass.
    int32_t n = 9;
    QCOMPARE(send(CORE_GET_ITEM_KIND, param(&n)), 0);
    QCOMPARE(n, 0);
    QCOMPARE(send(CORE_GET_ITEM_KIND, 0), 0);
    QCOMPARE(send(CORE_GET_COUNT_DATA_ARRAY, param(macd), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, 2);
    QCOMPARE(send(CORE_GET_COUNT_DATA_ARRAY, param(histogram), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, 1);
    QCOMPARE(send(CORE_GET_NEED_COUNT_IN_DATA_POINT, param(macd), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, 1);
    n = 5;
    QCOMPARE(send(CORE_GET_COUNT_TYPE_SHOW, param(macd), ZQ_LPARAM(&n)), 0);
    QCOMPARE(n, 0);

    zqDataPointArray* arrays[2] = { nullptr, nullptr };
    // Too little room is refused with 1, unlike in the catalogue lists, which copy as many entries
    // as fit.
    coreListCreateData small { 1, arrays };
    QCOMPARE(send(CORE_GET_OUT_DATA_ARRAY, param(macd), ZQ_LPARAM(&small)), 1);
    coreListCreateData room { 2, arrays };
    QCOMPARE(send(CORE_GET_OUT_DATA_ARRAY, param(macd), ZQ_LPARAM(&room)), 0);
    QCOMPARE(Utf16(arrays[0]->name.name), QStringLiteral("MACD Fast"));
    QCOMPARE(Utf16(arrays[1]->name.name), QStringLiteral("MACD Slow"));
    QCOMPARE(arrays[0]->colorUp, 0xED1C24);
    QCOMPARE(arrays[1]->colorDown, 0x2B339F);
    QCOMPARE(arrays[0]->indicatorParam2, 1);
    QCOMPARE(arrays[0]->precision, 6);
    // Reuses the same array, so arrays[0] now points to the histogram's line and no longer to the
    // MACD's. The room of two is more than its single line needs.
    QCOMPARE(send(CORE_GET_OUT_DATA_ARRAY, param(histogram), ZQ_LPARAM(&room)), 0);
    QCOMPARE(Utf16(arrays[0]->name.name), QStringLiteral("MacdGisto Up"));
    QCOMPARE(arrays[0]->typeSimpleShow, 1);

    coreHorizontLine levels;
    std::memset(&levels, 0, sizeof(levels));
    QCOMPARE(send(CORE_DPA_GET_HORIZONTAL_LINE, param(macd), ZQ_LPARAM(&levels)), 0);
    QCOMPARE(levels.output, 1);
    QCOMPARE(levels.count, 1);
    const double level = levels.values[0];
    QCOMPARE(level, 0.0);

    QCOMPARE(ParamsText(macd), QStringLiteral("12/26/9/Close/EMA"));
    QCOMPARE(ParamsText(histogram), QStringLiteral("5/7/3/Close/SMA"));

    // 3046 binds the input and answers the number of reported lines.
    BarSeries bars(40);
    zqDataPointArray* input[1] = { bars.array() };
    coreAddOwnerDpa add { 1, input };
    QCOMPARE(send(CORE_ADD_OWNER_DPA, param(macd), ZQ_LPARAM(&add)), 2);
    // With a long period of 26 the first value needs 26 bars, so 25 of the 40 bars give none and
    // 15 remain.
    QCOMPARE(macd->GetOutLines()[0]->getCount(), 40 - 25);
    // Binding an empty list still answers the line count and keeps the earlier input's results, so
    // the line still has 15 points.
    coreAddOwnerDpa none { 0, input };
    QCOMPARE(send(CORE_ADD_OWNER_DPA, param(macd), ZQ_LPARAM(&none)), 2);
    QCOMPARE(macd->GetOutLines()[0]->getCount(), 15);

    // Without a form the dialog answers its result and shows nothing.
    int32_t result = 7;
    QCOMPARE(send(CORE_SHOW_DLG_PROPERTY_DATA, param(histogram), ZQ_LPARAM(&result)), 0);
    QCOMPARE(result, 1);
    QCOMPARE(send(CORE_SHOW_DLG_PROPERTY_DATA, param(histogram), 0), 0);
    // This message finds its object through the owner address, not through the object pointer.
    indShowPropertyDialog dialog {};
    dialog.owner = &Item[5];
    QCOMPARE(send(CORE_SHOW_PROPERTY_DIALOG, param(&dialog)), 0);
    // With a form the modal dialog runs until the form closes it.
    QString shown;
    // The message doesn't return while the dialog is open, so the closing step has to be queued
    // beforehand; the timer fires inside the dialog's own event loop. It also notes the class of
    // the form, which shows that the MACD got its own one.
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* form = modal ? modal->findChild<Gui::BaseQmlForm*>() : nullptr;
        if (form) {
            shown = QString::fromLatin1(form->metaObject()->className());
            emit form->Reject();
        }
    });
    result = 7;
    QCOMPARE(send(CORE_SHOW_DLG_PROPERTY_DATA, param(macd), ZQ_LPARAM(&result)), 0);
    // Rejecting the form gives result 0, while the histogram, which has no form, gave 1. The
    // message itself answers 0 both times.
    QCOMPARE(result, 0);
    QCOMPARE(shown, QString("Gui::MacdPropertyWidget"));
    dialog.owner = &Item[60];
    QCOMPARE(send(CORE_SHOW_PROPERTY_DIALOG, param(&dialog)), 1);
    QCOMPARE(send(CORE_SHOW_PROPERTY_DIALOG, 0), 1);

    // Copy between objects: only both ours.
    coreCopySymbol copy { histogram, macd };
    QCOMPARE(send(CORE_COPY_SYMBOL, param(&copy)), 0);
    // The second pointer is an owner slot, not an object of the module, so the whole copy is
    // refused.
    coreCopySymbol half { histogram, &Item[9] };
    QCOMPARE(send(CORE_COPY_SYMBOL, param(&half)), 1);
    QCOMPARE(send(CORE_COPY_SYMBOL, 0), 1);

    // Undo of an object not ours is closed at once.
    coreUndoStart start {};
    start.record = &Item[50];
    start.ownerObject = &Item[51];
    // Discards earlier stops, so that the count below covers this one start. The stop must carry
    // the same record pointer that the start came with.
    m_core.take(CORE_UNDO_STOP);
    QCOMPARE(send(CORE_UNDO_START, param(&start)), 0);
    const auto stops = m_core.take(CORE_UNDO_STOP);
    QCOMPARE(int(stops.size()), 1);
    QCOMPARE(reinterpret_cast<void*>(stops[0].p1), static_cast<void*>(&Item[50]));
    QCOMPARE(send(CORE_UNDO_START, 0), 1);
    QCOMPARE(send(CORE_UNDO_COPY, 0), 1);
    QCOMPARE(send(CORE_UNDO_PASTE, 0), 1);
    coreCopyObject clip {};
    // A copy request without an item is refused with 1, while an item that owns none of the
    // module's objects is passed over with 0.
    QCOMPARE(send(CORE_CP_COPY_OBJECT, param(&clip)), 1);
    clip.item = &Item[52];
    QCOMPARE(send(CORE_CP_COPY_OBJECT, param(&clip)), 0);

    coreStateLoading loading { 1, 0 };
    QCOMPARE(send(CORE_SYSTEM_IS_LOADING, param(&loading)), 0);
    QCOMPARE(Module()->GetSystemLoadingState(), 1);
    // A null record is ignored, not refused, and the state stays at 1. This test doesn't set it
    // back afterwards.
    QCOMPARE(send(CORE_SYSTEM_IS_LOADING, 0), 0);
    QCOMPARE(Module()->GetSystemLoadingState(), 1);
}

void tst_IndicatorsModule::paramsTextStaysInItsBuffer()
{
    QTemporaryDir dir;
    ZqTest::SerializerFile file(m_core, dir.filePath("long.qvd"));
    auto root = file.node("Template");
    {
        std::unique_ptr<CXMLWorkData> macd(root->createNode("MACD", 0));
        // Values of 11 characters each make the numbers about as long as they get. The result has
        // 51 units: three numbers, four separators, 11 units for the price field and 3 for SMA.
        // Field 11 brings a slash of its own, so the text can't be split at slashes reliably.
        macd->writeInteger("Short", -2147483647);
        macd->writeInteger("Long", -2147483647);
        macd->writeInteger("TimePeriod", -2147483647);
        macd->writeInteger("Field", 11);
        macd->writeParameters();
    }
    coreSzNode node {};
    root->fillNodeData(node);
    CBaseIndicator* macd = Create("MACD", &Item[6], &node);
    QVERIFY(macd);
    char16_t text[256];
    std::fill(std::begin(text), std::end(text), u'#');
    send(CORE_GET_IND_PARAMS_STRING, param(macd), ZQ_LPARAM(text));
    QCOMPARE(Utf16(text), QStringLiteral("-2147483647/-2147483647/-2147483647/(O+H+L+C)/4/SMA"));
    // The module writes up to unit 254, far beyond the end of the text, and must leave unit 255
    // alone: the field it fills is 255 units long.
    QCOMPARE(text[254], u'\0');
    QCOMPARE(text[255], u'#');
}

void tst_IndicatorsModule::iconOnlyIntoABufferThatHoldsIt_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("fits");
    QTest::newRow("room") << 65536 << true;
    QTest::newRow("too small") << 16 << false;
}

// The capacity is the buffer's size going in and the icon's size coming out. A buffer that is too
// small still gets answer 0 and status 0, so the caller sees the failure only from the unchanged
// capacity; no part of the icon is written.
void tst_IndicatorsModule::iconOnlyIntoABufferThatHoldsIt()
{
    QFETCH(int, capacity);
    QFETCH(bool, fits);
    std::vector<unsigned char> buffer(size_t(capacity), 0xCD);
    indIconData icon { 5, buffer.data(), capacity };
    QCOMPARE(send(IND_GET_ICON, param(&icon)), 0);
    QCOMPARE(icon.status, 0);
    if (!fits) {
        QCOMPARE(icon.capacity, capacity);
        QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](unsigned char c) { return c == 0xCD; }));
        return;
    }
    QVERIFY(icon.capacity > 8 && icon.capacity < capacity);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // The byte just after the icon must still hold the fill. The strict comparison above makes
    // sure that this index lies inside the buffer.
    QCOMPARE(buffer[size_t(icon.capacity)], 0xCD);
    const QString pngcheck = QStandardPaths::findExecutable("pngcheck");
    if (pngcheck.isEmpty())
        QFAIL("pngcheck is not installed (scripts/setup installs it)");
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(reinterpret_cast<const char*>(buffer.data()), icon.capacity);
    // Closing writes the buffered data out before the other process reads it; the file itself
    // stays until the object is destroyed.
    file.close();
    QProcess check;
    check.start(pngcheck, { file.fileName() });
    QVERIFY(check.waitForFinished(10000));
    QCOMPARE(check.exitCode(), 0);
    QCOMPARE(send(IND_GET_ICON, 0), 0);
}

// The main window's folder comes first; kind 50 is used when the window refuses or gives an empty
// text. A relative folder opens no file. Neither does the long one: its 251 units and the 18 of
// /etc/indModule.qvd make 269. In those two rows kind 50 is empty, so it can't supply a path
// instead.
void tst_IndicatorsModule::defaultsFilePath_data()
{
    QTest::addColumn<int>("answer");       // of MWI_GET_USER_DIR
    QTest::addColumn<QString>("given");    // its folder; "@" the fake core's own
    QTest::addColumn<QString>("userConf"); // folder kind 50; "@" the fake core's own
    QTest::addColumn<QString>("expected"); // "@" the given folder, "#" kind 50's, "" none opened
    QTest::newRow("main window's folder") << 0 << "@"
                                          << "@"
                                          << "@";
    QTest::newRow("main window refuses") << 1 << "@"
                                         << "@"
                                         << "#";
    QTest::newRow("main window gives nothing") << 0 << ""
                                               << "@"
                                               << "#";
    QTest::newRow("no folder at all") << 1 << ""
                                      << ""
                                      << "";
    QTest::newRow("relative folder") << 0 << "relative/dir"
                                     << ""
                                     << "";
    QTest::newRow("too long for the record") << 0 << ("/" + QString(250, 'x')) << ""
                                             << "";
}

void tst_IndicatorsModule::defaultsFilePath()
{
    QFETCH(int, answer);
    QFETCH(QString, given);
    QFETCH(QString, userConf);
    QFETCH(QString, expected);
    const QString mine = m_core.root() + "/user";
    const QString confDir = userConf == "@" ? m_core.root() + "/conf" : userConf;
    const QString folder = given == "@" ? mine : given;
    QDir().mkpath(mine + "/etc");
    QDir().mkpath(m_core.root() + "/conf/etc");
    void* window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.answer(window, MWI_GET_USER_DIR, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        // Copies the text without a terminator, so the rest of the buffer passed in has to be zero
        // already. An empty folder copies nothing.
        std::memcpy(reinterpret_cast<void*>(p1), folder.utf16(), size_t(folder.size()) * 2);
        return answer;
    });
    m_core.setFolder(50, confDir);
    // Starts the module again so that it sees the new main window and folder. The take afterwards
    // drops what the start itself opened, leaving only the file opened by creating the indicator.
    send(CORE_START_MODULE);
    m_core.take(CORE_SZ_START);
    CBaseIndicator* macd = Create("MACD", &Item[7]);
    QVERIFY(macd);
    const auto starts = m_core.take(CORE_SZ_START);
    // The answer above refers to locals of this test, so the window is removed and the module
    // started once more before the early return below can end their life.
    m_core.removePeers("MAINWINDOW");
    send(CORE_START_MODULE);
    if (expected.isEmpty()) {
        QCOMPARE(int(starts.size()), 0);
        return;
    }
    QCOMPARE(int(starts.size()), 1);
    const auto record = starts[0].as<coreSzCreate>();
    QCOMPARE(Utf16(record.path), (expected == "@" ? mine : confDir) + "/etc/indModule.qvd");
}

void tst_IndicatorsModule::defaultsFileRoundTrip()
{
    const QString folder = m_core.root() + "/round";
    QDir().mkpath(folder + "/etc");
    // No main window is registered now, so the folder of kind 50 decides where the defaults file
    // lies.
    m_core.setFolder(50, folder);
    send(CORE_START_MODULE);
    CBaseIndicator* macd = Create("MACD", &Item[8]);
    QVERIFY(macd);
    // Saved as default: a new indicator starts from it.
    {
        QTemporaryDir dir;
        ZqTest::SerializerFile file(m_core, dir.filePath("t.qvd"));
        auto root = file.node("T");
        {
            // These values go into a separate file first. WriteStartParam takes them over from the
            // MACD node under the root, and saveStartParam then stores them in the defaults file.
            std::unique_ptr<CXMLWorkData> node(root->createNode("MACD", 0));
            node->writeInteger("Short", 8);
            node->writeInteger("TypeCalc", 2);
            node->writeInteger("CalcDepth", -1);
            node->writeParameters();
        }
        macd->WriteStartParam(root.get());
    }
    macd->saveStartParam();
    const QString path = folder + "/etc/indModule.qvd";
    QVERIFY(QFile::exists(path));
    QProcess lint;
    // An outside tool reads the saved file, so an error shared by the module's own writer and
    // reader can't hide.
    lint.start("xmllint", { "--xpath", "string(/ParameterIndicators/MACD/@Short)", path });
    QVERIFY(lint.waitForFinished(10000));
    QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("8"));
    CBaseIndicator* next = Create("MACD", &Item[9]);
    QVERIFY(next);
    // Short 8 and type 2, shown as WMA, come from the file; the periods 26 and 9 and the price
    // field were never set and keep their defaults.
    QCOMPARE(ParamsText(next), QStringLiteral("8/26/9/Close/WMA"));
    QCOMPARE(next->GetDepth(), -1);
    // An empty node keeps every constructor default, EMA included.
    {
        // The inner scope closes the file before the next creation reads it. The module isn't
        // started again in between, so the defaults have to be read from disk at creation.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" "
                   "encoding=\"UTF-8\"?>\n<ParameterIndicators><MACD/></ParameterIndicators>\n");
    }
    CBaseIndicator* fresh = Create("MACD", &Item[10]);
    QCOMPARE(ParamsText(fresh), QStringLiteral("12/26/9/Close/EMA"));
    QCOMPARE(fresh->GetDepth(), 1000);
}

void tst_IndicatorsModule::namesFollowTheLanguage()
{
    m_translator.prefix = QStringLiteral("Fr-");
    m_translator.longText = QString(300, QChar(u'é'));
    // Setting the translator's strings changes nothing in the module by itself; this message makes
    // it fetch its names again.
    coreGlobalParameters change {};
    change.kind = ZQ_GLOBAL_PARAMETERS_LANGUAGE;
    QCOMPARE(send(CORE_CHANGE_GLOBAL_PARAMETERS, param(&change)), 0);
    std::vector<indDescriptIndicator> entries(33);
    indListIndicators list { 33, entries.data() };
    QCOMPARE(send(IND_GET_LIST_INDICATORS, param(&list)), 0);
    QCOMPARE(Utf16(entries[2].name), QStringLiteral("Fr-in0238"));
    QCOMPARE(Utf16(entries[2].title), QStringLiteral("Fr-in0238"));
    // A long text is cut to 254 units and a terminator.
    QCOMPARE(Utf16(entries[14].name), QString(254, QChar(u'é')));
    // Translated, key and English names all create the kind.
    for (const char* name : { "Fr-in0238", "in0238", "MACD" }) {
        auto request = Request(QString::fromUtf8(name), &Item[11]);
        QCOMPARE(send(CORE_CREATE_INDICATOR_OBJECT, param(request.get())), 0);
        // Dropped inside the loop, so that the next name can be created for the same owner slot.
        Drop(static_cast<CBaseIndicator*>(request->ownerObject));
    }
    // The names must be fetched again after the strings are emptied, or the tests that follow
    // would still meet the translated ones.
    m_translator.prefix.clear();
    m_translator.longText.clear();
    send(CORE_CHANGE_GLOBAL_PARAMETERS, param(&change));
}

void tst_IndicatorsModule::deletionWaitsForTheEventLoop()
{
    CBaseIndicator* macd = Create("MACD", &Item[12]);
    QVERIFY(macd);
    void* face = m_core.interfaceOf("ZQINDICATORS");
    m_core.take(CORE_DEL_INDICATOR);
    // Qt's queue takes over the event, so it has to be allocated with new. Posting only queues it,
    // hence no request to the core yet; sendPostedEvents then delivers what waits for this one
    // receiver without running a whole event loop.
    QCoreApplication::postEvent(&Module()->GetDeletionReceiver(),
        new events::EventDeleteindicator(2000, CORE_OBJECT_SYSTEM { face, &Item[12] }));
    QCOMPARE(m_core.count(CORE_DEL_INDICATOR), 0);
    QCoreApplication::sendPostedEvents(&Module()->GetDeletionReceiver());
    const auto asks = m_core.take(CORE_DEL_INDICATOR);
    QCOMPARE(int(asks.size()), 1);
    // Reading the record by value is possible because initTestCase asked for this message to be
    // copied. The request names the interface and the owner, not the indicator object itself.
    const auto system = asks[0].as<CORE_OBJECT_SYSTEM>();
    QCOMPARE(system.m_if, face);
    QCOMPARE(system.m_object, static_cast<void*>(&Item[12]));
    // Other event types are not delete requests.
    QCoreApplication::postEvent(&Module()->GetDeletionReceiver(), new QEvent(QEvent::Type(2001)));
    QCoreApplication::sendPostedEvents(&Module()->GetDeletionReceiver());
    QCOMPARE(m_core.count(CORE_DEL_INDICATOR), 0);
    // The core's answer deletes the object; a second time finds nothing.
    Drop(macd);
    // The pointer is stale from here on and serves only as an address to look up. The second Drop
    // must find no such object and do nothing.
    QVERIFY(!Module()->GetIndicators().isMyIndicator(macd));
    Drop(macd);
}

// The main function it creates sets up the application object that the dialog and the event queue
// need. The moc output is included below because the class with Q_OBJECT is declared in a source
// file, not a header.
QTEST_MAIN(tst_IndicatorsModule)
#include "tst_indicatorsmodule.moc"
