/*
 * Loads the quotes module into a real core and drives its table through messages, checking the
 * answers, the widgets and the log of what the modules sent. Load() builds a core with the shell,
 * a fixture dealing module and the quotes module; Start() also starts the objects and the main
 * window. A test that cares about the start itself calls Load(), shapes the dealing fixture, and
 * starts the objects on its own. Tables are made and deleted by message, and cleanup() drops the
 * core after each test.
 */
#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/property.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/quotes/view/tablecomponentinterface.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Message parameters are integers, so records and handles travel as addresses. Nothing is copied,
// and the object has to live until the call is over.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// What the modules sent through the core; 3001/3002, 16001 and 16040 keep their records.
using Sent = ZqTest::InProcessCore::Message;

// A logged parameter is only an address, and the sender's record may be gone when a test reads the
// log. The bytes are therefore kept with the message; Type(), Capacity() and the check of the
// 16015 record read them.
void KeepRecords(ZqTest::MessageLog& log)
{
    log.copyRecord(CORE_GET_INTERFACE, sizeof(coreNameInterface));
    log.copyRecord(CORE_GET_INTERFACE_COUNT, sizeof(coreNameInterface));
    log.copyRecord(ZQDEALING_GET_LIST_ACCOUNT, sizeof(zqdListDealAccount));
    log.copyRecord(ZQDEALING_SET_POSITION, sizeof(zqdChangePos));
}

// The interface type of 3001/3002, as type/provider/name.
QByteArray Type(const Sent& s)
{
    // Without kept bytes there is no record to decode; the empty result matches no type a test
    // looks for.
    if ((s.message != CORE_GET_INTERFACE && s.message != CORE_GET_INTERFACE_COUNT) || s.record.isEmpty())
        return QByteArray();
    const auto query = s.as<coreNameInterface>();
    // The length is bounded by the field, so a text that fills it with no terminator is still read
    // correctly. A query that names only the type gives "DEALING//".
    return QByteArray(query.type, int(strnlen(query.type, sizeof query.type))) + '/'
        + QByteArray(query.provider, int(strnlen(query.provider, sizeof query.provider))) + '/'
        + QByteArray(query.name, int(strnlen(query.name, sizeof query.name)));
}

// The capacity of 3002 and 16001; -1 for any other message.
int Capacity(const Sent& s)
{
    if (s.message == CORE_GET_INTERFACE && !s.record.isEmpty())
        return s.as<coreNameInterface>().count;
    if (s.message == ZQDEALING_GET_LIST_ACCOUNT && !s.record.isEmpty())
        return s.as<zqdListDealAccount>().count;
    return -1;
}

// The dealing numbers its instruments; the storage tells them apart by that number.
zqdInstrum Instrument(const char* identifier, uint8_t id)
{
    // Zeroed first: the fields left alone are then 0, and the texts copied below without a
    // terminator still end.
    zqdInstrum record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(record.identifier, identifier, std::min(std::strlen(identifier), sizeof record.identifier));
    record.precision = 5;
    record.id = id;
    // The table shows the alias: here the identifier again. The packed field is not aligned.
    const QString alias = QString::fromLatin1(identifier);
    // Copies the UTF-16 units without a bound, so an identifier passed here has to fit the alias
    // field too.
    std::memcpy(reinterpret_cast<char*>(&record) + offsetof(zqdInstrum, alias), alias.utf16(),
        size_t(alias.size()) * sizeof(char16_t));
    return record;
}

} // namespace

