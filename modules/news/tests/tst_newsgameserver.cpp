// The news module in a real core of this process, in game mode, against the real game server
// module on free ports: the stores log in to the local news server, read the game's history in
// their own code page, fetch a body, and the main window hears of the link on the GUI thread.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/newsmessages.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "services/files/folders.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/serverconfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// The news module object of the loaded library: the code of this test reaches the library's
// one module through it.
CModule* g_module = nullptr;
// Stands for the main window: the news module finds it and reports to it.
int g_mainWindow = 0;

struct Status
{
    int component, state, importance;
    QString text;
    bool guiThread;
};
// Guards g_statuses, since a report may come on another thread than the one that runs the checks.
// RecordingSend appends under it, and readers hold it while they copy or iterate.
QMutex g_lock;
QList<Status> g_statuses;

// The send function handed to the loaded modules. It notes the news module's registration, plays
// the main window, and passes the rest on to the real core. The test's own messages go straight to
// InProcessCore::Send and do not come through here.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The registration is only observed: there is no return here, so the core still receives it
    // and m_core.Interface() can find the module afterwards.
    if (message == CORE_ADD_INTERFACE && p1) {
        const auto* record = reinterpret_cast<const coreAddInterface*>(p1);
        if (std::strcmp(record->name, "zqNewsVantor") == 0)
            g_module = static_cast<CModule*>(record->object);
    }
    // The main window lookup is answered here and does not reach the core. On entry count is the
    // room in handles, on return the number filled in; with no room the query goes on to the core.
    if (message == CORE_GET_INTERFACE && p1) {
        auto* query = reinterpret_cast<coreNameInterface*>(p1);
        if (std::strcmp(query->type, "MAINWINDOW") == 0 && query->count > 0) {
            query->handles[0] = &g_mainWindow;
            query->count = 1;
            return 0;
        }
    }
    // g_mainWindow is a plain int of which only the address matters. Its messages must end here,
    // because the core has no object behind that address.
    if (object == &g_mainWindow) {
        if (message == MWI_SET_CONNECTION_STATUS) {
            const auto* status = reinterpret_cast<const mwiConnectionStatus*>(p1);
            QMutexLocker lock(&g_lock);
            g_statuses << Status { status->component, status->status, status->importance,
                QString::fromUtf16(status->text), QThread::currentThread() == qApp->thread() };
        }
        return message == NI_UPDATE_NEWS_MAIN ? 1 : 0;
    }
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

// Null until RecordingSend has seen the registration during Load or StartObjects. It sits outside
// the unnamed namespace so that other translation units can link to it.
CModule* GetModule()
{
    return g_module;
}

class tst_NewsGameServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageSwitch_data();
    void messageSwitch();
    void storesReadTheGame();

private:
    // The unchecked cast holds because g_module is set only from the record named "zqNewsVantor".
    // It may be dereferenced only after initTestCase() has succeeded.
    NewsfeedModule::CNewsfeedModule* module() const
    {
        return static_cast<NewsfeedModule::CNewsfeedModule*>(g_module);
    }
    // A news indicator's creation makes the store of the module's current language.
    NewsfeedModule::CSingleLanguageNewsManager* open(int languageIndex, const char* code);
    // Returns a copy taken under the lock. Before the first report the fields are -1, so a polling
    // check for state 2 or 0 simply keeps waiting.
    Status lastStatus() const
    {
        QMutexLocker lock(&g_lock);
        return g_statuses.isEmpty() ? Status { -1, -1, -1, QString(), false } : g_statuses.last();
    }

    // Declared before m_core and so destroyed after it: the folder with the configuration and game
    // files outlives the core that uses them.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_news = nullptr;
};

// Builds a private data prefix, then loads and starts the modules. The configuration files are
// written before Load, so they are in place whenever a module reads them.
void tst_NewsGameServer::initTestCase()
{
    // Set before the modules are loaded, so that code resolving the home directory through HOME
    // lands in the temporary folder.
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    const QString etc = m_prefix.filePath(QStringLiteral("etc"));
    QVERIFY(QDir().mkpath(etc));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
    QVERIFY(ZqTest::WriteFile(
        etc + QStringLiteral("/gm.cfg"), ZqTest::GameConfig(ZqTest::FreePort(), ZqTest::FreePort())));
    QVERIFY(ZqTest::WriteFile(
        etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(ZqTest::FreePort())));
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_ARENA_MODULE), QStringLiteral(ZQ_NEWS_MODULE) }, &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_news = m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    // Both are needed later: m_news is the handle messages are sent to, g_module the C++ object
    // whose stores are inspected directly.
    QVERIFY(m_news && g_module);
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
    // The shipped keyword and link-phrase files in the folder the stores read them from.
    const QString keywords = Common::GetPathByFolderType(
        g_module->GetSendFunction(), g_module->GetCoreHandle(), ZQ_FOLDERS(162));
    QVERIFY(!keywords.isEmpty() && QDir().mkpath(keywords));
    for (const char* name : { "NewsKeyWords.xml", "NewsLinkPhrases.xml" }) {
        // QFile::copy refuses to overwrite and returns false, so a file already there has to go
        // first.
        QFile::remove(keywords + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(QFile::copy(QStringLiteral(ZQ_NEWS_ETC "/") + QLatin1String(name),
            keywords + QLatin1Char('/') + QLatin1String(name)));
    }
}

