// The link module object in this process with its price series: the core's owner messages, a
// live quote that updates the candle and notifies the item, and history nobody shows any more,
// over a fake core and a fake bar store; then history from a scripted history server on
// 127.0.0.1 that a real bar store writes to its file.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "core/xml/ccorexml.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/datastore/api/datastoremessages.h"
#include "modules/datastore/module/cbarstoremodule.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "modules/transport/series/cdependetindicator.h"
#include "modules/transport/series/clistindicator.h"
#include "modules/transport/series/historyrequest.h"
#include "modules/transport/tests/transporttestkit.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <vector>

namespace {

struct Sent
{
    unsigned message;
    void* p1;
    int count;
};

// The core and a bar store that keeps nothing, as far as the link module's series use them.
struct Fake
{
    char core = 0, store = 0, symbol = 0, interface = 0, dealing = 0, session = 0, mainWindow = 0;
    // The user folder the main window names; empty: it names none.
    QString userFolder;
    std::vector<int> defaultTypes;
    // While set, a dealing module with one session that trades EURUSD ("Euro") is there.
    bool dealingOpen = false;
    QString configFolder;
    // While set, store messages reach this bar store instead of being answered here.
    CModule* realStore = nullptr;
    std::vector<Sent> core_;
    std::vector<Sent> store_;

    static int Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
} fake;

int Fake::Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (handle == &fake.store && fake.realStore)
        return fake.realStore->ReceiveMessageWrap(nullptr, message, p1, p2);
    // The link module's own interface: history answers of its clients come back to it.
    if (handle == &fake.interface)
        return GetModule()->ReceiveMessageWrap(handle, message, p1, p2);
    if (handle == &fake.mainWindow) {
        switch (message) {
        case MWI_GET_USER_DIR:
            std::memcpy(
                reinterpret_cast<void*>(p1), fake.userFolder.utf16(), size_t(fake.userFolder.size()) * 2);
            return 0;
        case MWI_GET_STATE_CONNECT:
            *reinterpret_cast<int32_t*>(p1) = 1;
            return 0;
        case ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE:
            fake.defaultTypes.push_back(*reinterpret_cast<const int32_t*>(p1));
            return 0;
        default:
            return 0;
        }
    }
    if (handle == &fake.dealing) {
        switch (message) {
        case ZQDEALING_GET_LIST_ACCOUNT: {
            auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
            std::memset(static_cast<void*>(list->entries), 0, sizeof(zqdDealAccount));
            list->entries[0].dealingInterface = &fake.dealing;
            list->entries[0].account = &fake.session;
            list->count = 1;
            return 0;
        }
        case ZQDEALING_GET_COUNT_INSTR:
            *reinterpret_cast<int32_t*>(p2) = 1;
            return 0;
        case ZQDEALING_GET_LIST_INSTR: {
            auto* list = reinterpret_cast<zqdListInstrument*>(p2);
            std::memset(static_cast<void*>(list->list), 0, sizeof(zqdInstrum));
            std::memcpy(list->list[0].identifier, "EURUSD", 6);
            std::memcpy(list->list[0].alias, u"Euro", 8);
            list->count = 1;
            return 0;
        }
        default:
            return 0;
        }
    }
    if (handle == &fake.store) {
        int count = 0;
        switch (message) {
        case DATASTORE_OPEN_SYMBOL:
            *reinterpret_cast<CSymbol**>(p2) = reinterpret_cast<CSymbol*>(&fake.symbol);
            break;
        case DATASTORE_GET_DATA:
        case DATASTORE_GET_DATA_COUNT:
            reinterpret_cast<GET_SYMBOL_DATA_REQUEST*>(p1)->count = 0;
            break;
        case DATASTORE_INSERT_DATA_POST:
            count = reinterpret_cast<INSERT_SYMBOL_DATA_REQUEST*>(p1)->count;
            break;
        default:
            break;
        }
        fake.store_.push_back({ message, reinterpret_cast<void*>(p1), count });
        return 0;
    }
    if (CCoreXml::IsXmlMessage(message))
        return CCoreXml::ReceiveMessage(message, p1, p2);
    switch (message) {
    case CORE_GET_TYPE_FOLDER: {
        auto* record = reinterpret_cast<coreGetTypeFolder*>(p1);
        std::memcpy(record->path, fake.configFolder.utf16(), size_t(fake.configFolder.size()) * 2);
        return 0;
    }
    case CORE_GET_DPA_SYSTEM_NUMBER:
        *reinterpret_cast<int32_t*>(p2) = 4;
        return 0;
    case CORE_ADD_INTERFACE:
        reinterpret_cast<coreAddInterface*>(p1)->object = &fake.interface;
        return 0;
    case CORE_GET_INFO_INTERFACE: {
        auto* out = reinterpret_cast<coreNameInterface*>(p2);
        Common::CopyFixed(out->type, "CANDLE");
        Common::CopyFixed(out->provider, "QUORVEL");
        Common::CopyFixed(out->name, "CANDLE_QUORVEL");
        return 0;
    }
    case CORE_GET_INTERFACE_COUNT:
    case CORE_GET_INTERFACE: {
        auto* query = reinterpret_cast<coreNameInterface*>(p1);
        const bool dealing = fake.dealingOpen && std::strcmp(query->type, "DEALING") == 0;
        const bool mainWindow = std::strcmp(query->type, "MAINWINDOW") == 0;
        if (std::strcmp(query->type, "DATASTORE") != 0 && !dealing && !mainWindow)
            return 1;
        query->count = 1;
        if (message == CORE_GET_INTERFACE_COUNT && p2)
            *reinterpret_cast<int32_t*>(p2) = 1;
        if (message == CORE_GET_INTERFACE)
            query->handles[0] = dealing ? static_cast<void*>(&fake.dealing)
                : mainWindow            ? static_cast<void*>(&fake.mainWindow)
                                        : &fake.store;
        return 0;
    }
    default:
        fake.core_.push_back({ message, reinterpret_cast<void*>(p1), 0 });
        return 0;
    }
}

