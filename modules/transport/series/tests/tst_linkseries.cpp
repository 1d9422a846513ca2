// The link module object in this process with its price series: the core's owner messages, a
// live quote that updates the candle and notifies the item, and history nobody shows any more,
// over a fake core and a fake bar store.

#include "core/api/coremessages.h"
#include "core/api/dataitemmessages.h"
#include "core/api/folderrecords.h"
#include "modules/datastore/api/datastoremessages.h"
#include "modules/transport/api/transportmessages.h"
#include "modules/transport/api/transportrecords.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/series/clistindicator.h"

#include <QTemporaryDir>
#include <QtTest>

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
    char core = 0, store = 0, symbol = 0, interface = 0;
    QString configFolder;
    std::vector<Sent> core_;
    std::vector<Sent> store_;

    static int Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
} fake;

int Fake::Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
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
    switch (message) {
    case CORE_GET_TYPE_FOLDER: {
        auto* record = reinterpret_cast<coreGetTypeFolder*>(p1);
        std::memcpy(record->path, fake.configFolder.utf16(), size_t(fake.configFolder.size()) * 2);
        return 0;
    }
    case CORE_ADD_INTERFACE:
        reinterpret_cast<coreAddInterface*>(p1)->object = &fake.interface;
        return 0;
    case CORE_GET_INTERFACE_COUNT:
    case CORE_GET_INTERFACE: {
        auto* query = reinterpret_cast<coreNameInterface*>(p1);
        if (std::strcmp(query->type, "DATASTORE") != 0)
            return 1;
        query->count = 1;
        if (message == CORE_GET_INTERFACE)
            query->handles[0] = &fake.store;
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
    ZqText::CopyFixed(k.type, "EURUSD");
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

private:
    QTemporaryDir m_folder;
};

void tst_LinkSeries::initTestCase()
{
    fake.configFolder = m_folder.path();
    QCOMPARE(Module()->InitializeWrap(&Fake::Send, &fake.core, nullptr), 0);
    QCOMPARE(Receive(CORE_CREATE_INTERFACE), 0);
    QCOMPARE(Receive(CORE_START_MODULE), 0);
    int32_t loading = 0;
    Receive(CORE_SYSTEM_IS_LOADING, &loading);
}

void tst_LinkSeries::cleanupTestCase()
{
    Receive(CORE_STOP_MODULE);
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
    QCOMPARE(create.kind, 1);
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

QTEST_GUILESS_MAIN(tst_LinkSeries)
#include "tst_linkseries.moc"