void tst_NewsGameServer::cleanupTestCase()
{
    m_core.Stop();
}

// Switches the module's language, creates an indicator from a zeroed record and looks the store up
// by its code. The index and the code must name the same language, as 1 and "eng" do. Returns null
// when the switch is refused or no such store exists; the creation's own answer is not consulted.
NewsfeedModule::CSingleLanguageNewsManager* tst_NewsGameServer::open(int languageIndex, const char* code)
{
    if (ZqTest::InProcessCore::Send(m_news, NEWS_CHANGE_ALL_LANGUAGE, 0, languageIndex) != 0)
        return nullptr;
    coreCreateIndicator record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    ZqTest::InProcessCore::Send(m_news, CORE_CREATE_INDICATOR_OBJECT, P(&record), 0);
    const auto& stores = module()->GetNewsManager()->GetStores();
    auto it = stores.find(QString::fromLatin1(code));
    return it == stores.end() ? nullptr : it->second;
}

// The order matters: the values index answers[] and names[] in messageSwitch_data() and travel as
// int in the "argument" column.
enum Argument { Null, Foreign, Live };

// Turns each table line into up to three test rows, leaving out the -2 entries. The line for
// CORE_GET_ITEM_KIND, with 0, -2, 0, gives a "null" and a "live" row, both expecting 0.
void tst_NewsGameServer::messageSwitch_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("answer");
    struct Row
    {
        unsigned message;
        int null, foreign, live; // -2: no such row
    };
    // The indicator and window messages name an object of the module's; a foreign one is refused.
    const Row rows[] = {
        { CORE_UPDATE_DPA, 1, 1, -2 },
        { CORE_CREATE_INDICATOR_OBJECT, 1, -2, -2 },
        { CORE_GET_ITEM_KIND, 0, -2, 0 },
        { CORE_GET_OUT_DATA_ARRAY, 1, 1, -2 },
        { CORE_GET_COUNT_DATA_ARRAY, 1, 1, -2 },
        { CORE_GET_NEED_COUNT_IN_DATA_POINT, 1, 1, -2 },
        { CORE_ADD_OWNER_DPA, 1, 1, -2 },
        { CORE_DELETE_INDICATOR_OBJECT, 1, 1, -2 },
        { CORE_SHOW_PROPERTY_DIALOG, 1, 1, -2 },
        { MWI_TEST_PROXY, 1, -2, -2 },
        { 5004, -2, 1, -2 },
        { 5005, -2, 1, -2 },
        { 5011, -2, 1, -2 },
        { 5020, 0, -2, 0 },
        { 5022, 1, -2, -2 },
        { NI_LIST_LANGUAGES, 0, -2, 0 },
        { NI_SHOW_NEWS, 0, 0, -2 },
        { NEWS_SET_INDICATOR_INSTRUMENT, 1, 1, -2 },
        { NEWS_SET_INDICATOR_LANGUAGE, 1, 1, -2 },
        { 16506, 0, 0, -2 },
        { 3044, 0, 0, -2 },
    };
    for (const Row& row : rows) {
        const int answers[] = { row.null, row.foreign, row.live };
        const char* names[] = { "null", "foreign", "live" };
        for (int a = Null; a <= Live; ++a) {
            if (answers[a] != -2)
                QTest::addRow("%u %s", row.message, names[a]) << row.message << a << answers[a];
        }
    }
}

void tst_NewsGameServer::messageSwitch()
{
    QFETCH(unsigned, message);
    QFETCH(int, argument);
    QFETCH(int, answer);
    // A record big enough for every message's p1 and p2, zeroed; "live" is a record the message
    // fills, "foreign" one the module never made.
    std::vector<char> p1(16384, 0);
    std::vector<char> p2(16384, 0);
    // The first eight bytes get a non-zero pattern, so that a message which writes zeros there can
    // be told from one that writes nothing.
    if (argument == Live)
        std::fill(p1.begin(), p1.begin() + 8, char(0x7f));
    // The null case clears both parameters, not just the first.
    ZQ_WPARAM first = argument == Null ? 0 : P(p1.data());
    ZQ_LPARAM second = argument == Null ? 0 : ZQ_LPARAM(p2.data());
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, message, first, second), answer);
    if (argument == Live && message == NI_LIST_LANGUAGES) {
        // The message leaves a pointer to its list at the start of p1; memcpy takes it out of the
        // char buffer without an aliasing cast.
        newsLanguageList* list = nullptr;
        std::memcpy(&list, p1.data(), sizeof list);
        QVERIFY(list && list->count == 8);
    }
    // The four bytes held 0x7f before the call, so finding zeros proves that the message wrote
    // them.
    if (argument == Live && message == 5020)
        QCOMPARE(QByteArray(p1.data(), 4), QByteArray(4, '\0'));
}