CLinkModule* Module()
{
    return static_cast<CLinkModule*>(GetModule());
}

int Receive(unsigned message, const void* p1 = nullptr, const void* p2 = nullptr)
{
    return Module()->ReceiveMessageWrap(
        nullptr, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

coreNameInstrument key(const char16_t* name, char kind, int minutes)
{
    coreNameInstrument k;
    std::memset(&k, 0, sizeof(k));
    for (int i = 0; name[i]; ++i)
        k.name[i] = name[i];
    Common::CopyFixed(k.type, "EURUSD");
    k.period = { kind, minutes, 0 };
    return k;
}

int countOf(const std::vector<Sent>& sent, unsigned message)
{
    return int(std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.message == message; }));
}

} // namespace

class tst_LinkSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seriesThroughTheMessageSwitch();
    void serverHistoryIsMergedAndWritten();
    void desktopKeepsADependentSeries();
    void undoAndClipboardReachTheSeries();
    void saveAsDefaultSetsTheModuleDefault_data();
    void saveAsDefaultSetsTheModuleDefault();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ScriptedServer> m_quotes;
    std::unique_ptr<ScriptedServer> m_history;
};

namespace {
// 10:00 to 12:00 on Tuesday 2013-12-17.
constexpr int64_t kFirstBar = 1387274400;

QByteArray HistoryAnswer(const QByteArray& command)
{
    if (command.startsWith("USER ") || command.startsWith("OPT\r\n") || command.startsWith("REQU\r\n"))
        return "OK\r\n";
    if (command == "LIST")
        return "OK\r\nEURUSD BM x Euro 5\r\n.\r\n";
    if (command == "INT EURUSD")
        return "OK\r\nEURUSD B H 00:00:00 01/01/2010\r\n.\r\n";
    if (command.startsWith("HIST\r\n"))
        return "OK\r\n"
               "EURUSD M H 10:00:00 17/12/2013 1.1 1.2 1.0 1.15 1\r\n"
               "EURUSD M H 11:00:00 17/12/2013 1.15 1.3 1.1 1.25 2\r\n"
               "EURUSD M H 12:00:00 17/12/2013 1.25 1.4 1.2 1.35 3\r\n"
               ".\r\n";
    return QByteArray();
}
} // namespace

