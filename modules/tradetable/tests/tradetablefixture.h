/*
 * Drives the module through its exported entry points and plays the core and the dealing desk
 * around it. The constructor installs the message handlers, so calls the module makes while
 * start() runs already find them. Tests then push input in with addInstrument, quote, login and
 * notify, and read what came back from the public fields. The handlers read those fields at the
 * time of each message, so a changed answer takes effect with the next one.
 */
#pragma once

// The trade table module on the kit's fake core: a dealing interface whose accounts, default lot
// and request answers the test sets, the core's instruments manager as the observer the module's
// storage subscribes, quotes through 4022, and "DealingEvent" emitted through the fake core.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/instrumentsmanagerrecords.h"
#include "api/languagemessages.h"
#include "api/moduleinfo.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/tradetable/cards/list.h"
#include "modules/tradetable/module/positionsmodule.h"
#include "modules/tradetable/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"
#include "testsupport/fakecore.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

// The fixture calls these three exports directly, so the signatures must stay equal to the
// module's own.
ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// Packs a pointer into a message parameter. Nothing is copied or owned, so the pointee must live
// until the call returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// One instrument of the manager's list, as the core hands it to observers.
class ListedInstrument : public Common::InstrumentInfo
{
public:
    ListedInstrument(int id, const zqdInstrum& record, const QString& identifier)
        : m_id(id)
        , m_record(record)
    {
        std::memset(&m_name, 0, sizeof m_name);
        // At most 254 units of two bytes each are copied, so EURUSD takes 12 bytes. The zero fill
        // above ends the string, which removeInstrument reads back without a length.
        std::memcpy(m_name.name, identifier.utf16(), size_t(std::min<qsizetype>(identifier.size(), 254)) * 2);
    }
    int GetInstrumentId() const override { return m_id; }
    zqdInstrum GetDealingInfo() const override { return m_record; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }

private:
    int m_id;
    zqdInstrum m_record;
    coreNameInstrument m_name;
};

// Writes no terminator and checks no size: the caller must pass a zeroed field that is longer than
// the text.
inline void PutUnits(char16_t* field, const QString& text)
{
    std::memcpy(field, text.utf16(), size_t(text.size()) * sizeof(char16_t));
}

// A dealing record: identifier, names, precision and lots.
inline zqdInstrum DealingRecord(const QString& left, const QString& right, const QString& alias,
    int precision, qint64 minLot = 1000, qint64 maxLotDeal = 100000, qint64 stepLot = 1000)
{
    zqdInstrum r;
    std::memset(&r, 0, sizeof r);
    // The identifier is the two names joined and cut to 7 Latin-1 bytes: EUR and USD give EURUSD,
    // while two empty names leave it empty. The zeroed record supplies the terminator.
    const QByteArray id = (left + right).toLatin1().left(7);
    std::memcpy(r.identifier, id.constData(), size_t(id.size()));
    r.precision = uint8_t(precision);
    PutUnits(
        reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, firstName)), left);
    PutUnits(
        reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, secondName)), right);
    PutUnits(reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, alias)), alias);
    r.minLot = minLot;
    // The overall maximum is ten times the maximum of one deal, so the default 100000 gives
    // 1000000.
    r.maxLot = maxLotDeal * 10;
    r.maxLotDeal = maxLotDeal;
    r.stepLot = stepLot;
    return r;
}

// Answers the texts the module registered with 3019, by zone and key.
class RegisteredTexts : public QTranslator
{
public:
    std::map<std::pair<QByteArray, QByteArray>, QString> texts;
    bool isEmpty() const override { return texts.empty(); }
    // A null string for an unknown pair lets Qt go on to the next translator and finally to the
    // source text.
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        auto it = texts.find({ QByteArray(context), QByteArray(key) });
        return it == texts.end() ? QString() : it->second;
    }
};

class TradeTableFixture
{
public:
    // One request as the module sent it. The block is a byte copy, so it can be compared after the
    // module's own request object is gone.
    struct Request
    {
        int32_t type = -1;
        void* session = nullptr;
        QByteArray block;
    };

