/*
 * Sends the module the messages a core would send and checks its answers, its list of accounts and
 * its list of tables. The first tests read back what the module itself sent while it was created
 * and started in initTestCase, so the recording has to be set up before that start. The later ones
 * create tables and raise account events on the same running module. They count accounts from
 * none, which is why startRunsItsStepsInOrder logs out the account listed at start, and why later
 * tests that log in also log out.
 */
#include "modules/tradetable/tests/tradetablefixture.h"

#include "api/dataitemmessages.h"
#include "api/registrymessages.h"

#include "common/utf16/fixedutf16.h"

#include <QBuffer>
#include <QImage>
#include <QVBoxLayout>
#include <QtTest>

class tst_TradeTableModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // With a size given, the core keeps a copy of the record's bytes, which as<>() reads
        // later. This must come before start(), since the messages of interest are sent during it.
        m_fixture.core().copyRecord(CORE_GET_INTERFACE_COUNT, sizeof(coreNameInterface));
        m_fixture.core().copyRecord(CORE_GET_INTERFACE, sizeof(coreNameInterface));
        m_fixture.core().copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
        m_fixture.core().copyRecord(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, sizeof(CORE_OBJECT_SYSTEM));
        // The dealing desk lists two accounts at start: one with a session and one with a null
        // session, which the module has to leave out.
        m_fixture.startAccounts = { m_fixture.account(&m_started, 0), m_fixture.account(nullptr) };
        QVERIFY(m_fixture.start());
    }

    void descriptorIsByteForByte()
    {
        MODULE_INFO info;
        // Filled with a pattern, so a field that GetModuleInfo does not write shows up; the
        // reserved bytes, for example, must come back as zeros.
        std::memset(&info, 0x5a, sizeof info);
        QCOMPARE(::GetModuleInfo(&info), 0);
        QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.TradeTable module"));
        QCOMPARE(QByteArray(info.description), QByteArray("Trade Table module"));
        // The order is minor, middle, major, then the core interface version and the build, so the
        // first three numbers are not in the usual reading order of a version.
        const QList<int32_t> numbers { info.minorVersion, info.middleVersion, info.majorVersion,
            info.coreInterfaceVersion, info.buildNumber };
        QCOMPARE(numbers, QList<int32_t>({ 2, 4, 2, 2, 89 }));
        // Twenty characters fill the field: no terminator.
        QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateTradeTable"));
        QCOMPARE(QByteArray(info.reserved, sizeof info.reserved), QByteArray(sizeof info.reserved, '\0'));
    }

    void createInterfaceRegistersSubscribesAndTranslates()
    {
        QVERIFY(m_fixture.core().interfaceOf("Windowcomponent"));
        QCOMPARE(m_fixture.module()->GetModuleInterface(), m_fixture.core().interfaceOf("Windowcomponent"));
        const auto subscriptions = m_fixture.core().take(CORE_EVENT_SUBSCRIBE);
        QCOMPARE(subscriptions.size(), size_t(1));
        const auto subscription = subscriptions.front().as<coreSubscribeEvents>();
        QCOMPARE(QByteArray(subscription.name), QByteArray("DealingEvent"));
        // Copied into a plain pointer variable because QCOMPARE takes its arguments by reference.
        void* subscriber = subscription.subscriberInterface;
        QCOMPARE(subscriber, m_fixture.module()->GetModuleInterface());

        // The keys go in by groups: tr0001 to tr0011 at 0 to 10, then B0000 to B0025 at 11 to 36,
        // which leaves two more and makes 11 + 26 + 2 = 39. A key added in the middle moves the
        // indexes checked here.
        QCOMPARE(m_fixture.insertions.size(), size_t(39));
        QCOMPARE(m_fixture.insertions.front().second, QByteArray("tr0001"));
        QCOMPARE(m_fixture.insertions[10].second, QByteArray("tr0011"));
        QCOMPARE(m_fixture.insertions[11].second, QByteArray("B0000"));
        QCOMPARE(m_fixture.insertions[36].second, QByteArray("B0025"));
        for (const auto& pair : m_fixture.insertions)
            QCOMPARE(pair.first, QByteArray("CTranslateTradeTable"));
        QCOMPARE(QCoreApplication::translate("CTranslateTradeTable", "tr0010"),
            QStringLiteral("Double click to commence execution of the trade "));
        // The no-account box shows texts, not keys.
        QCOMPARE(m_fixture.module()->tr("C0071Warn"), QStringLiteral("Warning"));
        QCOMPARE(m_fixture.module()->tr("Table0004"),
            QStringLiteral("To access this information please login to the platform"));
    }

    // Storage, price source, instrument-list subscription, dealing interfaces, then their accounts.
    void startRunsItsStepsInOrder()
    {
        // Reduces the recorded messages to the kinds that make up the start, in the order they
        // were sent.
        QList<unsigned> order;
        for (const auto& m : m_fixture.core().messages()) {
            if (m.message == CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER || m.message == CORE_GET_INTERFACE
                || m.message == CORE_GET_INTERFACE_COUNT || m.message == ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT
                || m.message == ZQDEALING_GET_COUNT_ACCOUNT || m.message == ZQDEALING_GET_LIST_ACCOUNT)
                order << m.message;
        }
        const QList<unsigned> expected { CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, CORE_GET_INTERFACE,
            ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, CORE_GET_INTERFACE_COUNT, CORE_GET_INTERFACE,
            ZQDEALING_GET_COUNT_ACCOUNT, ZQDEALING_GET_LIST_ACCOUNT };
        // Only the tail is compared, as messages of the same kinds may come before the start: with
        // nine in the list, the last seven count.
        QCOMPARE(order.mid(order.size() - expected.size()), expected);
        const auto subscribe = m_fixture.core().take(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT);
        QCOMPARE(subscribe.front().object, m_fixture.priceSource());
        // The subscription must name the module itself, both its interface and its object.
        const CORE_OBJECT_SYSTEM self = subscribe.front().as<CORE_OBJECT_SYSTEM>();
        void* selfInterface = self.m_if;
        void* selfObject = self.m_object;
        QCOMPARE(selfInterface, m_fixture.module()->GetModuleInterface());
        QCOMPARE(selfObject, static_cast<void*>(m_fixture.module()));
        const auto count = m_fixture.core().take(CORE_GET_INTERFACE_COUNT).back().as<coreNameInterface>();
        QCOMPARE(QByteArray(count.type), QByteArray("DEALING"));
        QCOMPARE(QByteArray(count.provider), QByteArray());
        QCOMPARE(QByteArray(count.name), QByteArray());
        QCOMPARE(m_fixture.core().count(ZQDEALING_GET_LIST_ACCOUNT, m_fixture.dealing()), 1);
        // The record without a session is left out.
        QCOMPARE(m_fixture.module()->Accounts().size(), size_t(1));
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetHandle(), static_cast<void*>(&m_started));
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetDealing(), m_fixture.dealing());
        // Leaves the module without accounts, as the tests below expect.
        m_fixture.logoutAll();
    }

    // Takes a table through its life by messages alone. The answer 0 means done and 1 means
    // refused, as for a null record, a record without a host or a pointer that is not a table.
    void componentMessages()
    {
        QWidget host;
        host.resize(400, 300);
        auto* layout = new QVBoxLayout(&host);
        // Without margins the whole area of the host is left to the table, on which the exact size
        // checked below depends.
        layout->setContentsMargins(0, 0, 0, 0);
        zqwcCreateComponent empty { nullptr, nullptr, nullptr, 0 };
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_CREATE, 0, 0), 1);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_CREATE, P(&empty), 0), 1);
        components::Table* table = m_fixture.create(&host);
        QVERIFY(table);
        QCOMPARE(table->parentWidget(), &host);
        QCOMPARE(m_fixture.module()->Tables().size(), size_t(1));
        // The host is never shown, and Qt holds back the resize event of a hidden widget, so the
        // table's new size has to come from the resize message.
        host.resize(500, 320);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_RESIZE, P(table)), 0);
        QCOMPARE(table->size(), QSize(500, 320));
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_RESIZE, 0), 1);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_SHOW, P(table)), 0);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(table)), 0);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(&host)), 1);
        // The desktop keeps nothing of a trade table.
        QCOMPARE(m_fixture.send(CORE_LOAD_REQUEST, P(table), 0), 0);
        QCOMPARE(m_fixture.send(CORE_SAVE_REQUEST, P(table), 0), 0);
        QCOMPARE(m_fixture.drop(nullptr), 1);
        QCOMPARE(m_fixture.drop(table), 0);
        QVERIFY(m_fixture.module()->Tables().empty());
        // No event loop has run since the drop, so the table must be gone from its host by the
        // time the message is answered.
        QVERIFY(host.findChildren<components::Table*>().isEmpty());
    }

    // Deleting a widget deletes its children, so the table goes without a delete message. The
    // module must still take it off its list, or it would keep a pointer to a destroyed table.
    void hostDeletedBeforeTheTable()
    {
        auto host = std::make_unique<QWidget>();
        QVERIFY(m_fixture.create(host.get()));
        QCOMPARE(m_fixture.module()->Tables().size(), size_t(1));
        host.reset();
        QVERIFY(m_fixture.module()->Tables().empty());
    }

    void nameAndIcon_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("copied");
        QTest::newRow("room") << 100000 << true;
        // Sixteen bytes cannot hold the picture, so nothing is copied; the name is still filled in
        // and the answer is still 0.
        QTest::newRow("too small") << 16 << false;
    }
    void nameAndIcon()
    {
        QFETCH(int, capacity);
        QFETCH(bool, copied);
        // The same resource is encoded here to learn how many bytes the module should report.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImage(QStringLiteral(":/tradeTable.png")).save(&buffer, "PNG"));
        std::vector<uint8_t> icon(size_t(capacity), 0);
        zqwcNameCompUnicode record;
        // The pattern shows whether the module sets the reserved field itself. The buffer and its
        // size are written afterwards, or the pattern would overwrite them.
        std::memset(&record, 0x33, sizeof record);
        record.buffer = icon.data();
        record.size = capacity;
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_GET_UNAME, P(&record)), 0);
        const int32_t reserved = record.reserved;
        const int32_t size = record.size;
        QCOMPARE(reserved, 0);
        QCOMPARE(Common::FixedUtf16Text(record.name), QStringLiteral("Trade Table"));
        // The size field works both ways: it goes in as the capacity and comes out as the length
        // of the picture, or stays at 16 if the picture did not fit.
        QCOMPARE(size, copied ? int32_t(png.size()) : capacity);
        // The length drops to 0 when the picture is larger than the buffer, so the read does not
        // go past the end of icon.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(icon.data()), png.size() < capacity ? png.size() : 0)
                .startsWith("\x89PNG"),
            copied);
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_GET_UNAME, 0), 1);
    }

    // Accounts follow 16002, 16003 and 16053; the first listed one is active and sets the mode.
    void accountEvents()
    {
        QWidget host;
        components::Table* table = m_fixture.create(&host);
        QVERIFY(table);
        // With no account logged in, a new table is in instant mode.
        QVERIFY(table->IsInstantMode());
        char first = 0, second = 0, stranger = 0;
        m_fixture.login(&first, 0);
        QCOMPARE(table->QuoteMode(), 0);
        m_fixture.login(&second, 1);
        QCOMPARE(m_fixture.module()->Accounts().size(), size_t(2));
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetHandle(), static_cast<void*>(&first));
        QCOMPARE(table->QuoteMode(), 0);
        // Announced again: the entry is replaced, not listed twice.
        m_fixture.login(&first, 1);
        QCOMPARE(m_fixture.module()->Accounts().size(), size_t(2));
        QCOMPARE(table->QuoteMode(), 1);
        // A change of another account leaves every table as it is.
        zqdDealAccount other = m_fixture.account(&second, 7);
        m_fixture.raiseEvent(ZQDEALING_EVENT_ACCOUNT_CHANGED, &other, int(sizeof other));
        QCOMPARE(table->QuoteMode(), 1);
        QCOMPARE(m_fixture.module()->Accounts().back()->GetQuoteMode(), 7);
        zqdDealAccount active = m_fixture.account(&first, 3);
        m_fixture.raiseEvent(ZQDEALING_EVENT_ACCOUNT_CHANGED, &active, int(sizeof active));
        QCOMPARE(table->QuoteMode(), 3);
        zqdDealAccount unknown = m_fixture.account(&stranger, 0);
        m_fixture.raiseEvent(ZQDEALING_EVENT_ACCOUNT_CHANGED, &unknown, int(sizeof unknown));
        QCOMPARE(table->QuoteMode(), 3);
        // One-click dealing state of the active account.
        zqNotifyTradeTable blocked { &first, 0 };
        m_fixture.raiseEvent(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE, &blocked, int(sizeof blocked));
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealBlocked);
        QCOMPARE(table->DealState(), accounts::DealBlocked);
        // A state for a session that is not listed is ignored, so the table stays blocked although
        // this record says 1.
        zqNotifyTradeTable strangerState { &stranger, 1 };
        m_fixture.raiseEvent(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE, &strangerState, int(sizeof strangerState));
        QCOMPARE(table->DealState(), accounts::DealBlocked);
        zqNotifyTradeTable allowed { &first, 1 };
        m_fixture.raiseEvent(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE, &allowed, int(sizeof allowed));
        QCOMPARE(table->DealState(), accounts::DealAllowed);
        // When the active account leaves, the next in the list takes over and the table changes to
        // the mode 7 stored for it earlier.
        m_fixture.logout(&first);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetHandle(), static_cast<void*>(&second));
        QCOMPARE(table->QuoteMode(), 7);
        m_fixture.logout(&second);
        QVERIFY(!m_fixture.module()->IsLogined());
        m_fixture.drop(table);
    }

    // An event that needs data is answered with 1 when it has none. A notice for an unknown
    // session and a code the module does not handle both get 0, so neither counts as a failure.
    void eventAnswers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<int>("answer");
        QTest::newRow("login, null") << int(ZqDealingAddAccount) << false << 1;
        QTest::newRow("logout, null") << int(ZqDealingDelAccount) << false << 1;
        QTest::newRow("changed, null") << int(ZQDEALING_EVENT_ACCOUNT_CHANGED) << false << 1;
        QTest::newRow("trade table, null") << int(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE) << false << 1;
        QTest::newRow("notice, null") << int(ZQDEALING_EVENT_NOTIFY) << false << 1;
        QTest::newRow("notice, unknown session") << int(ZQDEALING_EVENT_NOTIFY) << true << 0;
        QTest::newRow("other code") << 16011 << true << 0;
    }
    void eventAnswers()
    {
        QFETCH(int, code);
        QFETCH(bool, withData);
        QFETCH(int, answer);
        char stranger = 0;
        // The kind is a valid one, so the unknown session alone decides the answer.
        CommonDealingRequest notice { int32_t(DealingRequestTypes::DealDisabled), &stranger, nullptr };
        ZQEvent event;
        std::memset(static_cast<void*>(&event), 0, sizeof event);
        event.receiverInterface = m_fixture.module()->GetModuleInterface();
        event.receiverObject = m_fixture.module();
        event.code = code;
        event.data = withData ? &notice : nullptr;
        event.length = withData ? int(sizeof notice) : 0;
        QCOMPARE(m_fixture.send(CORE_RECIVE_EVENT, P(&event)), answer);
        QVERIFY(!m_fixture.module()->IsLogined());
    }

    // The session is logged in here, so the refusal comes from the kind: none of these four
    // numbers is a notice the module accepts. With an unknown session a valid kind gets 0, here
    // the answer is 1.
    void unknownNoticeKindIsRefused()
    {
        char first = 0;
        m_fixture.login(&first);
        for (int32_t kind : { 0, 2, 12, -1 }) {
            CommonDealingRequest notice { kind, &first, nullptr };
            ZQEvent event;
            std::memset(static_cast<void*>(&event), 0, sizeof event);
            event.receiverInterface = m_fixture.module()->GetModuleInterface();
            event.code = ZQDEALING_EVENT_NOTIFY;
            event.data = &notice;
            QCOMPARE(m_fixture.send(CORE_RECIVE_EVENT, P(&event)), 1);
        }
        m_fixture.logoutAll();
    }

private:
    TradeTableFixture m_fixture;
    // Its address is the handle of the account listed at start. It is a member and not a local of
    // initTestCase because a later test compares the address.
    char m_started = 0;
};

QTEST_MAIN(tst_TradeTableModule)
#include "tst_tradetablemodule.moc"