void tst_LinkSeries::initTestCase()
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    fake.configFolder = m_folder.path();
    m_quotes = std::make_unique<ScriptedServer>(&HistoryAnswer);
    m_history = std::make_unique<ScriptedServer>(&HistoryAnswer);
    QFile config(m_folder.filePath("transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                       "<History><First Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1></File>")
            .arg(m_quotes->port())
            .arg(m_history->port())
            .toUtf8());
    config.close();
    QCOMPARE(Module()->InitializeWrap(&Fake::Send, &fake.core, nullptr), 0);
    // The quote client's instrument cache stays out of the program's folder.
    LinkModuleState::Instance()->SetCacheFolder(m_folder.path());
    QCOMPARE(Receive(CORE_CREATE_INTERFACE), 0);
    QCOMPARE(Receive(CORE_START_MODULE), 0);
    int32_t loading = 0;
    Receive(CORE_SYSTEM_IS_LOADING, &loading);
}

void tst_LinkSeries::cleanupTestCase()
{
    Receive(CORE_STOP_MODULE);
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}

void tst_LinkSeries::seriesThroughTheMessageSwitch()
{
    char item = 0;
    coreLimitTimeForData limits { 1, 86400, 0, 1 };
    coreCreateIndicator create;
    std::memset(&create, 0, sizeof(create));
    create.name = key(u"EURUSD", 'I', 60);
    create.item = &item;
    create.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    QCOMPARE(create.coordinateRequest, 1);
    QVERIFY(create.ownerObject);
    QVERIFY(create.callback == &CalcFunction);
    QCOMPARE(countOf(fake.store_, DATASTORE_OPEN_SYMBOL), 1);
    void* series = create.ownerObject;

    int32_t arrays = -1;
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, series, &arrays), 0);
    QCOMPARE(arrays, 1);
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, &item, &arrays), 0);
    QCOMPARE(arrays, 0);
    QCOMPARE(Receive(CORE_CLEAR_DATA, &item), 1);
    int32_t shows[2] = { 7, 7 };
    QCOMPARE(Receive(CORE_GET_LIST_TYPE_SHOW, series, shows), 0);
    QCOMPARE(shows[0], 0);
    QCOMPARE(shows[1], 0);

    // A live quote: the candle is updated, then the item is calculated and its subscribers told.
    fake.core_.clear();
    zqtrUpdateQuote quote;
    std::memset(&quote, 0, sizeof(quote));
    quote.candle = { 1700006400, 1.1, 1.2, 1.0, 1.15, 3 };
    quote.key = key(u"EURUSD", 'I', 60);
    QCOMPARE(Receive(ZQTR_CHANGE_QUOTE, series, &quote), 0);
    QCOMPARE(int(fake.core_.size()), 2);
    QCOMPARE(fake.core_[0].message, CORE_CALCULATE_DPA);
    QCOMPARE(fake.core_[0].p1, static_cast<void*>(&item));
    QCOMPARE(fake.core_[1].message, CORE_UPDATE_DPA);
    coreCalcDpa last = {};
    QCOMPARE(Receive(ZQTR_GET_LAST_CANDLE, series, &last), 0);
    QCOMPARE(last.close, 1.15);
    quote.key = key(u"GBPUSD", 'I', 60);
    fake.core_.clear();
    QCOMPARE(Receive(ZQTR_CHANGE_QUOTE, series, &quote), 0);
    QVERIFY(fake.core_.empty());

    // History for an instrument no series shows still reaches the store.
    std::vector<coreCalcDpa> bars = { { 86400, 1, 2, 0.5, 1.5, 1 }, { 172800, 1, 2, 0.5, 1.5, 1 } };
    zqtrAnswerDataRequest answer;
    std::memset(&answer, 0, sizeof(answer));
    answer.key = key(u"USDJPY", 'D', 0);
    answer.word = 1;
    answer.points = bars.data();
    answer.count = 2;
    fake.store_.clear();
    QCOMPARE(Receive(ZQTR_ADD_HIST_DATA, &item, &answer), 0);
    QCOMPARE(countOf(fake.store_, DATASTORE_OPEN_SYMBOL), 1);
    QCOMPARE(fake.store_.back().message, DATASTORE_CLOSE_SYMBOL);
    QCOMPARE(fake.store_[fake.store_.size() - 2].count, 2);

    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, series), 0);
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, series, &arrays), 0);
    QCOMPARE(arrays, 0);
    QCOMPARE(Receive(ZQTR_GET_LAST_CANDLE, series, &last), 1);
}