// One quotes table in a real core of this process, beside the shell's main window and the
// kit's fixture dealing module.
class tst_QuotesCore : public QObject
{
    Q_OBJECT
private slots:
    // Set before any core exists, so that whatever the modules look up under the home or data
    // folder lands in the temporary one and not in the user's.
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    }
    // QtTest runs this after each test and data row, also when a failed check has left the test
    // early, so each one begins with a core of its own.
    void cleanup() { m_core.reset(); }

    // The capacity is the room in the account request, and -1 means that no such request was sent.
    // The last row expects 2: the record without a session is counted along with the real one.
    void startListsDealingAccounts_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("withoutSession");
        QTest::addColumn<int>("capacity");
        QTest::newRow("no dealing window") << 0 << false << -1;
        QTest::newRow("one account") << 1 << false << 1;
        QTest::newRow("and a record without a session") << 1 << true << 2;
    }
    void startListsDealingAccounts()
    {
        QFETCH(int, windows);
        QFETCH(bool, withoutSession);
        QFETCH(int, capacity);
        // Load() and not Start(): the table looks for accounts while the objects start, so the
        // fixture has to be logged in and shaped before that.
        Load();
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        ::SendMessage(Dealing(), FIXTURE_DEALING_LIST_SHAPE, ZQ_WPARAM(windows), withoutSession ? 1 : 0);
        // Drops what was sent while loading, so the search below finds the look-up made at the
        // start.
        m_core->log().clear();
        m_core->StartObjects();
        // The quotes table's own look-up: every "DEALING" interface, counted, then fetched.
        const std::vector<Sent> sent = m_core->messages();
        // The count is the anchor of the sequence; the checks below take the messages right behind
        // it, so another message in between fails the test.
        auto it = std::find_if(sent.begin(), sent.end(),
            [](const Sent& s) { return s.message == CORE_GET_INTERFACE_COUNT && Type(s) == "DEALING//"; });
        QVERIFY(it != sent.end());
        QCOMPARE(it[1].message, CORE_GET_INTERFACE);
        QCOMPARE(Type(it[1]), QByteArray("DEALING//"));
        // Room for one, since the fixture is the only dealing interface loaded here.
        QCOMPARE(Capacity(it[1]), 1);
        QCOMPARE(it[2].message, unsigned(ZQDEALING_GET_COUNT_ACCOUNT));
        QCOMPARE(it[2].object, Dealing());
        // Searched from the table's look-up onwards, so an earlier account request is not taken
        // for it.
        const auto list = std::find_if(
            it, sent.end(), [](const Sent& s) { return s.message == ZQDEALING_GET_LIST_ACCOUNT; });
        QCOMPARE(list == sent.end() ? -1 : Capacity(*list), capacity);
    }

    // Each row has three expected answers: for a null first parameter, for an address the module
    // does not know, and for a valid one. An unknown answer of -1 leaves that check out.
    void messageSwitch_data()
    {
        QTest::addColumn<unsigned>("message");
        QTest::addColumn<int>("nullAnswer");
        QTest::addColumn<int>("unknownAnswer");
        QTest::addColumn<int>("liveAnswer");
        const unsigned handles[] = { CORE_LOAD_REQUEST, CORE_SAVE_REQUEST, MWI_FILL_DEFAULT_INSTRUMENTS,
            ZQ_WINDOW_COMPONENT_DELETE, ZQ_WINDOW_COMPONENT_RESIZE, ZQ_WINDOW_COMPONENT_TAKE_FOCUS,
            ZQ_WINDOW_COMPONENT_SHOW };
        for (unsigned m : handles)
            QTest::addRow("%u", m) << m << 1 << 1 << 0;
        // Records rather than handles: an unknown handle does not apply.
        for (unsigned m : { unsigned(ZQ_WINDOW_COMPONENT_CREATE), unsigned(ZQ_WINDOW_COMPONENT_GET_UNAME),
                 unsigned(CORE_IS_COMPONENT_EXIST) })
            QTest::addRow("%u", m) << m << 1 << -1 << 0;
        // A message the table does not handle answers 0 whatever it is given, even null.
        QTest::newRow("other message") << 5999u << 0 << 0 << 0;
    }
    void messageSwitch()
    {
        QFETCH(unsigned, message);
        QFETCH(int, nullAnswer);
        QFETCH(int, unknownAnswer);
        QFETCH(int, liveAnswer);
        Start();
        QWidget host;
        // The resize message fits the table to its host, which is why the widget is later compared
        // with this size.
        host.resize(300, 150);
        auto* table = Create(&host);
        QVERIFY(table);
        // The second parameter is a real node in each call, so a refusal can only come from the
        // first.
        QCOMPARE(ToTable(message, 0, Node()), nullAnswer);
        // The address of an int is not null but belongs to no table, so the module has to refuse
        // it as a handle it never gave out.
        int unknown = 0;
        if (unknownAnswer >= 0)
            QCOMPARE(ToTable(message, P(&unknown), Node()), unknownAnswer);
        // Receives the component's picture. The size field is the room on entry and the number of
        // bytes written on return, which is how the PNG check below uses it.
        std::vector<uint8_t> buffer(65536, 0);
        zqwcNameCompUnicode name {};
        name.buffer = buffer.data();
        name.size = int32_t(buffer.size());
        int32_t exists = 7;
        zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
        // The table itself is the parameter of the handle messages; the three that take a record
        // replace it.
        ZQ_WPARAM p1 = P(table);
        if (message == ZQ_WINDOW_COMPONENT_GET_UNAME)
            p1 = P(&name);
        else if (message == CORE_IS_COMPONENT_EXIST)
            p1 = P(&exists);
        else if (message == ZQ_WINDOW_COMPONENT_CREATE)
            p1 = P(&create);
        QCOMPARE(ToTable(message, p1, Node()), liveAnswer);
        if (message == ZQ_WINDOW_COMPONENT_GET_UNAME) {
            QCOMPARE(QString::fromUtf16(name.name), QStringLiteral("Table"));
            QVERIFY(!QImage::fromData(buffer.data(), name.size, "PNG").isNull());
        }
        if (message == ZQ_WINDOW_COMPONENT_RESIZE)
            QCOMPARE(table->GetWidget()->size(), QSize(300, 150));
        if (message == ZQ_WINDOW_COMPONENT_CREATE) {
            // This second table came from the message under test, so it is deleted here, apart
            // from the one made at the top.
            QVERIFY(create.component);
            QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(create.component)), 0);
        }
        // When the message under test was the deletion, the table is already gone.
        if (message != ZQ_WINDOW_COMPONENT_DELETE)
            QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(table)), 0);
        // A handle is good for one deletion: the second is refused, which shows that the module
        // has forgotten the table.
        QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(table)), 1);
        if (m_serializer)
            ::SendMessage(Core(), CORE_SZ_STOP, P(m_serializer), 0);
        // The serializer belongs to the core that cleanup() destroys. Cleared here, it makes
        // Node() open a new one in the next row's core.
        m_serializer = nullptr;
    }

    void componentExistFollowsTheMainWindow()
    {
        Start();
        // Neither 0 nor 1, so the check below proves that the module wrote the value.
        int32_t exists = 7;
        QCOMPARE(ToTable(CORE_IS_COMPONENT_EXIST, P(&exists)), 0);
        QCOMPARE(exists, 1);
        // The main window's level property (0, 3) switched off.
        corePropertyAddress address { 0, 3, 1 };
        levels::Property property(0, 3, false);
        ::SendMessage(Core()->mainWindowInterface(), CORE_SET_MODULE_PROPERTY, P(&address), P(&property));
        // The answer is 0 both times; whether the component exists is told by the int alone, and
        // it follows the property without a restart.
        QCOMPARE(ToTable(CORE_IS_COMPONENT_EXIST, P(&exists)), 0);
        QCOMPARE(exists, 0);
    }

    void defaultInstrumentsAndHighlight()
    {
        Start();
        const zqdInstrum instruments[]
            = { Instrument("USDJPY", 1), Instrument("EURUSD", 2), Instrument("GBPUSD", 3) };
        ::SendMessage(Dealing(), FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments), 3);
        QWidget host;
        auto* first = Create(&host);
        auto* second = Create(&host);
        // Fills the table it is given and no other, so the second stays empty until its own
        // message.
        QCOMPARE(ToTable(MWI_FILL_DEFAULT_INSTRUMENTS, P(first)), 0);
        const QStringList order = Rows(first);
        QCOMPARE(order.size(), 3);
        QVERIFY(Rows(second).isEmpty());
        // The storage's order is the instruments manager's.
        QCOMPARE(QSet<QString>(order.begin(), order.end()),
            QSet<QString>({ QStringLiteral("USDJPY"), QStringLiteral("EURUSD"), QStringLiteral("GBPUSD") }));
        QCOMPARE(ToTable(MWI_FILL_DEFAULT_INSTRUMENTS, P(second)), 0);
        QCOMPARE(Rows(second), order);

        // Its own highlight changes nothing; another module's selects the row in each table.
        Highlight(order[1], TableInterface());
        // The sender in the event is the table's own interface, so the highlight is ignored and no
        // row is current yet.
        QCOMPARE(Current(first), -1);
        // Only its address matters: a sender that is not the table's interface.
        int otherModule = 0;
        Highlight(order[2], &otherModule);
        QCOMPARE(Current(first), 2);
        QCOMPARE(Current(second), 2);
        // An instrument without a row leaves the selection where it was, at row 2.
        Highlight(QStringLiteral("NOSUCH"), &otherModule);
        QCOMPARE(Current(first), 2);

        // An instrument leaving the storage leaves every table.
        ::SendMessage(Dealing(), FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments), 1);
        // The same array was passed with a count of 1, so only its first instrument remains.
        QCOMPARE(Rows(first), QStringList({ QStringLiteral("USDJPY") }));
        QCOMPARE(Rows(second), QStringList({ QStringLiteral("USDJPY") }));
        QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(first)), 0);
        QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(second)), 0);
    }

    // A double click on a row: without an account the user is told to log in and the dealing
    // desk hears nothing; logged in, the desk gets one 16015 for the row's instrument.
    void doubleClickTradesThroughTheDealingDesk()
    {
        Start();
        const zqdInstrum instruments[] = { Instrument("EURUSD", 1) };
        ::SendMessage(Dealing(), FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments), 1);
        QWidget host;
        auto* table = Create(&host);
        QVERIFY(table);
        QCOMPARE(ToTable(MWI_FILL_DEFAULT_INSTRUMENTS, P(table)), 0);
        QAbstractItemModel* model = View(table)->model();
        QString shown;
        // The message box runs its own event loop inside the double click. This timer, set
        // beforehand, fires in that loop, keeps the text and closes the box; without it the call
        // below would not return. If no box appears, the text stays empty and the comparison
        // fails.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        m_core->log().clear();
        QVERIFY(QMetaObject::invokeMethod(model, "ItemDoubleClick", Q_ARG(int, 0)));
        QCOMPARE(shown, QStringLiteral("To access this information please login to the platform"));
        QCOMPARE(Positions().size(), size_t(0));

        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        QCOMPARE(::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0), 0);
        // Leaves only the second double click in the log, so exactly one position request is
        // expected.
        m_core->log().clear();
        QVERIFY(QMetaObject::invokeMethod(model, "ItemDoubleClick", Q_ARG(int, 0)));
        const std::vector<Sent> sent = Positions();
        QCOMPARE(sent.size(), size_t(1));
        // The request has to go to the dealing interface itself.
        QCOMPARE(sent.front().object, Dealing());
        // Decoded apart from our own declaration of the record: no quote yet, so no price.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("record.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sent.front().record);
        // Closed before the reader starts, so the bytes are on disk.
        file.close();
        QProcess python;
        // The format is little-endian without padding: 8 + 8 + 20 + 4 + 8 = 48 bytes. A record of
        // any other length makes unpack raise an error, and the exit code is then not 0. The
        // session differs from run to run, so it is only tested for being set.
        python.start(QStringLiteral("python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import struct,sys\n"
                               "d=open(sys.argv[1],'rb').read()\n"
                               "iface,session,name,op,price=struct.unpack('<QQ20sid',d)\n"
                               "print(iface,session!=0,name.rstrip(b'\\0').decode(),op,repr(price))\n"),
                file.fileName() });
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.exitCode(), 0);
        // In order: interface 0, a session, the row's instrument, operation 0 and price 0.0.
        QCOMPARE(python.readAllStandardOutput(), QByteArray("0 True EURUSD 0 0.0\n"));
        QCOMPARE(ToTable(ZQ_WINDOW_COMPONENT_DELETE, P(table)), 0);
    }