    // A QCoreApplication must exist by now, because the translator is installed at the end. The
    // handlers capture this, so the fixture has to stay at one address while the core can call
    // them.
    TradeTableFixture()
    {
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_priceSource = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        m_core.answer(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            // The observer belongs to the module. Only its address is kept, until the unsubscribe
            // message clears it.
            m_observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
            return 0;
        });
        m_core.answer(CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM, ZQ_LPARAM) {
            m_observer = nullptr;
            return 0;
        });
        m_core.answer(CORE_INSERT_TRANSLATE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* pair = reinterpret_cast<const coreInsertTranslate*>(p1);
            // The list logs registrations in order, repeats included, whereas the map below keeps
            // just the last text for a pair.
            insertions.push_back({ QByteArray(pair->zone), QByteArray(pair->key) });
            m_texts.texts[insertions.back()] = QString::fromUtf8(pair->text);
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_GET_COUNT_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* counts = reinterpret_cast<zqdCountAccount*>(p1);
            counts->accounts = int32_t(startAccounts.size());
            counts->windows = int32_t(startAccounts.size());
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_GET_LIST_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
            // The count is the capacity on the way in and the number of filled entries on the way
            // out. With three accounts and room for two, two are copied and 2 is returned.
            const int32_t capacity = list->count;
            const int n = std::min<int>(capacity, int(startAccounts.size()));
            for (int i = 0; i < n; ++i)
                list->entries[i] = startAccounts[size_t(i)];
            list->count = n;
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_GET_DEFAULT_LOT_INFO, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            // Counted before the refusal test, so refused questions show up as well.
            ++defaultLotAsked;
            if (defaultLotAnswer != 0 || !p2)
                return 1;
            std::memcpy(reinterpret_cast<void*>(p2), &defaultLot, sizeof defaultLot);
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_REQUEST, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* request = reinterpret_cast<const CommonDealingRequest*>(p1);
            Request r;
            r.type = request->type;
            r.session = request->account;
            // The request type is the index into this table, so its order must follow the values 0
            // to 2 of the types. A wrong order would copy the wrong number of bytes.
            const int sizes[] = { int(sizeof(DealingMakeDealData)), int(sizeof(DealingPriceRequestData)),
                int(sizeof(DealingMakeDealByPriceData)) };
            // A request with no data or with another type is still recorded, but with an empty
            // block.
            if (request->data && r.type >= 0 && r.type <= 2)
                r.block = QByteArray(static_cast<const char*>(request->data), sizes[r.type]);
            requests.push_back(r);
            return requestAnswer;
        });
        QCoreApplication::installTranslator(&m_texts);
    }
    // The translator is taken out while m_texts still exists, as members are destroyed after this
    // body.
    ~TradeTableFixture() { QCoreApplication::removeTranslator(&m_texts); }

    // Initialize, 3007 and 3004, as the core runs them.
    bool start()
    {
        // The chain stops at the first step that does not return 0, so a later message is not sent
        // to a module that failed to initialize.
        return ::Initialize(m_core.send(), m_core.handle(), &m_moduleHandle) == 0
            && ::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0) == 0
            && ::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0) == 0;
    }

    static PositionsModule* module() { return PositionsModule::Instance(); }
    // Addresses the module's interface object, while start() and quote() pass a null object.
    static int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::ReceiveMessage(module()->GetModuleInterface(), message, p1, p2);
    }
    ZqTest::FakeCore& core() { return m_core; }
    void* dealing() const { return m_dealing; }
    void* priceSource() const { return m_priceSource; }

    // Appends instruments to the manager's list, as the core tells its observers.
    void addInstrument(const zqdInstrum& record, const QString& identifier)
    {
        // The id is one more than the size before the append, and the position below is the size
        // after it minus one. The first instrument thus gets id 1 and position 0.
        m_listed.push_back(std::make_unique<ListedInstrument>(int(m_listed.size()) + 1, record, identifier));
        Common::InstrumentPositions positions { { int(m_listed.size()) - 1, m_listed.back().get() } };
        // With no observer the instrument is just stored. Subscribing later does not replay it, so
        // start the module before adding.
        if (m_observer)
            m_observer->OnAppendInstruments(positions);
    }
    void removeInstrument(const QString& identifier)
    {
        for (auto it = m_listed.begin(); it != m_listed.end(); ++it) {
            if (QString::fromUtf16((*it)->GetInstrumentName().name) == identifier) {
                // The observer is told before the erase, because the position holds a raw pointer
                // that the erase makes invalid.
                Common::InstrumentPositions positions { { 0, it->get() } };
                if (m_observer)
                    m_observer->OnRemoveInstruments(positions);
                m_listed.erase(it);
                // Leaving at once matters, since the erase has invalidated the iterator. An
                // identifier that is not listed falls through the loop without effect.
                return;
            }
        }
    }
    // Null when the module has no such storage provider; otherwise the result of the storage's
    // lookup.
    static std::shared_ptr<Common::CommonInstrument> instrument(const QString& identifier)
    {
        auto storage = module()->GetProvider<Common::InstrumentsStorage>();
        return storage ? storage->GetInstrumentByIdentifier(identifier) : nullptr;
    }
    // A live quote through 4022.
    static int quote(const QString& identifier, double close)
    {
        zqtrUpdateQuote q;
        std::memset(&q, 0, sizeof q);
        q.candle.close = close;
        // All four candle prices are equal, so the test controls a single number per quote.
        q.candle.open = q.candle.high = q.candle.low = close;
        // The temporary shared pointer lives until the whole call has returned, which keeps the
        // raw pointer valid for the module.
        return ::ReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, P(instrument(identifier).get()), P(&q));
    }

    // An account record of a session with a quote mode.
    zqdDealAccount account(void* session, int32_t quoteMode = 1) const
    {
        zqdDealAccount a;
        std::memset(static_cast<void*>(&a), 0, sizeof a);
        a.dealingInterface = m_dealing;
        a.account = session;
        // Four bytes without a terminator are enough, because the record was zeroed.
        std::memcpy(a.name, "demo", 4);
        a.value = quoteMode;
        return a;
    }

    // "DealingEvent" as the dealing desk raises it.
    static void raiseEvent(int code, void* data, int length)
    {
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QStringLiteral(ZQ_DEALING_EVENT_NAME));
        core.CoreEmitEvent(event, code, ZQ_DEALING_EVENT_NAME, data, length);
    }
    void login(void* session, int32_t quoteMode = 1)
    {
        zqdDealAccount a = account(session, quoteMode);
        raiseEvent(ZqDealingAddAccount, &a, int(sizeof a));
    }
    void logout(void* session)
    {
        zqdDealAccount a = account(session);
        raiseEvent(ZqDealingDelAccount, &a, int(sizeof a));
    }
    static void notify(DealingRequestTypes kind, void* session, const void* block = nullptr)
    {
        // The cast is needed because the notice carries a plain void pointer; a kind without data
        // passes null.
        CommonDealingRequest notice { int32_t(kind), session, const_cast<void*>(block) };
        raiseEvent(ZQDEALING_EVENT_NOTIFY, &notice, int(sizeof notice));
    }
    // Every listed account leaves.
    void logoutAll()
    {
        // The front is read anew in each pass, because the module is expected to drop the account
        // on the event. An account that stayed listed would keep this loop running.
        while (!module()->Accounts().empty())
            logout(module()->Accounts().front()->GetHandle());
    }

    // 5003 into the host; the table, or null.
    static components::Table* create(QWidget* host)
    {
        // The module writes the new table into request.component, which is read only after a
        // result of 0.
        zqwcCreateComponent request { host, nullptr, nullptr, 0 };
        if (send(ZQ_WINDOW_COMPONENT_CREATE, P(&request), 0) != 0)
            return nullptr;
        return static_cast<components::Table*>(request.component);
    }
    static int drop(components::Table* table) { return send(ZQ_WINDOW_COMPONENT_DELETE, P(table), 0); }

    std::vector<zqdDealAccount> startAccounts;
    zqdDefaultLotInfo defaultLot { 0, 0 };
    // Any value but 0 makes the desk refuse, so by default a table gets no default lot from it.
    int defaultLotAnswer = 1;
    int defaultLotAsked = 0;
    // Returned to the module for each request it sends; the request is recorded whatever this
    // value is.
    int requestAnswer = 0;
    std::vector<Request> requests;
    std::vector<std::pair<QByteArray, QByteArray>> insertions;

private:
    // Declared first and so destroyed last, after the members its handlers refer to.
    ZqTest::FakeCore m_core;
    void* m_priceSource = nullptr;
    void* m_dealing = nullptr;
    // Only the address is used, as the module handle passed to Initialize.
    char m_moduleHandle = 0;
    Common::InstrumentsManagerObserver* m_observer = nullptr;
    // Held by pointer so that an instrument's address stays the same when the vector grows;
    // observers were given that address.
    std::vector<std::unique_ptr<ListedInstrument>> m_listed;
    RegisteredTexts m_texts;
};