void tst_LinkSeries::serverHistoryIsMergedAndWritten()
{
    CBarStoreModule store;
    QCOMPARE(store.InitializeWrap(&Fake::Send, &fake.core, nullptr), 0);
    QCOMPARE(store.ReceiveMessageWrap(nullptr, CORE_CREATE_INTERFACE, 0, 0), 0);
    fake.realStore = &store;
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    fake.dealingOpen = true;
    int32_t loading = 0;
    Receive(CORE_SYSTEM_IS_LOADING, &loading);
    Receive(CORE_SWITCH_CONNECTION, reinterpret_cast<const void*>(1));
    auto pump = [this] {
        m_quotes->step();
        m_history->step();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(300);
    };
    // The quote server's list gives the precision of the series.
    coreNameInstrument eurusd = key(u"EURUSD", 'I', 60);
    Common::CopyFixed(eurusd.type, "M");
    QElapsedTimer timer;
    timer.start();
    auto precision = [&] {
        int digits = 0;
        return Module()->getTransportObject()->GetPrecis(&eurusd, &digits) == 0 ? digits : -1;
    };
    while (precision() != 5 && timer.elapsed() < 20000)
        pump();

    char item = 0;
    coreLimitTimeForData limits { 1, kFirstBar, 0, 1 };
    coreCreateIndicator create;
    std::memset(&create, 0, sizeof(create));
    create.name = eurusd;
    create.item = &item;
    create.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    void* series = create.ownerObject;
    QVERIFY(series);
    QCOMPARE(QString::fromUtf16(create.name.alias), QStringLiteral("Euro"));
    Common::DataArray::CCandleRTArray* bars = static_cast<CBaseIndicator*>(series)->baseArray();
    QCOMPARE(bars->getDataPointArray()->precision, 5);
    coreDataRequest request
        = LinkSeries::makeHistoryRequest(create.name, { kFirstBar, kFirstBar + 10800, 0, 1 });
    QCOMPARE(Receive(CORE_UPDATE_DPA_HISTORY, series, &request), 0);

    // The answer is merged into the series and the item told.
    fake.core_.clear();
    timer.restart();
    while (countOf(fake.core_, CORE_UPDATE_DPA) == 0 && timer.elapsed() < 20000)
        pump();
    QCOMPARE(m_history->transcript.mid(6),
        QStringList({ "HIST", "EURUSD M H 10:00:00 17/12/2013 13:00:00 17/12/2013", "." }));
    QCOMPARE(countOf(fake.core_, CORE_UPDATE_DPA), 1);
    bars->synchronize();
    QCOMPARE(bars->getCount(), 3);
    coreCalcDpa last;
    std::memcpy(&last, bars->getDataForIndex(2), sizeof(last));
    QCOMPARE(last.time, kFirstBar + 7200);
    QCOMPARE(last.close, 1.35);

    // Stopping the store serves its queued writes before the file is read.
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, series), 0);
    Receive(CORE_SWITCH_CONNECTION, nullptr);
    QCOMPARE(store.ReceiveMessageWrap(nullptr, CORE_STOP_MODULE, 0, 0), 0);
    fake.realStore = nullptr;
    fake.dealingOpen = false;

    QDirIterator files(m_folder.path(), { "EURUSD_I60_*.cjd" }, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(files.hasNext());
    QProcess python;
    python.start(
        "python3", { QStringLiteral(ZQ_SOURCE_DIR "/modules/datastore/tests/readbars.py"), files.next() });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput())
                                  .split('\n', Qt::SkipEmptyParts)
                                  .filter(QRegularExpression("^point"));
    const std::vector<coreCalcDpa> served = { { kFirstBar, 1.1, 1.2, 1.0, 1.15, 1 },
        { kFirstBar + 3600, 1.15, 1.3, 1.1, 1.25, 2 }, { kFirstBar + 7200, 1.25, 1.4, 1.2, 1.35, 3 } };
    QStringList expected;
    for (const coreCalcDpa& b : served) {
        QStringList fields { "point", QString::number(b.time) };
        for (double v : { b.open, b.high, b.low, b.close, b.volume })
            fields << QString::number(v, 'g', 17);
        expected << fields.join(' ');
    }
    QCOMPARE(lines, expected);
}

