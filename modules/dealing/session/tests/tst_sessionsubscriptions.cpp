/*
 * Runs a small dealing module against a fake core and checks the messages and callbacks that
 * instrument subscriptions produce. initTestCase wires the module to m_core once, and the tests
 * after it share that core, its recorders and the two interface handles. A recorder turns the
 * pointers of a message into bytes, so a test can take() and compare the content after the sending
 * call has returned. Tests that count messages call clear() first, because records left by an
 * earlier test could otherwise be counted too.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "framework/module/moduleexports.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/subscriptions/cinstrumentsubscriber.h"
#include "modules/dealing/session/subscriptions/coredealingnotifier.h"
#include "modules/dealing/session/subscriptions/idsinstrumentsubscriber.h"
#include "modules/dealing/session/subscriptions/tradetable.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/transport/api/linkrecords.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>

// The dealing module as far as quotes go: the transport's 4022 reaches the item it names.
class CSessionTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CSessionTestModule");
    int DoInitialize(bool) override { return 0; }
    // p1 is the same item pointer that the subscription carried as m_object, so the quote finds
    // its item without a lookup. Any other message, or a null p1, is answered with 1 and touches
    // nothing; a delivered quote returns 0.
    int DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override
    {
        if (message != ZQTR_CHANGE_QUOTE || !p1)
            return 1;
        reinterpret_cast<instruments::Item*>(p1)->SetQuote(reinterpret_cast<const zqtrUpdateQuote*>(p2));
        return 0;
    }
};

ZQ_DECLARE_MODULE(CSessionTestModule)

namespace {

// The bytes of p1 and p2 of a subscription message, subscriber first.
QByteArray SubscriptionBytes(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The add message carries the subscriber in p1 and the key in p2, and the delete message
    // carries them the other way round. Putting the subscriber first for both lets a test read it
    // at offset 0 and the key at sizeof(CORE_OBJECT_SYSTEM), whichever message it took.
    const void* subscriber
        = reinterpret_cast<const void*>(message == ZQTR_ADD_SUBSCRIBE_INSTRUMENT ? p1 : p2);
    const void* key = reinterpret_cast<const void*>(message == ZQTR_ADD_SUBSCRIBE_INSTRUMENT ? p2 : p1);
    return QByteArray(static_cast<const char*>(subscriber), sizeof(CORE_OBJECT_SYSTEM))
        + QByteArray(static_cast<const char*>(key), sizeof(coreNameInstrument));
}

QByteArray InstrumentsFrame()
{
    // An unreadable fixture gives an empty frame, which the Size() > 0 check of the calling test
    // is there to catch.
    QFile file(QStringLiteral(ZQ_DEALING_FIXTURES "/instruments_90.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

zqdSubscribePlEvent Request(void* interface, void* object, const char* instrument)
{
    zqdSubscribePlEvent request;
    // Zeroing the whole record, padding included, matters because profitReachesSubscribersInOrder
    // compares requests byte for byte.
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    // These two addresses are arbitrary non-null values; the test compares them only as part of
    // the record's bytes.
    request.dealingInterface = reinterpret_cast<void*>(0x10);
    request.session = reinterpret_cast<void*>(0x20);
    request.subscriberInterface = interface;
    request.subscriber = object;
    std::strncpy(request.instrument, instrument, sizeof request.instrument);
    return request;
}

// One last chunk of an 8-bit XML message that answers no request.
QByteArray XmlChunk(int subNote, const QByteArray& text)
{
    // The header is 15 bytes, little endian: -1 at offset 0, zeros at 4, subNote at 8, the byte 1
    // at 12 and the text length at 13. A text of 300 bytes puts 2C 01 at offsets 13 and 14. The
    // length field has 16 bits, so a text must stay below 65536 bytes.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// An "InstrItem" with every attribute the local dealing server writes; `change` replaces or adds
// attributes (a value "-" removes one).
QByteArray XmlInstrument(int id, const QByteArray& base, const QByteArray& quote,
    const QList<QPair<QByteArray, QByteArray>>& change = {})
{
    // Values go into the XML unescaped. This is what lets a test row pass a character reference
    // such as "&#9;" and have the XML reader decode it.
    QList<QPair<QByteArray, QByteArray>> attributes { { "Id", base + quote }, { "CrossQuote", "" },
        { "Divider", "10000" }, { "Reverse", "0" }, { "InstrId", QByteArray::number(id) },
        { "BaseVal", base }, { "QuoteVal", quote }, { "Alias", base + "/" + quote }, { "Units", "" },
        { "MinLot", "1000" }, { "MaxLot", "1000000" }, { "MaxLotDeal", "1000000" }, { "StepLot", "1000" },
        { "Commiss", "0" }, { "MinLimitPL", "0.0005" }, { "Lot", "100000" }, { "UseLeverage", "1" } };
    for (const auto& replaced : change) {
        // The old attribute goes before the new one is appended, since a repeated attribute would
        // make the XML ill-formed and hide the fault under test. For GBP and USD, { "Id", "" }
        // drops Id="GBPUSD" and adds Id="" at the end, while { "Id", "-" } only drops it.
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                             [&](const auto& kept) { return kept.first == replaced.first; }),
            attributes.end());
        if (replaced.second != "-")
            attributes.append(replaced);
    }
    QByteArray out = "<InstrItem";
    for (const auto& attribute : attributes)
        out += " " + attribute.first + "=\"" + attribute.second + "\"";
    return out + "/>";
}

QByteArray XmlInstrumentList(const QByteArray& items)
{
    return XmlChunk(22, "<File><InstrList>" + items + "</InstrList></File>");
}

// What one callback run saw. It keeps copies, because the event is a local of the callback.
struct Received
{
    // Bytes of the subscription echoed in the event, or a marker text if the callback that should
    // stay unused ran.
    QByteArray record;
    double value;
    int digits;
    int direction;
};

} // namespace

// QtTest runs initTestCase first and then the other slots in the order declared here; a slot
// ending in _data supplies the rows for the slot of the same name.
class tst_SessionSubscriptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemsSubscribeAndQuotesArrive();
    void keyCutsLongIdentifiers_data();
    void keyCutsLongIdentifiers();
    void descriptionFromTransport();
    void profitReachesSubscribersInOrder();
    void tradeTableNotifies();
    void hostileXmlListBuildsNothing_data();
    void hostileXmlListBuildsNothing();

private:
    ZqTest::FakeCore m_core;
    // The peer interface that add messages are expected to be sent to.
    void* m_transport = nullptr;
    // The module's own interface, expected as m_if in its subscriptions.
    void* m_dealing = nullptr;
};

void tst_SessionSubscriptions::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    // Messages the fake core addresses to the module enter through its exported ReceiveMessage,
    // the same entry point a real core would call.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    m_transport = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_dealing = CCoreModuleWrapper().CoreAddInterface(
        "DEALING", "QUORVEL", "VantorDealingQuorvel", GetModule(), GetModule());
    QVERIFY(m_dealing);
    GetModule()->SetEventInterface(m_dealing);
    // Each recorder captures its message number by value, because the loop variable is gone by the
    // time the recorder runs and SubscriptionBytes needs the number to tell p1 from p2.
    for (unsigned message : { ZQTR_ADD_SUBSCRIBE_INSTRUMENT, ZQTR_DEL_SUBSCRIBE_INSTRUMENT })
        m_core.copyRecord(
            message, [message](ZQ_WPARAM p1, ZQ_LPARAM p2) { return SubscriptionBytes(message, p1, p2); });
    // A null record or null text is stored as empty bytes, so a test can search each line without
    // checking it.
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
}

void tst_SessionSubscriptions::itemsSubscribeAndQuotesArrive()
{
    m_core.clear();
    const QByteArray frame = InstrumentsFrame();
    auto list = std::make_unique<instruments::List>(
        nullptr, std::make_shared<IdsModule::IdsInstrumentSubscriber>());
    list->fillArray(frame.constData(), int(frame.size()), nullptr);
    QVERIFY(list->Size() > 0);
    const auto added = m_core.take(ZQTR_ADD_SUBSCRIBE_INSTRUMENT);
    QCOMPARE(int(added.size()), list->Size());
    // One subscription per item, each naming its item and the item's identifier.
    QSet<void*> items;
    for (int i = 0; i < list->Size(); ++i)
        items.insert(list->at(i));
    for (const auto& message : added) {
        QCOMPARE(message.object, m_transport);
        const auto subscriber = message.as<CORE_OBJECT_SYSTEM>();
        QCOMPARE(subscriber.m_if, m_dealing);
        // remove() fails for an item that is unknown or was already named. Together with the equal
        // counts above, this proves that items and subscriptions match one to one.
        QVERIFY(items.remove(subscriber.m_object));
        const auto* item = static_cast<const instruments::Item*>(subscriber.m_object);
        const QByteArray key = message.record.mid(sizeof(CORE_OBJECT_SYSTEM));
        const coreNameInstrument expected
            = IdsModule::IdsInstrumentSubscriber::MakeKey(item->GetIdentifier(), "Middle");
        // Comparing hex text makes a mismatch in the binary key readable in the test output.
        QCOMPARE(key.toHex(), QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected).toHex());
        QCOMPARE(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(key.constData())), item->GetIdentifier());
        // The name takes 255 UTF-16 units, so the type text starts at byte 255 * 2 = 510, and the
        // 'I' mark sits another 255 bytes on, at 765. These offsets pin the binary layout that
        // both sides of the message rely on.
        QCOMPARE(QByteArray(key.constData() + 510), QByteArray("Middle"));
        QCOMPARE(key[765], 'I');
    }

    // The transport's quote names the item of the subscription.
    zqtrUpdateQuote update {};
    update.candle.close = 1.3579;
    void* object = added[0].as<CORE_OBJECT_SYSTEM>().m_object;
    QCOMPARE(ZqTest::FakeCore::Send(m_dealing, ZQTR_CHANGE_QUOTE, reinterpret_cast<ZQ_WPARAM>(object),
                 reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
    QCOMPARE(static_cast<instruments::Item*>(object)->GetQuote().close, 1.3579);

    // Unsubscribing sends the key first, then the subscriber.
    const int count = list->Size();
    list.reset();
    const auto removed = m_core.take(ZQTR_DEL_SUBSCRIBE_INSTRUMENT);
    QCOMPARE(int(removed.size()), count);
    // Comparing the first removal with the first addition also fixes the order: subscriptions are
    // dropped starting with the one made first.
    QCOMPARE(removed[0].as<CORE_OBJECT_SYSTEM>().m_object, object);
    QCOMPARE(removed[0].as<CORE_OBJECT_SYSTEM>().m_if, m_dealing);
    QCOMPARE(
        removed[0].record.mid(sizeof(CORE_OBJECT_SYSTEM)), added[0].record.mid(sizeof(CORE_OBJECT_SYSTEM)));
}

void tst_SessionSubscriptions::keyCutsLongIdentifiers_data()
{
    // "length" is the identifier's size in UTF-16 units, "kept" the units that must survive in the
    // key. The row of 255 is the largest that fits whole; 300 loses its last 45 units.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("short") << 6 << 6;
    QTest::newRow("exactly 255") << 255 << 255;
    QTest::newRow("longer") << 300 << 255;
}

void tst_SessionSubscriptions::keyCutsLongIdentifiers()
{
    QFETCH(int, length);
    QFETCH(int, kept);
    const coreNameInstrument key
        = IdsModule::IdsInstrumentSubscriber::MakeKey(QString(length, QChar(u'\u0416')), "Middle");
    int units = 0;
    // The bound is needed because a name that fills the field has no terminating zero within it;
    // without the bound the count would run on into the type.
    while (units < 255 && key.name[units] != 0)
        ++units;
    QCOMPARE(units, kept);
    // The type and the mark lie behind the name, so they would be damaged if a long identifier
    // were written past its field.
    QCOMPARE(QByteArray(key.type), QByteArray("Middle"));
    QCOMPARE(reinterpret_cast<const unsigned char*>(&key)[765], static_cast<unsigned char>('I'));
}

void tst_SessionSubscriptions::descriptionFromTransport()
{
    const IdsModule::IdsInstrumentSubscriber subscriber;
    QString asked;
    m_core.answer(m_transport, ZQTR_GET_DESC_INSTRUMENT, [&asked](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<zqtrDescSymbol*>(p1);
        asked = QString::fromUtf16(request->symbol);
        const QString text = QStringLiteral("Euro vs US Dollar");
        // The 17 units are copied as 34 bytes without a terminator, so the comparison below counts
        // on the rest of the description buffer being zero already.
        std::memcpy(request->description, text.utf16(), size_t(text.size()) * 2);
        return 0;
    });
    QCOMPARE(subscriber.GetInstrumentDescription(QStringLiteral("EUR")), QStringLiteral("Euro vs US Dollar"));
    QCOMPARE(asked, QStringLiteral("EUR"));
    // From here the transport answers 1 instead of 0, and a non-zero answer must give an empty
    // description.
    m_core.answer(m_transport, ZQTR_GET_DESC_INSTRUMENT, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    QCOMPARE(subscriber.GetInstrumentDescription(QStringLiteral("EUR")), QString());
}

void tst_SessionSubscriptions::profitReachesSubscribersInOrder()
{
    std::vector<Received> received;
    const extern_subscriber::Callback callback = [&received](std::any value) {
        const auto out = std::any_cast<zqdOutPlEvent>(value);
        double price;
        // Copying the bytes avoids reading a double through a pointer that may not be aligned for
        // it.
        std::memcpy(&price, out.price, sizeof price);
        received.push_back(
            { QByteArray(reinterpret_cast<const char*>(&out.subscription), sizeof out.subscription), price,
                out.digits, out.direction });
        // The non-zero result does not end the round: the second subscriber is still expected to
        // be called after the first returned 7.
        return 7;
    };
    const extern_subscriber::Callback other = [&received](std::any) {
        received.push_back({ "second callback", 0, 0, 0 });
        return 0;
    };
    // Only the addresses of a and b matter; they make two distinct subscribers behind one
    // interface.
    int a = 0, b = 0;
    const zqdSubscribePlEvent first = Request(m_dealing, &a, "EUR");
    const zqdSubscribePlEvent second = Request(m_dealing, &b, "EUR");
    extern_subscriber::CInstrumentSubscriber subscribers;
    subscribers.AddSubscriber(1, 4, first, callback);
    subscribers.AddSubscriber(1, 4, second, callback);
    // The same interface and object again keeps the first callback; a later precision is not taken.
    subscribers.AddSubscriber(1, 2, first, other);
    subscribers.SendQuote(1, 12.5, extern_subscriber::PriceUp);
    QCOMPARE(int(received.size()), 2);
    QCOMPARE(received[0].record, QByteArray(reinterpret_cast<const char*>(&first), sizeof first));
    QCOMPARE(received[1].record, QByteArray(reinterpret_cast<const char*>(&second), sizeof second));
    for (const Received& r : received) {
        QCOMPARE(r.value, 12.5);
        QCOMPARE(r.digits, 4);
        // PriceUp arrives as direction 1, and PriceDown further down as 2.
        QCOMPARE(r.direction, 1);
    }
    // Guards the size of the event record, which would change if a field or its packing did.
    QCOMPARE(sizeof(zqdOutPlEvent), size_t(68));

    // Leaving, and leaving again, keeps the entry and its precision for later subscribers.
    received.clear();
    const CORE_OBJECT_SYSTEM whoA { m_dealing, &a };
    const CORE_OBJECT_SYSTEM whoB { m_dealing, &b };
    subscribers.DelSubscriber(1, whoA);
    subscribers.DelSubscriber(1, whoB);
    subscribers.DelSubscriber(1, whoB);
    // Id 9 was never added; removing from it must neither fail nor create an entry, as the size of
    // 1 shows.
    subscribers.DelSubscriber(9, whoB);
    QCOMPARE(int(subscribers.size()), 1);
    subscribers.SendQuote(1, 3.0, extern_subscriber::PriceDown);
    QVERIFY(received.empty());
    // The request for 6 digits is ignored because the entry without subscribers still holds the 4
    // of the first call.
    subscribers.AddSubscriber(1, 6, second, callback);
    subscribers.SendQuote(1, -2.25, extern_subscriber::PriceDown);
    // Nobody subscribed to id 2, so this quote reaches no callback and the count below stays at 1.
    subscribers.SendQuote(2, 1.0, extern_subscriber::PriceUp);
    QCOMPARE(int(received.size()), 1);
    QCOMPARE(received[0].digits, 4);
    QCOMPARE(received[0].direction, 2);
    QCOMPARE(received[0].value, -2.25);
    // Unlike DelSubscriber, Clear() drops the entry itself, so a later search for id 1 finds
    // nothing.
    subscribers.Clear();
    QVERIFY(subscribers.FindListSubscriber(1) == subscribers.end());
}

void tst_SessionSubscriptions::tradeTableNotifies()
{
    m_core.clear();
    m_core.copyRecord(CORE_EMIT_EVENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        // The payload hangs on a pointer inside the event, so its bytes are appended behind the
        // event and read back at offset sizeof(ZQEvent).
        const auto* event = reinterpret_cast<const ZQEvent*>(p2);
        return QByteArray(reinterpret_cast<const char*>(event), sizeof *event)
            + QByteArray(static_cast<const char*>(event->data), event->length);
    });
    int session = 0;
    Ids::CoreDealingNotifier notifier(&session);
    Ids::TradeTable table;
    // Without a notifier set, enabling the table must emit nothing.
    table.Enable();
    QCOMPARE(m_core.count(CORE_EMIT_EVENT), 0);
    table.SetIdsObject(&notifier);
    table.SetEnabled(true);
    table.Disable();
    const auto emitted = m_core.take(CORE_EMIT_EVENT);
    QCOMPARE(int(emitted.size()), 2);
    int kinds[2];
    for (int i = 0; i < 2; ++i) {
        const ZQEvent event = emitted[i].as<ZQEvent>();
        QCOMPARE(event.code, ZQDEALING_EVENT_NOTIFY);
        QCOMPARE(QByteArray(event.text), QByteArray(ZQ_DEALING_EVENT_NAME));
        QCOMPARE(event.length, int(sizeof(CommonDealingRequest)));
        CommonDealingRequest request;
        std::memcpy(
            static_cast<void*>(&request), emitted[i].record.constData() + sizeof(ZQEvent), sizeof request);
        QCOMPARE(request.account, static_cast<void*>(&session));
        QVERIFY(!request.data);
        kinds[i] = request.type;
    }
    // Enabling is announced as type 9 and disabling as type 10, in the order of the calls.
    QCOMPARE(kinds[0], 9);
    QCOMPARE(kinds[1], 10);
}

// The slots defined below are already declared in the class, so the main function and the moc
// output can come before them.
QTEST_MAIN(tst_SessionSubscriptions)
#include "tst_sessionsubscriptions.moc"

void tst_SessionSubscriptions::hostileXmlListBuildsNothing_data()
{
    // In each row, change is applied to the second of three records. The texts say "instrument 1"
    // because records are counted from 0; range faults quote the attribute and its value instead.
    typedef QList<QPair<QByteArray, QByteArray>> Change;
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("fault");
    // The tab is written as a reference because XML turns a literal tab in an attribute into a
    // space, which would pass as text.
    QTest::newRow("tab in the name") << Change { { "Id", "GBP&#9;USD" } }
                                     << "instrument 1: the name is not text";
    QTest::newRow("empty name") << Change { { "Id", "" } } << "instrument 1: the name is not text";
    QTest::newRow("no name") << Change { { "Id", "-" } } << "instrument 1: the name is not text";
    QTest::newRow("delete in the cross quote")
        << Change { { "CrossQuote", "G\x7fP" } } << "instrument 1: a currency name is not text";
    QTest::newRow("line break in the base currency")
        << Change { { "BaseVal", "GB&#10;" } } << "instrument 1: a currency name is not text";
    QTest::newRow("carriage return in the alias")
        << Change { { "Alias", "GBP&#13;USD" } } << "instrument 1: Alias is not text";
    // 70000 exceeds 65535, the largest unsigned 16-bit value.
    QTest::newRow("divider past 16 bits")
        << Change { { "Divider", "70000" } } << "Divider \"70000\" out of range";
    // "1e4" equals 10000 as a floating-point number, but the divider has to be written as a plain
    // integer.
    QTest::newRow("divider not a number")
        << Change { { "Divider", "1e4" } } << "Divider \"1e4\" out of range";
    QTest::newRow("negative id") << Change { { "InstrId", "-1" } } << "InstrId \"-1\" out of range";
    QTest::newRow("id past a byte") << Change { { "InstrId", "300" } } << "InstrId \"300\" out of range";
    QTest::newRow("reverse past a byte") << Change { { "Reverse", "256" } } << "Reverse \"256\" out of range";
    QTest::newRow("lot not a number") << Change { { "MinLot", "many" } } << "MinLot \"many\" out of range";
    // Qt's own number conversion accepts "nan", so a successful conversion alone does not show
    // that the value is usable.
    QTest::newRow("commission not a number")
        << Change { { "Commiss", "nan" } } << "Commiss \"nan\" is not a number";
}

// An XML instrument list with one record that is not what an instrument holds changes nothing:
// the session keeps the instruments it had, no quote is subscribed or dropped, and one log line
// says why.
void tst_SessionSubscriptions::hostileXmlListBuildsNothing()
{
    // The alias is needed because the comma in the full type would split the arguments of the
    // QFETCH macro.
    typedef QList<QPair<QByteArray, QByteArray>> Change;
    QFETCH(Change, change);
    QFETCH(QString, fault);
    CIdsObject session(nullptr, nullptr);
    auto feed = [&session](const QByteArray& chunk) {
        CIdsStreamPacket packet = SessionTest::Received(216, chunk);
        session.ReciveIDSMessage(packet, DataConnect);
    };
    m_core.clear();
    // A good list first gives the session something to lose: without it, an unchanged session
    // could not be told from an emptied one.
    feed(XmlInstrumentList(XmlInstrument(1, "EUR", "USD") + XmlInstrument(2, "USD", "JPY")));
    QCOMPARE(session.GetInstruments().Size(), 2);
    QCOMPARE(int(m_core.take(ZQTR_ADD_SUBSCRIBE_INSTRUMENT).size()), 2);

    m_core.clear();
    // Good records stand on both sides of the bad one. Applying the list up to the fault, or just
    // skipping the bad record, would change the names or send subscriptions.
    feed(XmlInstrumentList(XmlInstrument(1, "EUR", "USD") + XmlInstrument(3, "GBP", "USD", change)
        + XmlInstrument(4, "EUR", "JPY")));
    QStringList names;
    for (const auto& item : session.GetInstruments().GetItems())
        names << item->GetIdentifier();
    // Sorting keeps the check independent of the order in which the session holds its items.
    names.sort();
    QCOMPARE(names, (QStringList { QStringLiteral("EURUSD"), QStringLiteral("USDJPY") }));
    QCOMPARE(m_core.count(ZQTR_ADD_SUBSCRIBE_INSTRUMENT), 0);
    QCOMPARE(m_core.count(ZQTR_DEL_SUBSCRIBE_INSTRUMENT), 0);
    QStringList refused;
    // Other log lines may appear as well; only those about a refusal are counted.
    for (const auto& line : m_core.take(CORE_OUT_TO_LOGFILE))
        if (line.record.contains("refused"))
            refused << QString::fromLatin1(line.record);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused[0].contains(QStringLiteral("instrument list was refused")), qPrintable(refused[0]));
    QVERIFY2(refused[0].contains(fault), qPrintable(refused[0]));

    // The same list with the record whole is taken.
    feed(XmlInstrumentList(
        XmlInstrument(1, "EUR", "USD") + XmlInstrument(3, "GBP", "USD") + XmlInstrument(4, "EUR", "JPY")));
    // The new list replaces the old one rather than adding to it: ids 1, 3 and 4 remain, and id 2
    // is gone.
    QCOMPARE(session.GetInstruments().Size(), 3);
    QVERIFY(session.getInstrumentForId(3));
}
