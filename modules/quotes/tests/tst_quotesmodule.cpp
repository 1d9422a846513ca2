/*
 * Drives the quotes table module through its exported entry points and checks both its answers and
 * the messages it sends to a fake core. Setup gives that core its peers and prepared answers, then
 * initialises the module. All tests share this one module and depend on their order: interface
 * creation comes first, then the start, which fills the accounts and the storage that later tests
 * use. Messages go out through Send, or through Event when they are wrapped in an event record,
 * and the recorded traffic is read back from the fake core.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingpositionrecords.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/instrumentsmanagerrecords.h"
#include "api/languagemessages.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/property.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/quotes/context/accountitem.h"
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/module/cquotesmodule.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/tests/quotesexports.h"
#include "modules/quotes/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"
#include "testsupport/fakecore.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <cstring>

namespace {
// Messages carry pointers as integers. The object pointed to must stay alive until the call
// returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast is unchecked, so it relies on GetModule handing out this very type.
CQuotesModule* Module()
{
    return static_cast<CQuotesModule*>(GetModule());
}

// Calls the entry point with a null object, while the receiver set on the fake core passes on the
// object it is given.
int Send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
{
    return ::ReceiveMessage(nullptr, message, p1, p2);
}

// An instrument of the core's instruments manager, as the storage is shown it.
class ListedInstrument : public Common::InstrumentInfo
{
public:
    ListedInstrument(int id, const char* identifier)
        : m_id(id)
    {
        // Cleared first, so every field not set below reads as zero.
        std::memset(static_cast<void*>(&m_record), 0, sizeof m_record);
        std::strncpy(m_record.identifier, identifier, sizeof m_record.identifier);
        m_record.precision = 5;
        std::memset(static_cast<void*>(&m_name), 0, sizeof m_name);
        // Widens one byte to one UTF-16 unit, which is right for ASCII identifiers only. "EURUSD"
        // gives six units, and the cleared rest of the array ends the name.
        for (size_t i = 0; identifier[i] && i < 254; ++i)
            m_name.name[i] = char16_t(identifier[i]);
    }
    int GetInstrumentId() const override { return m_id; }
    zqdInstrum GetDealingInfo() const override { return m_record; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }

private:
    int m_id;
    zqdInstrum m_record;
    coreNameInstrument m_name;
};
} // namespace

// The quotes table module object on the kit's fake core: its descriptor, registration, start,
// message switch, accounts and the highlight event.
class tst_QuotesModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Messages that the fake core delivers reach the module by this route. The highlight test
        // needs it when the module's own event comes back.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        // These records are passed by address. Telling the core their size lets it keep the
        // contents, so the tests can read them after the call has ended.
        m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
        m_core.copyRecord(CORE_ADD_INTERFACE, sizeof(coreAddInterface));
        m_core.copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
        m_core.copyRecord(ZQDEALING_IS_POSITION_EXISTS, sizeof(zqdIsPositionExists));
        // The instruments manager shows the storage two instruments, out of identifier order.
        m_core.answer(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
            // The call is made during the subscription itself, so the storage has its instruments
            // before the subscribe message is answered. The addresses are those of members, which
            // stay valid for the whole run.
            observer->OnAppendInstruments({ { 0, &m_usdjpy }, { 1, &m_eurusd } });
            return 0;
        });
        // Two dealing interfaces: one without windows, one with an account and a record
        // without a session.
        m_idle = m_core.addPeer("DEALING", "QUORVEL", "Idle");
        // Added after the idle interface; the start test expects the two in this order.
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // With an account count of zero the module does not ask this interface for a list, as the
        // start test checks.
        m_core.answer(m_idle, ZQDEALING_GET_COUNT_ACCOUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<zqdCountAccount*>(p1) = { 1, 0 };
            return 0;
        });
        // Announces the two entries that the list answer below fills in.
        m_core.answer(m_dealing, ZQDEALING_GET_COUNT_ACCOUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<zqdCountAccount*>(p1) = { 2, 2 };
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_GET_LIST_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
            // An entry with a null session does not become an account, so the two entries leave
            // one in the module.
            list->entries[0] = Account(nullptr);
            list->entries[1] = Account(&m_session);
            list->count = 2;
            return 0;
        });
        // The answer is written through the second parameter, and the return value only says that
        // the query was handled.
        m_core.answer(m_dealing, ZQDEALING_IS_POSITION_EXISTS, [](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = true;
            return 0;
        });
        // The price link, which tells the subscribed module of each new list.
        m_link = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        m_core.copyRecord(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, sizeof(CORE_OBJECT_SYSTEM));
        m_core.copyRecord(ZQTR_DEL_SUBSCRIBE_LIST_INSTRUMENT, sizeof(CORE_OBJECT_SYSTEM));
        // Comes last, so that all peers and answers are in place before the module makes its first
        // call.
        QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    }

    void descriptorIsByteExact()
    {
        MODULE_INFO info;
        // The non-zero filling proves that the module writes the terminators itself: without them
        // the text comparisons below would run on into the filling.
        std::memset(static_cast<void*>(&info), 0x5a, sizeof info);
        QCOMPARE(::GetModuleInfo(&info), 0);
        const QByteArray bytes(reinterpret_cast<const char*>(&info), sizeof info);
        // Building from a plain char pointer stops at the first zero byte, so only the text is
        // compared. The second text starts 255 bytes into the record.
        QCOMPARE(QByteArray(bytes.constData()), QByteArray("Ovmar.Tables module"));
        QCOMPARE(QByteArray(bytes.constData() + 255), QByteArray("Table module"));
        QCOMPARE(info.minorVersion, 2);
        QCOMPARE(info.middleVersion, 4);
        QCOMPARE(info.majorVersion, 2);
        QCOMPARE(info.coreInterfaceVersion, 2);
        // Exactly 15 characters are compared, the length of the expected text, so this check says
        // nothing about a terminator.
        QCOMPARE(QByteArray(info.translationZone, 15), QByteArray("CTranslateTable"));
        QCOMPARE(info.buildNumber, 85);
    }

    void createInterfaceRegistersAndTranslates()
    {
        // Drops the messages recorded during initialisation, so the counts below belong to this
        // one message.
        m_core.clear();
        QCOMPARE(Send(CORE_CREATE_INTERFACE), 0);
        const auto added = m_core.take(CORE_ADD_INTERFACE);
        QCOMPARE(int(added.size()), 1);
        const auto record = added[0].as<coreAddInterface>();
        // Joining the three parts with slashes lets one comparison cover type, provider and name.
        QCOMPARE(QByteArray(record.type) + '/' + record.provider + '/' + record.name,
            QByteArray("Windowcomponent/QUORVEL/QuoteVantorTable"));
        const auto subscribed = m_core.take(CORE_EVENT_SUBSCRIBE);
        QCOMPARE(int(subscribed.size()), 1);
        QCOMPARE(QByteArray(subscribed[0].as<coreSubscribeEvents>().name), QByteArray("DealingEvent"));
        QCOMPARE(subscribed[0].as<coreSubscribeEvents>().subscriberInterface,
            m_core.interfaceOf("Windowcomponent"));
        // The map keeps one text per key, so the 59 below counts distinct keys and not messages.
        QMap<QByteArray, QByteArray> texts;
        for (const auto& m : m_core.take(CORE_INSERT_TRANSLATE)) {
            const auto r = m.as<coreInsertTranslate>();
            QCOMPARE(QByteArray(r.zone), QByteArray("CTranslateTable"));
            texts.insert(r.key, r.text);
        }
        QCOMPARE(texts.size(), 59);
        QCOMPARE(texts.value("ta0015"), QByteArray("Hight"));
        QCOMPARE(QString::fromUtf8(texts.value("ta0052")),
            QStringLiteral("Add list represented instruments\u2026"));
        QCOMPARE(texts.value("Table0003"), QByteArray("Close position"));
    }

    void startListsAccountsAndFillsTheStorage()
    {
        // The same session that the start lists later, so the refusals below depend on the time of
        // the event and not on the account.
        zqdDealAccount early = Account(&m_session);
        // Before the start nothing is listed: a login is refused.
        QCOMPARE(Event(ZqDealingAddAccount, &early, sizeof early), 1);
        // Before the start a logout is refused with 1 too. Once started, even an unknown session
        // is answered with 0, as the account test shows.
        QCOMPARE(Event(ZqDealingDelAccount, &early, sizeof early), 1);
        m_core.clear();
        QCOMPARE(Send(CORE_START_MODULE), 0);
        // The idle interface is listed as well, although it has no accounts.
        QCOMPARE(Module()->GetDealingInterfaces(), std::vector<void*>({ m_idle, m_dealing }));
        QCOMPARE(m_core.count(ZQDEALING_GET_LIST_ACCOUNT, m_idle), 0);
        QCOMPARE(m_core.count(ZQDEALING_GET_LIST_ACCOUNT, m_dealing), 1);
        QCOMPARE(int(Module()->GetAccounts().size()), 1);
        // The handle is the address of m_session, passed through unchanged from the list answer.
        QCOMPARE(Module()->ActiveAccount()->GetHandle(), static_cast<void*>(&m_session));
        QCOMPARE(Module()->ActiveAccount()->GetDealing(), m_dealing);
        QVERIFY(Module()->IsTradingEnabled());
        QCOMPARE(Module()->GetDealingInterface(), m_dealing);
        QVERIFY(Module()->GetProvider(CModule::PropertyManagerType));
        // The module follows the link's instrument list, for the digits its rows show.
        const auto listed = m_core.take(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT);
        QCOMPARE(int(listed.size()), 1);
        QCOMPARE(listed[0].object, m_link);
        QCOMPARE(listed[0].as<CORE_OBJECT_SYSTEM>().m_if, m_core.interfaceOf("Windowcomponent"));
        // Together the interface and the object name the module as the receiver of the link's list
        // messages.
        QCOMPARE(listed[0].as<CORE_OBJECT_SYSTEM>().m_object, static_cast<void*>(Module()));
    }

    void accountEvents()
    {
        // Only the address of this variable is used, as a session handle that differs from
        // m_session.
        char other = 0;
        zqdDealAccount second = Account(&other);
        // An account event without data is refused with 1 and adds nothing, so the next login
        // brings the count to 2.
        QCOMPARE(Event(ZqDealingAddAccount, nullptr, 0), 1);
        QCOMPARE(Event(ZqDealingAddAccount, &second, sizeof second), 0);
        QCOMPARE(int(Module()->GetAccounts().size()), 2);
        // The record names m_dealing, yet the account is bound to m_idle, so the interface of an
        // account added this way is not read from the record.
        QCOMPARE(Module()->GetAccounts()[1]->GetDealing(), m_idle);
        // A session the list does not hold removes nothing, but the property manager goes.
        char unknown = 0;
        zqdDealAccount stranger = Account(&unknown);
        QCOMPARE(Event(ZqDealingDelAccount, &stranger, sizeof stranger), 0);
        QCOMPARE(int(Module()->GetAccounts().size()), 2);
        QVERIFY(!Module()->GetProvider(CModule::PropertyManagerType));
        // Only the second account leaves. The one with m_session stays and is the account the
        // position query test relies on.
        QCOMPARE(Event(ZqDealingDelAccount, &second, sizeof second), 0);
        QCOMPARE(int(Module()->GetAccounts().size()), 1);
        // The re-initialisation makes the property manager again.
        QCOMPARE(Send(MWI_REINITIALIZE), 0);
        QVERIFY(Module()->GetProvider(CModule::PropertyManagerType));
    }

    void positionQueryCutsTheName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("short") << QByteArray("EURUSD") << QByteArray("EURUSD");
        // The longest name that passes whole.
        QTest::newRow("19 characters")
            << QByteArray("ABCDEFGHIJKLMNOPQRS") << QByteArray("ABCDEFGHIJKLMNOPQRS");
        // 24 letters are cut after the nineteenth, S.
        QTest::newRow("24 characters")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWX") << QByteArray("ABCDEFGHIJKLMNOPQRS");
    }
    void positionQueryCutsTheName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, sent);
        m_core.clear();
        // Calls the module directly. The query it sends must go to the dealing interface of the
        // active account and carry that account's session.
        QVERIFY(Module()->IsPositionExists(name.constData()));
        const auto queries = m_core.take(ZQDEALING_IS_POSITION_EXISTS);
        QCOMPARE(int(queries.size()), 1);
        QCOMPARE(queries[0].object, m_dealing);
        const auto query = queries[0].as<zqdIsPositionExists>();
        QCOMPARE(query.session, static_cast<void*>(&m_session));
        // The length is bounded by the field, so a name without a terminator would show up as a
        // longer text and not read past the record.
        QCOMPARE(QByteArray(query.name, int(strnlen(query.name, sizeof query.name))), sent);
        // Index 19 holds the terminator, which leaves 19 characters for the name.
        QCOMPARE(query.name[19], '\0');
    }

    void componentMessages_data()
    {
        QTest::addColumn<unsigned>("message");
        QTest::addColumn<int>("nullAnswer");
        QTest::addColumn<int>("unknownAnswer");
        for (unsigned m : { unsigned(CORE_LOAD_REQUEST), unsigned(CORE_SAVE_REQUEST) })
            QTest::addRow("%u", m) << m << 1 << 1;
        for (unsigned m : { unsigned(MWI_FILL_DEFAULT_INSTRUMENTS), unsigned(ZQ_WINDOW_COMPONENT_DELETE),
                 unsigned(ZQ_WINDOW_COMPONENT_RESIZE), unsigned(ZQ_WINDOW_COMPONENT_TAKE_FOCUS),
                 unsigned(ZQ_WINDOW_COMPONENT_SHOW) })
            QTest::addRow("%u", m) << m << 1 << 1;
    }
    // For each message a table is created, then a null and an unknown component must be refused,
    // then the message is sent to the real one where the switch has a case for it. Every row ends
    // by deleting the table, so the next starts with no components.
    void componentMessages()
    {
        QFETCH(unsigned, message);
        QFETCH(int, nullAnswer);
        QFETCH(int, unknownAnswer);
        QWidget host;
        host.resize(320, 200);
        // The third member is the result: the module stores the new component there.
        zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE, P(&create)), 0);
        QVERIFY(create.component);
        // The address of a plain int, not a component. The module must look it up among its own
        // components before using it as one.
        int unknown = 0;
        coreSzNode node {};
        // Load and save take a node as the second parameter, so a real one is given. This way the
        // refusal comes from the component and not from a missing node.
        const ZQ_LPARAM p2 = (message == CORE_LOAD_REQUEST || message == CORE_SAVE_REQUEST) ? P(&node) : 0;
        QCOMPARE(Send(message, 0, p2), nullAnswer);
        QCOMPARE(Send(message, P(&unknown), p2), unknownAnswer);
        auto* table = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(create.component));
        QVERIFY(table);
        QWidget* widget = table->GetWidget();
        QCOMPARE(widget->parentWidget(), &host);
        // isHidden is used because isVisible would be false here: the host itself is never shown.
        QVERIFY(!widget->isHidden());
        switch (message) {
        case MWI_FILL_DEFAULT_INSTRUMENTS:
            QCOMPARE(Send(message, P(create.component)), 0);
            // Filling gives one row per stored instrument, in the order of the storage. The size
            // check ensures that two empty lists do not pass as equal.
            QCOMPARE(Identifiers(*table), StorageOrder());
            QCOMPARE(StorageOrder().size(), 2);
            break;
        case ZQ_WINDOW_COMPONENT_RESIZE:
            QCOMPARE(Send(message, P(create.component)), 0);
            // The message carries no size. The table takes the 320 by 200 of its host.
            QCOMPARE(widget->size(), QSize(320, 200));
            break;
        case ZQ_WINDOW_COMPONENT_SHOW:
            // Hidden first, because the widget is already shown after creation and the message
            // would otherwise have nothing to change.
            widget->hide();
            QCOMPARE(Send(message, P(create.component), 0x5a5a), 0);
            QVERIFY(!widget->isHidden());
            break;
        case ZQ_WINDOW_COMPONENT_TAKE_FOCUS:
            QCOMPARE(Send(message, P(create.component)), 0);
            break;
        // Load and save are checked here only for their refusals, and deletion is checked below
        // for every row.
        default:
            break;
        }
        QCOMPARE(int(Module()->GetComponents().size()), 1);
        // The guarded pointer becomes null when the widget is destroyed. Checking it with no event
        // loop pass between shows that deletion is immediate.
        QPointer<QWidget> watched(widget);
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(create.component)), 0);
        QVERIFY(!watched);
        QVERIFY(Module()->GetComponents().empty());
        // The pointer now refers to nothing and may only be compared. The module no longer lists
        // it and answers 1, as for any unknown component.
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(create.component)), 1);
    }

    // Each of these messages needs a record in the first parameter. Without it the answer is 1,
    // and creation leaves no component behind.
    void createWithoutRecordAnswersOne()
    {
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE), 1);
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_GET_UNAME), 1);
        QCOMPARE(Send(CORE_IS_COMPONENT_EXIST), 1);
        QVERIFY(Module()->GetComponents().empty());
    }

    void displayNameAndIcon_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("copied");
        QTest::newRow("room for the picture") << 65536 << true;
        QTest::newRow("too small") << 16 << false;
    }
    void displayNameAndIcon()
    {
        QFETCH(int, capacity);
        QFETCH(bool, copied);
        // The filling makes an untouched buffer recognisable in the row where the picture does not
        // fit.
        std::vector<uint8_t> buffer(size_t(capacity), 0xa5);
        zqwcNameCompUnicode record;
        // Filled with non-zero bytes, so the zero checks below prove that the module wrote those
        // fields.
        std::memset(static_cast<void*>(&record), 0x5a, sizeof record);
        record.buffer = buffer.data();
        // The size works both ways: it goes in as the room in the buffer and comes back as the
        // length of the PNG data.
        record.size = capacity;
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_GET_UNAME, P(&record)), 0);
        QCOMPARE(QString::fromUtf16(record.name), Module()->tr("ta0005"));
        QCOMPARE(uint16_t(record.name[499]), uint16_t(0));
        QCOMPARE(record.reserved, 0);
        if (copied) {
            QVERIFY(record.size > 0 && record.size < capacity);
            const QImage image = QImage::fromData(buffer.data(), record.size, "PNG");
            QVERIFY(!image.isNull());
        } else {
            // A buffer that is too small is no error: the answer is still 0 and the name is filled
            // in, but the size and the bytes stay as they were.
            QCOMPARE(record.size, capacity);
            QCOMPARE(buffer[0], uint8_t(0xa5));
        }
    }

    void componentExistFollowsTheMainWindowProperty_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("exists");
        QTest::newRow("property true") << 1 << 1;
        QTest::newRow("property false") << 0 << 0;
        // Here -1 is only a mark for the test body, which then adds no main window peer.
        QTest::newRow("no main window") << -1 << 0;
    }
    void componentExistFollowsTheMainWindowProperty()
    {
        QFETCH(int, answer);
        QFETCH(int, exists);
        // Removes the window left by the previous row, so that at most one window can answer.
        m_core.removePeers("MAINWINDOW");
        if (answer >= 0) {
            void* window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
            m_core.answer(window, CORE_GET_MODULE_PROPERTY, [answer](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
                // Only this one address gets a value. In the first row the property must come back
                // true, so the module has to ask for exactly group 0, id 3 and manager type 1.
                if (address->group == 0 && address->id == 3 && address->managerType == 1)
                    *reinterpret_cast<levels::Property*>(p2) = levels::Property(0, 3, bool(answer));
                return 0;
            });
        }
        // 7 is neither possible answer, so the check also proves that the module writes the result
        // when there is no main window.
        int32_t out = 7;
        QCOMPARE(Send(CORE_IS_COMPONENT_EXIST, P(&out)), 0);
        QCOMPARE(out, exists);
    }

    // Two tables share one host and one module. EURUSD is removed from the first only, so a single
    // event shows both outcomes: a table with the row selects it, and one without it stays as it
    // was.
    void highlightFromAnotherModuleSelectsTheRow()
    {
        QWidget host;
        zqwcCreateComponent first { &host, nullptr, nullptr, 0 };
        zqwcCreateComponent second { &host, nullptr, nullptr, 0 };
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE, P(&first)), 0);
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE, P(&second)), 0);
        auto* one = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(first.component));
        auto* two = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(second.component));
        QCOMPARE(Send(MWI_FILL_DEFAULT_INSTRUMENTS, P(first.component)), 0);
        QCOMPARE(Send(MWI_FILL_DEFAULT_INSTRUMENTS, P(second.component)), 0);
        // The row is taken from the storage order, which a freshly filled table follows. It stays
        // valid for the second table, which loses no row.
        const int eurusdRow = int(StorageOrder().indexOf(QStringLiteral("EURUSD")));
        one->RemoveFromModelList(one->Model()->item(eurusdRow)->Instrument());
        // With tables open, an event without a payload is refused with 1. The last check of this
        // test sends the same event with none open and gets 0.
        QCOMPARE(
            Event(ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, nullptr, 0, "HighlightActiveInstrumentEvent"), 1);
        // The module's own highlight comes back to it and changes nothing.
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QStringLiteral("HighlightActiveInstrumentEvent"));
        // USDJPY is in both tables, so if the module acted on its own event, neither current row
        // would still be -1.
        QVERIFY(core.EmitHighlightActiveInstrument(event, QStringLiteral("USDJPY")));
        QCOMPARE(one->CurrentRow(), -1);
        QCOMPARE(two->CurrentRow(), -1);
        coreHighlightInstrument payload {};
        const QString eurusd = QStringLiteral("EURUSD");
        // Two bytes per UTF-16 unit, 12 for EURUSD. The rest of the payload is zero and ends the
        // text.
        std::memcpy(payload.instrument, eurusd.utf16(), size_t(eurusd.size()) * 2);
        int otherModule = 0;
        // The event must not carry the module's own interface, or it would be ignored like the one
        // above. Any other address will do.
        payload.eventInterface = &otherModule;
        QCOMPARE(Event(ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, &payload, sizeof payload,
                     "HighlightActiveInstrumentEvent"),
            0);
        QCOMPARE(one->CurrentRow(), -1);
        QCOMPARE(two->CurrentRow(), eurusdRow);
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(first.component)), 0);
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(second.component)), 0);
        // Without tables the event is answered 0 whatever it holds.
        QCOMPARE(
            Event(ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, nullptr, 0, "HighlightActiveInstrumentEvent"), 0);
    }

    // Stopping must end the subscription made at the start, with the same link and the same
    // interface. It is the last use of the module, since nothing starts it again.
    void cleanupTestCase()
    {
        QCOMPARE(Send(CORE_STOP_MODULE), 0);
        const auto dropped = m_core.take(ZQTR_DEL_SUBSCRIBE_LIST_INSTRUMENT);
        QCOMPARE(int(dropped.size()), 1);
        QCOMPARE(dropped[0].object, m_link);
        QCOMPARE(dropped[0].as<CORE_OBJECT_SYSTEM>().m_if, m_core.interfaceOf("Windowcomponent"));
    }

private:
    // Reads the order from the module's own storage, so no test fixes it in advance. It needs a
    // started module, as the storage is filled by the start.
    static QStringList StorageOrder()
    {
        return Module()->GetProvider<Common::InstrumentsStorage>()->GetInstrumentsIdentifiers();
    }
    // Lists the identifiers by row, in the same form as StorageOrder, so that the two can be
    // compared directly.
    static QStringList Identifiers(const components::Table& table)
    {
        QStringList identifiers;
        for (int row = 0; row < table.Model()->ItemCount(); ++row)
            identifiers << table.Model()->item(row)->Instrument()->GetIdentifier();
        return identifiers;
    }
    // Builds an account record for the working dealing interface. The session may be null, which
    // makes the kind of entry the module skips in a list.
    zqdDealAccount Account(void* session) const
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = session;
        std::strcpy(account.name, "demo");
        return account;
    }
    // Emits a named event through the fake core to every subscriber; the module's answer.
    int Event(int code, void* data, int length, const char* name = ZQ_DEALING_EVENT_NAME)
    {
        // Only the fields set below carry values. The data and length are passed on as given, so a
        // test can send an event with no payload.
        ZQEvent record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = m_core.interfaceOf("Windowcomponent");
        record.receiverObject = GetModule();
        record.code = code;
        record.length = length;
        record.data = data;
        // Copying at most size minus one characters into the cleared record keeps the last byte
        // zero. The name tells the module which event the code belongs to.
        std::strncpy(record.text, name, sizeof record.text - 1);
        return Send(CORE_RECIVE_EVENT, P(&record));
    }

    ZqTest::FakeCore m_core;
    // Members and not locals, because the storage is given their addresses. Their ids 2 and 1 run
    // against the order in which they are listed.
    ListedInstrument m_usdjpy { 2, "USDJPY" };
    ListedInstrument m_eurusd { 1, "EURUSD" };
    void* m_idle = nullptr;
    void* m_dealing = nullptr;
    void* m_link = nullptr;
    // The value is never read. Its address serves as the session handle of the listed account.
    char m_session = 0;
};

QTEST_MAIN(tst_QuotesModule)
#include "tst_quotesmodule.moc"