namespace {

void* startSerializer(const QString& path)
{
    coreSzCreate record {};
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * 2);
    Fake::Send(&fake.core, CORE_SZ_START, ZQ_WPARAM(&record), 0);
    return record.serializer;
}

void stopSerializer(void* serializer)
{
    Fake::Send(&fake.core, CORE_SZ_STOP, ZQ_WPARAM(serializer), 0);
}

void* rootNode(void* serializer, const char* name)
{
    CXMLWorkData root(&fake.core, serializer, name, &Fake::Send);
    return root.GetNode();
}

namePeriod workingPeriod(void* series)
{
    namePeriod period {};
    static_cast<CBaseIndicator*>(series)->GetWorkTimePeriod(&period);
    return period;
}

} // namespace

void tst_LinkSeries::desktopKeepsADependentSeries()
{
    char headItem = 0, item = 0, freshItem = 0;
    coreLimitTimeForData limits { 1, 86400, 0, 0 };
    coreCreateIndicator head;
    std::memset(&head, 0, sizeof(head));
    head.name = key(u"EURUSD", 'I', 1);
    head.item = &headItem;
    head.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &head), 0);
    zqDataPointArray* arrays[1]
        = { static_cast<CBaseIndicator*>(head.ownerObject)->baseArray()->getDataPointArray() };
    coreListCreateData base { 1, arrays };

    // Saved start parameters of a new item: a 30-minute working period.
    const QString startPath = m_folder.filePath("start.xml");
    void* sz = startSerializer(startPath);
    {
        CXMLWorkData root(&fake.core, sz, "Start", &Fake::Send);
        std::unique_ptr<CXMLWorkData> node(root.createNode("DepDpaCandle", 0));
        node->writeInteger("LIMIT_STATE", 1);
        node->writeInt64("LIMIT_TIME_START", 1387274400);
        node->writeInteger("IntrevalName", int('I'));
        node->writeInteger("IntrevalLen", 30);
        node->writeInteger("IntrevalStart", 0);
        node->writeInteger("EnabledQuantityCandle", 400);
        node->writeParameters();
        root.writeParameters();
    }
    coreCreateIndicator create;
    std::memset(&create, 0, sizeof(create));
    create.name = key(u"EURUSD", 'I', 1);
    create.item = &item;
    create.limits = &limits;
    create.inputs = &base;
    create.node = { sz, rootNode(sz, "Start"), 0 };
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    stopSerializer(sz);
    QCOMPARE(create.coordinateRequest, 2);
    QCOMPARE(create.name.period.lenPeriod, 30);
    auto* dependent = static_cast<CDependetIndicator*>(create.ownerObject);
    QCOMPARE(dependent->enabledQuantity(), 400);
    QCOMPARE(int64_t(dependent->limits().start), int64_t(1387274400));

    // The desktop keeps it; a fresh series of the same key takes it back once.
    const QString deskPath = m_folder.filePath("desk.xml");
    sz = startSerializer(deskPath);
    coreSzNode desk { sz, rootNode(sz, "Desk"), 0 };
    QCOMPARE(Receive(CORE_SAVE_REQUEST, dependent, &desk), 0);
    stopSerializer(sz);

    coreCreateIndicator fresh = create;
    fresh.name = key(u"EURUSD", 'I', 1);
    fresh.item = &freshItem;
    fresh.node = {};
    fresh.ownerObject = nullptr;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &fresh), 0);
    auto* loaded = static_cast<CDependetIndicator*>(fresh.ownerObject);
    QCOMPARE(workingPeriod(loaded).lenPeriod, 1);
    sz = startSerializer(deskPath);
    desk = { sz, rootNode(sz, "Desk"), 0 };
    QCOMPARE(Receive(CORE_LOAD_REQUEST, loaded, &desk), 0);
    QCOMPARE(workingPeriod(loaded).lenPeriod, 30);
    QCOMPARE(loaded->enabledQuantity(), 400);
    QCOMPARE(int(loaded->limits().state), 1);
    QCOMPARE(int64_t(loaded->limits().start), int64_t(1387274400));
    coreNameInstrument name;
    loaded->getName(name);
    QCOMPARE(QString::fromUtf16(name.name), QString("EURUSD"));

    // A second load of the same series changes nothing.
    loaded->ChangeEnableLenCount(10);
    QCOMPARE(Receive(CORE_LOAD_REQUEST, loaded, &desk), 0);
    QCOMPARE(loaded->enabledQuantity(), 10);
    stopSerializer(sz);

    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, loaded), 0);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, dependent), 0);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, head.ownerObject), 0);
}