void tst_NewsGameServer::storesReadTheGame()
{
    // The record works both ways: it goes in with state 1 and must come back with 0, besides the
    // message's own answer of 0.
    coreStateStartGameMode gameOn { 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_GAME_MODE_ON, P(&gameOn), 0), 0);
    QCOMPARE(gameOn.state, 0);

    NewsfeedModule::CSingleLanguageNewsManager* eng = open(1, "eng");
    QVERIFY(eng);
    // The polling macros run the event loop between attempts, which lets queued work on the GUI
    // thread go on while the history arrives.
    QTRY_VERIFY_WITH_TIMEOUT(eng->GetNewsCount() > 0, 20000);
    // A title such as "Market update 12: EUR at 1.08512" matches; the price needs one digit before
    // the point and exactly five after it.
    const QRegularExpression headline(QStringLiteral("^Market update \\d+: EUR at \\d\\.\\d{5}$"));
    int withBody = 0;
    {
        // Held for the whole walk, so that no news can be stored under the iterators.
        QMutexLocker lock(&eng->GetMutex());
        for (auto it = eng->BeginId(); it != eng->EndId(); ++it) {
            QVERIFY2(headline.match(it->second->GetTitle()).hasMatch(), qPrintable(it->second->GetTitle()));
            // The shipped keywords link the headline to EUR alone.
            QCOMPARE(it->second->GetSymbols(), std::vector<QString> { QStringLiteral("EUR") });
            // A later hit replaces an earlier one, so the last id with a body in the store's order
            // remains; 0 means that none was found.
            if (it->second->IsHaveBody())
                withBody = it->first;
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus().state, 2, 10000);
    const Status connected = lastStatus();
    QCOMPARE((QList<int> { connected.component, connected.state, connected.importance }),
        (QList<int> { 4, 2, 1 }));
    QCOMPARE(connected.text, QStringLiteral("127.0.0.1"));
    {
        QMutexLocker lock(&g_lock);
        for (const Status& status : g_statuses)
            QVERIFY(status.guiThread);
    }

    // The body of the first news that has one, with its line break.
    QVERIFY(withBody > 0);
    // Taken before ShowNews(), so that the window it opens can be told from those already there.
    const QWidgetList before = QApplication::topLevelWidgets();
    eng->ShowNews(withBody);
    QTRY_VERIFY_WITH_TIMEOUT(eng->FindNews(withBody)->IsBodyLoaded(), 10000);
    QVERIFY2(eng->FindNews(withBody)->GetBody().contains(QLatin1Char('\n')),
        qPrintable(eng->FindNews(withBody)->GetBody()));
    QVERIFY(eng->FindNews(withBody)->GetBody().startsWith(QStringLiteral("Session note ")));
    // Its body window: no main window here takes it along at the end, so the user closes it.
    QPointer<QWidget> body;
    // The lambda is evaluated anew on each attempt. The window is recognised by its class name as
    // a string and kept in a QPointer, which turns null once the window is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!before.contains(window) && window->inherits("NewsfeedModule::NewsFormDialog"))
                    body = window;
            return !body.isNull();
        }(),
        10000);
    body->close();
    // Closing must also destroy the window, and that may take another turn of the event loop,
    // hence the polling.
    QTRY_VERIFY(body.isNull());

    NewsfeedModule::CSingleLanguageNewsManager* rus = open(0, "rus");
    QVERIFY(rus);
    QTRY_VERIFY_WITH_TIMEOUT(rus->GetNewsCount() > 0, 20000);
    {
        QMutexLocker lock(&rus->GetMutex());
        QVERIFY2(rus->BeginId()->second->GetTitle().startsWith(QString::fromUtf8("Обзор рынка ")),
            qPrintable(rus->BeginId()->second->GetTitle()));
    }

    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_GAME_MODE_OFF, 0, 0), 0);
    // The report may come after the message has returned, so the text is polled first; state and
    // thread are then read from that last report.
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus().text, QStringLiteral("Disconnected"), 10000);
    QCOMPARE(lastStatus().state, 0);
    QVERIFY(lastStatus().guiThread);
}

QTEST_MAIN(tst_NewsGameServer)
#include "tst_newsgameserver.moc"