private:
    void Load()
    {
        m_core = std::make_unique<ZqTest::InProcessCore>();
        Core()->folders().setCurrentDir();
        // Has to come before the modules load, so that records are kept from their first message
        // on.
        KeepRecords(m_core->log());
        QCOMPARE(
            m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"),
                             QStringLiteral(ZQ_QUOTES_MODULE) },
                &ZqTest::InProcessCore::Record),
            0);
    }
    // The order matters: the modules have to be loaded before their objects start, and the main
    // window comes last.
    void Start()
    {
        Load();
        m_core->StartObjects();
        QVERIFY(m_core->StartMainWindow());
    }
    // Returns copies, so the result stays good after the log is cleared.
    std::vector<Sent> Positions() const
    {
        std::vector<Sent> positions;
        const std::vector<Sent> sent = m_core->messages();
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(positions),
            [](const Sent& s) { return s.message == ZQDEALING_SET_POSITION; });
        return positions;
    }
    CCore* Core() const { return m_core->get(); }
    void* Interface(const char* type, const char* name) const
    {
        return m_core->Interface(type, "QUORVEL", name);
    }
    void* Dealing() const { return Interface("DEALING", "VantorDealingQuorvel"); }
    void* TableInterface() const { return Interface("Windowcomponent", "QuoteVantorTable"); }
    // Looks the interface up on each call, so it follows the core of the current test.
    int ToTable(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0) const
    {
        return ::SendMessage(TableInterface(), message, p1, p2);
    }
    // Returns null when the module refuses. The cast from a void pointer is unchecked and relies
    // on the component being exactly this type. The caller deletes the table by message.
    QuotesModule::TableComponentInterface* Create(QWidget* host) const
    {
        zqwcCreateComponent create { host, nullptr, nullptr, 0 };
        if (ToTable(ZQ_WINDOW_COMPONENT_CREATE, P(&create)) != 0)
            return nullptr;
        return static_cast<QuotesModule::TableComponentInterface*>(create.component);
    }
    // A node of a serializer file for the desktop messages.
    ZQ_LPARAM Node()
    {
        // Opened on first use and reused until m_serializer is cleared, so several messages in one
        // test share a node.
        if (!m_serializer) {
            coreSzCreate file {};
            const QString path = m_home.filePath(QStringLiteral("desk.xml"));
            // Two bytes for each UTF-16 unit; the zeroed record supplies the terminator.
            std::memcpy(file.path, path.utf16(), size_t(path.size()) * 2);
            ::SendMessage(Core(), CORE_SZ_START, P(&file), 0);
            m_serializer = file.serializer;
            coreCreateNode root {};
            root.serializer = m_serializer;
            std::strcpy(root.name, "Table");
            ::SendMessage(Core(), CORE_SZ_CREATE_NODE, P(&root), 0);
            m_node = coreSzNode { m_serializer, root.node, 0 };
        }
        // The address of a member and not of a local, so it stays valid after the return.
        return reinterpret_cast<ZQ_LPARAM>(&m_node);
    }
    static QAbstractItemView* View(QuotesModule::TableComponentInterface* table)
    {
        return qobject_cast<QAbstractItemView*>(table->GetWidget());
    }
    // The first column from top to bottom, which is the alias; Instrument() makes it equal to the
    // identifier.
    static QStringList Rows(QuotesModule::TableComponentInterface* table)
    {
        QStringList rows;
        QAbstractItemModel* model = View(table)->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, 0).data().toString();
        return rows;
    }
    // The current row, or -1 while none is selected.
    static int Current(QuotesModule::TableComponentInterface* table)
    {
        const QModelIndex current = View(table)->currentIndex();
        return current.isValid() ? current.row() : -1;
    }
    // Emits the highlight as another module would: the event is looked up by name in the core,
    // then sent with a record that points to the payload. The sender in the payload is what lets
    // the table tell its own highlight from another's.
    void Highlight(const QString& identifier, void* sender) const
    {
        coreHighlightInstrument payload {};
        std::memcpy(payload.instrument, identifier.utf16(), size_t(identifier.size()) * 2);
        payload.eventInterface = sender;
        coreGetEvents get {};
        std::strcpy(get.name, "HighlightActiveInstrumentEvent");
        ::SendMessage(Core(), CORE_EVENT_GET, P(&get), 0);
        ZQEvent record {};
        record.event = get.event;
        std::strcpy(record.text, "HighlightActiveInstrumentEvent");
        record.code = ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT;
        // Points to a local of this function, so the payload can be read only while the event is
        // being delivered.
        record.data = &payload;
        record.length = int32_t(sizeof payload);
        ::SendMessage(Core(), CORE_EMIT_EVENT, P(get.event), reinterpret_cast<ZQ_LPARAM>(&record));
    }

    // Declared before the core and so destroyed after it: the folder is still there while the
    // modules shut down.
    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    void* m_serializer = nullptr;
    // Holds the serializer's address, so it is good only as long as m_serializer is.
    coreSzNode m_node {};
};

QTEST_MAIN(tst_QuotesCore)
#include "tst_quotescore.moc"