namespace {

// A head series of one-minute EURUSD and a dependent series over it, made through the switch.
struct SeriesPair
{
    SeriesPair(char* headItem, char* item)
    {
        coreCreateIndicator create;
        std::memset(&create, 0, sizeof(create));
        create.name = key(u"EURUSD", 'I', 1);
        create.item = headItem;
        create.limits = &limits;
        if (Receive(CORE_CREATE_INDICATOR_OBJECT, &create) == 0)
            head = create.ownerObject;
        arrays[0] = static_cast<CBaseIndicator*>(head)->baseArray()->getDataPointArray();
        create.item = item;
        create.inputs = &base;
        create.ownerObject = nullptr;
        if (Receive(CORE_CREATE_INDICATOR_OBJECT, &create) == 0)
            dependent = static_cast<CDependetIndicator*>(create.ownerObject);
    }
    ~SeriesPair()
    {
        Receive(CORE_DELETE_INDICATOR_OBJECT, dependent);
        Receive(CORE_DELETE_INDICATOR_OBJECT, head);
    }
    coreLimitTimeForData limits { 1, 86400, 0, 0 };
    zqDataPointArray* arrays[1] = { nullptr };
    coreListCreateData base { 1, arrays };
    void* head = nullptr;
    CDependetIndicator* dependent = nullptr;
};

QString memoText(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

} // namespace

void tst_LinkSeries::undoAndClipboardReachTheSeries()
{
    char headItem = 0, item = 0, freshItem = 0, stranger = 0, record = 0;
    SeriesPair pair(&headItem, &item);
    QVERIFY(pair.dependent);
    pair.dependent->ChangeEnableLenCount(321);
    QCOMPARE(pair.dependent->ChangeNameTimeFrameForOwner(namePeriod { 'I', 15, 0 }), 1);

    // An undo record of an item that is not ours is closed at once.
    QCOMPARE(Receive(CORE_UNDO_START), 1);
    fake.core_.clear();
    coreUndoStart foreign { &record, nullptr, &fake.interface, &stranger, 0, nullptr };
    QCOMPARE(Receive(CORE_UNDO_START, &foreign), 1);
    QCOMPARE(countOf(fake.core_, CORE_UNDO_STOP), 1);
    QCOMPARE(fake.core_.back().p1, static_cast<void*>(&record));

    // Clipboard copy: the start parameters go into the given element.
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT), 1);
    coreCopyObject empty {};
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &empty), 1);
    const QString clipPath = m_folder.filePath("clip.xml");
    void* sz = startSerializer(clipPath);
    coreCopyObject notOurs { &stranger, { sz, rootNode(sz, "Clip"), 0 } };
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &notOurs), 0);
    coreCopyObject copy { pair.dependent, { sz, rootNode(sz, "Clip"), 0 } };
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &copy), 0);
    stopSerializer(sz);
    QFile clip(clipPath);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    const QByteArray clipText = clip.readAll();
    QVERIFY(clipText.contains("<DepDpaCandle"));
    QVERIFY(clipText.contains("EnabledQuantityCandle=\"321\""));

    // Undo copy into a memo, paste into a fresh series of the same key.
    QCOMPARE(Receive(CORE_UNDO_COPY), 1);
    QCOMPARE(Receive(CORE_UNDO_PASTE), 1);
    r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
    CCoreXml::startSZMemo(&memo);
    coreUndoAtom out { &fake.interface, &item, memo.serializer };
    QCOMPARE(Receive(CORE_UNDO_COPY, &out), 0);
    CCoreXml::getSZMemo(&memo);
    QByteArray bytes(memo.size, 0);
    memo.bytes = reinterpret_cast<unsigned char*>(bytes.data());
    CCoreXml::stopSZMemo(&memo);
    QVERIFY(memoText(bytes).contains("<UndoCandle>"));
    QVERIFY(memoText(bytes).contains("EnabledQuantityCandle=\"321\""));

    SeriesPair fresh(&headItem, &freshItem);
    QVERIFY(fresh.dependent);
    QCOMPARE(workingPeriod(fresh.dependent).lenPeriod, 1);
    r2::coreSzCreateMemo back { int(bytes.size()), reinterpret_cast<unsigned char*>(bytes.data()), nullptr };
    CCoreXml::startSZMemo(&back);
    coreUndoAtom in { &fake.interface, &freshItem, back.serializer };
    QCOMPARE(Receive(CORE_UNDO_PASTE, &in), 0);
    r2::coreSzCreateMemo close { 0, nullptr, back.serializer };
    CCoreXml::stopSZMemo(&close);
    QCOMPARE(fresh.dependent->enabledQuantity(), 321);
    QCOMPARE(workingPeriod(fresh.dependent).lenPeriod, 15);
    coreUndoAtom nobody { &fake.interface, &stranger, nullptr };
    QCOMPARE(Receive(CORE_UNDO_PASTE, &nobody), 0);
}

void tst_LinkSeries::saveAsDefaultSetsTheModuleDefault_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("readType");
    QTest::newRow("candles") << 6 << 0 << 6;
    QTest::newRow("type 11") << 11 << 0 << 11;
    // A stored type outside 1 to 7 and 11 is not taken and not announced.
    QTest::newRow("stored 9") << 6 << 9 << 2;
}

void tst_LinkSeries::saveAsDefaultSetsTheModuleDefault()
{
    QFETCH(int, viewType);
    QFETCH(int, storedType);
    QFETCH(int, readType);
    fake.userFolder = m_folder.filePath("user");
    QVERIFY(QDir().mkpath(fake.userFolder + "/etc"));
    const QString path = fake.userFolder + "/etc/trnpModule.qvd";
    QFile::remove(path);
    fake.defaultTypes.clear();
    {
        char headItem = 0, item = 0;
        SeriesPair pair(&headItem, &item);
        QVERIFY(pair.dependent);
        QCOMPARE(Receive(CORE_CHANGE_VIEW_TYPE, pair.dependent, &viewType), 0);
        pair.dependent->saveStartParam();
    }
    QCOMPARE(fake.defaultTypes, std::vector<int>({ viewType }));
    int32_t current = 0;
    QCOMPARE(Receive(ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE, &current), 0);
    QCOMPARE(current, viewType);

    if (storedType) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        file.close();
        QString text = QString::fromUtf8(raw);
        QVERIFY(text.contains("TypeShowDataPoint"));
        text.replace(QRegularExpression("TypeShowDataPoint=\"\\d+\""),
            QStringLiteral("TypeShowDataPoint=\"%1\"").arg(storedType));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
    }
    Module()->SetDefaultCandleShowType(2);
    fake.defaultTypes.clear();
    Module()->ReadDefaultCandleShowType();
    QCOMPARE(Module()->defaultCandleShowType(), readType);
    QCOMPARE(fake.defaultTypes.size(), size_t(storedType ? 0 : 1));
    Module()->SetDefaultCandleShowType(1);
    fake.userFolder.clear();
}

QTEST_GUILESS_MAIN(tst_LinkSeries)
#include "tst_linkseries.moc"
