// Message downloads on the fake core from a loopback server on Python's http.server: the header,
// body and banner of a number, the loaded marks, the queue, local pages, failures, a logout in
// the middle; the download helper through a proxy and against a self-signed HTTPS server.

#include "modules/messages/tests/mailboxfixture.h"
#include "modules/messages/tests/messageserver.h"

#include "api/corerecords.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/messageviewmodel.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/messages/download/httphelper.h"
#include "modules/messages/download/messageprovider.h"
#include "modules/messages/policy/showmessagepolicymanger.h"
#include "modules/messages/storage/messagestorage.h"
#include "net/tests/tinyproxy.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Makes the parent folders first, so callers can name a path in a folder that does not exist yet.
// An existing file is truncated, which the kill test needs when it puts an older marks file back.
// A failed mkpath shows up as a failed open.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Evaluates an XPath expression with the external xmllint. If the tool cannot start or prints
// nothing the result is empty, which fails the callers' comparisons, as they all expect a digit.
// The trim removes the line end that xmllint adds.
QByteArray Lint(const QString& file, const QString& xpath)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), xpath, file });
    lint.waitForFinished(30000);
    return lint.readAllStandardOutput().trimmed();
}
} // namespace

// The slots share one server, one fixture and one growing store, and Qt Test runs them in the
// order they are declared. Later slots count on what earlier ones left: 301 already marked, the
// exact number of marks, requests and messages. Moving a slot, or adding one that stores a
// message, can change the figures expected further down.
class tst_MessageDownload : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: pages first, then the server, then the table that quotes the server's
    // addresses, then the module, and the login last.
    void initTestCase()
    {
        QVERIFY(m_pages.isValid());
        const QString root = m_pages.path();
        QVERIFY(WriteFile(
            root + "/301/header.html", "<HTML><head><Title>Rates move</TITLE></head>Preview</HTML>"));
        QVERIFY(WriteFile(root + "/301/body.html", "<p>The body of 301</p>"));
        QVERIFY(WriteFile(root + "/301/banner.png", "PNGBYTES"));
        QVERIFY(WriteFile(root + "/303/header.html", "<title>Three</title>"));
        QVERIFY(WriteFile(root + "/303/body.html", "three"));
        QVERIFY(WriteFile(root + "/308/header.html", "<title>Advert</title>"));
        QVERIFY(WriteFile(root + "/308/body.html", "buy"));
        QVERIFY(WriteFile(root + "/309/header.html", "<title>Once</title>"));
        QVERIFY(WriteFile(root + "/309/body.html", "stored once"));
        // Started before the table is built, because url() is used for the addresses written
        // there.
        QVERIFY(m_server.start(root));

        const QString local = m_fixture.core().folder(ZqFoldLocalMessages);
        QVERIFY(WriteFile(local + "/pages/305_header.html", "<title>Local page</title>"));
        QVERIFY(WriteFile(local + "/pages/305_body.html", "local body"));
        // Lies one level above the local pages folder; item 306 points at it to try to leave that
        // folder.
        QVERIFY(WriteFile(local + "/../outside.html", "<title>Outside</title>"));
        QVERIFY(WriteFile(local + "/pages/310_header.html", "<title>After</title>"));
        QVERIFY(WriteFile(local + "/pages/310_body.html", "after"));
        QVERIFY(WriteFile(local + "/pages/311_header.html", "<title>Killed</title>"));
        QVERIFY(WriteFile(local + "/pages/311_body.html", "stored before the kill"));

        // The header address is padded with a space on both sides on purpose: downloads still have
        // to work, so the reader of the table must trim it. The three addresses go in through one
        // arg() call, so a percent sign inside one of them is not taken for the placeholder of the
        // next.
        auto item = [this](int id, const QString& header, const QString& body, const QString& banner) {
            return QStringLiteral("<Item id=\"%1\" headerUrl=\" %2 \" bodyUrl=\"%3\" bannerUrl=\"%4\"/>")
                .arg(id)
                .arg(header, body, banner);
        };
        const QString s = QString();
        // Each number is one case: 301 has all three parts, 302 has a refused header, 304 no
        // header address, 307 a good header but a refused body, and 306 a header outside the local
        // folder. The others are plain successes kept apart by number, because a number that has
        // been loaded once is normally not fetched again.
        QString items = item(301, m_server.url("/301/header.html?lang=en"), m_server.url("/301/body.html"),
                            m_server.url("/301/banner.png"))
            + item(302, m_server.url("/status/404"), m_server.url("/301/body.html"), s)
            + item(303, m_server.url("/303/header.html"), m_server.url("/303/body.html"), s)
            + item(304, s, m_server.url("/303/body.html"), s)
            + item(305, "file://pages/305_header.html", "file://pages/305_body.html", s)
            + item(306, "file://../outside.html", "file://pages/305_body.html", s)
            + item(307, m_server.url("/303/header.html"), m_server.url("/status/500"), s)
            + item(308, m_server.url("/308/header.html"), m_server.url("/308/body.html"), s)
            + item(309, m_server.url("/309/header.html"), m_server.url("/309/body.html"), s)
            + item(310, "file://pages/310_header.html", "file://pages/310_body.html", s)
            + item(311, "file://pages/311_header.html", "file://pages/311_body.html", s);
        // 301 stands in both language groups, with a useless address in the Russian one that comes
        // first. A lookup that ignored the language would take that one, and the 301 download
        // would fail.
        const QByteArray table = QStringLiteral("<MessagePaths><group language=\"Russian\">%1</group>"
                                                "<group language=\"English\">%2</group></MessagePaths>")
                                     .arg(item(301, "file://none", s, s), items)
                                     .toUtf8();
        QVERIFY(WriteFile(m_fixture.core().folder(ZqFoldKeyWord) + "/messagePaths.xml", table));
        // The record is kept by size, so that the banner test can read the whole structure back
        // after the message has been sent.
        m_fixture.core().copyRecord(STORE_AUTOSALES_BANNER, sizeof(MsgStoreBanner));
        // A log record only points at its text, so the bytes of the text are kept instead of the
        // structure; LogCount compares them later. A null record or null text is kept as an empty
        // array.
        m_fixture.core().copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
            return line && line->text ? QByteArray(line->text) : QByteArray();
        });
        QVERIFY(m_fixture.start());
        // Replaces the built-in waits, which run up to 200000, with none, and notes the type it
        // was asked about. Slots that install their own hook put back one that returns 0 but notes
        // nothing, so m_delays is useful only before them.
        m_fixture.module()->GetMessageProvider()->SetHeaderDelay([this](MessageType type) {
            m_delays << type;
            return 0;
        });
        m_fixture.login("ann");
    }

    // Qt Test pairs this with headerDelays by name and runs that slot once for each row. The last
    // row stands for a type with no range of its own, which gets no delay, as type 4 does.
    void headerDelays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("0") << 0 << 180000 << 200000;
        QTest::newRow("1") << 1 << 10000 << 15000;
        QTest::newRow("2") << 2 << 120000 << 130000;
        QTest::newRow("3") << 3 << 10000 << 15000;
        QTest::newRow("4") << 4 << 0 << 0;
        QTest::newRow("other") << 9 << 0 << 0;
    }
    void headerDelays()
    {
        QFETCH(int, type);
        QFETCH(int, low);
        QFETCH(int, high);
        // The delay may fall anywhere in its range, so one call proves little; fifty are tried.
        // Both ends are allowed, and for a range of 0 to 0 only 0 passes.
        for (int i = 0; i < 50; ++i) {
            // Asks for the built-in range and not the hook set in initTestCase: that hook answers
            // 0, which would fail the rows for types 0 to 3.
            const int delay = MessageStorageModule::MessageProvider::GetDelayForType(type);
            QVERIFY(delay >= low && delay <= high);
        }
    }

    // Header, body and banner in turn; the message is stored and its number marked.
    void fetchesHeaderBodyAndBanner()
    {
        // The fields are the type, the number, a flag that passes over the ignored kinds, and a
        // flag that loads a number again although it is marked. The later slots turn on one flag
        // at a time.
        MsgMessageToLoad request { 3, 301, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&request)), 0);
        // The answer 0 only means that the request was taken; the download goes on in the event
        // loop. The banner is fetched last, so its announcement is the sign that header and body
        // are finished too.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_fixture.core().count(STORE_AUTOSALES_BANNER, m_fixture.dealing()), 1, 20000);
        // One wait for the whole message, asked with the type of the request, and not one for each
        // part.
        QCOMPARE(m_delays, QList<int>({ 3 }));
        const QByteArray log = m_server.log();
        // The query goes with the path; the parts come in order.
        QVERIFY2(log.indexOf("GET /301/header.html?lang=en\n") < log.indexOf("GET /301/body.html\n"),
            log.constData());
        QVERIFY(log.indexOf("GET /301/body.html\n") < log.indexOf("GET /301/banner.png\n"));
        QVERIFY(log.contains("User-Agent: DownloadHttp1.0.0 (1.0.0)"));

        // The file is named by the store's own number, 1 for the first message, and not by the
        // download number 301. Its content is encoded, so it is decoded before it is read as JSON.
        const QString file = m_fixture.messages(QStringLiteral("ann"), "new") + QStringLiteral("/1");
        const QJsonObject stored = QJsonDocument::fromJson(MailboxFixture::decode(file)).object();
        // The title is found although the page opens it as Title and closes it as TITLE, so the
        // search must not depend on case. The preview keeps the header page whole, title included.
        QCOMPARE(stored.value("header").toString(), QStringLiteral("Rates move"));
        QCOMPARE(stored.value("preview").toString(),
            QStringLiteral("<HTML><head><Title>Rates move</TITLE></head>Preview</HTML>"));
        QCOMPARE(stored.value("body").toString(), QStringLiteral("<p>The body of 301</p>"));
        QCOMPARE(stored.value("type").toInt(), 3);
        QCOMPARE(stored.value("iconType").toInt(), 0);
        QCOMPARE(stored.value("account").toString(), QStringLiteral("ann"));

        const MsgStoreBanner banner
            = m_fixture.core().take(STORE_AUTOSALES_BANNER).front().as<MsgStoreBanner>();
        // The banner carries the download number 301, unlike the stored file, which is named 1.
        QCOMPARE(banner.id, 301);
        const QString bannerPath = QString::fromUtf16(banner.path);
        // The banner is saved under a fixed name without the extension of its address. It must
        // still be there after the announcement, because the receiver gets only its path.
        QCOMPARE(bannerPath, m_fixture.core().folder(ZqFoldDefault) + QStringLiteral("/banner"));
        QFile bannerFile(bannerPath);
        QVERIFY(bannerFile.open(QIODevice::ReadOnly));
        QCOMPARE(bannerFile.readAll(), QByteArray("PNGBYTES"));
        // The downloaded header and body are gone.
        QVERIFY(!QFile::exists(m_fixture.core().folder(ZqFoldDefault) + QStringLiteral("/header")));
        QVERIFY(!QFile::exists(m_fixture.core().folder(ZqFoldDefault) + QStringLiteral("/body")));

        const QString marks
            = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("ann/loadedMessages.xml"));
        QCOMPARE(Lint(marks, "string(/File/message[@id='301']/@loaded)"), QByteArray("1"));
    }

    // Relies on the slot before it, which left 301 marked as loaded and its body requested once.
    void fetchedNumbersAreNotFetchedAgain()
    {
        MsgMessageToLoad again { 3, 301, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&again)), 0);
        // An unwanted download would start in the event loop, so it gets a moment to show itself
        // before the requests are counted.
        QTest::qWait(200);
        QCOMPARE(m_server.requests("/301/body.html"), 1);
        // With the last flag set the mark is passed over: all parts are fetched again and a second
        // message is stored, which makes two in the store.
        MsgMessageToLoad reload { 4, 301, false, true };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&reload)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("/301/banner.png"), 2, 20000);
        QTRY_COMPARE(m_fixture.module()->GetMessageStorage()->GetMessageCount(), 2);
    }

    // A refused header stores nothing and the next queued request goes on; a request without a
    // header address is dropped and the queue goes on too.
    void failuresLeaveTheQueueGoing()
    {
        // Only 303 of the four requests can be stored, hence one more message at the end.
        const int before = m_fixture.module()->GetMessageStorage()->GetMessageCount();
        MsgMessageToLoad missing { 4, 302, false, false };
        MsgMessageToLoad empty { 4, 304, false, false };
        MsgMessageToLoad badBody { 4, 307, false, false };
        MsgMessageToLoad good { 4, 303, false, false };
        // The good request goes last on purpose. Once it is stored, the three before it have been
        // dealt with, so the request counts and marks below need no wait of their own.
        for (MsgMessageToLoad* request : { &missing, &empty, &badBody, &good })
            m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(request));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_fixture.module()->GetMessageStorage()->GetMessageCount(), before + 1, 20000);
        QCOMPARE(m_server.requests("/status/404"), 1);
        QCOMPARE(m_server.requests("/status/500"), 1);
        const QString marks
            = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("ann/loadedMessages.xml"));
        // The two marks are 301 and 303. A number whose header or body was refused gets none, so
        // it can be asked for again.
        QCOMPARE(Lint(marks, "count(/File/message)"), QByteArray("2"));
        // The header of 307 was fetched before its body was refused, so this also shows that a
        // failure half way cleans up.
        QVERIFY(!QFile::exists(m_fixture.core().folder(ZqFoldDefault) + QStringLiteral("/header")));
        // Idle with no header address: answered 1, and logged only the first time.
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&empty)), 1);
        // 999 is not in the table at all; it is answered and logged like 304, which is there
        // without a header address.
        MsgMessageToLoad unknown { 4, 999, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&unknown)), 1);
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&unknown)), 1);
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&empty)), 1);
        // 304 was sent three times, once in the queue and twice when idle, the last time after
        // 999. One line for each shows that every number is remembered separately and not just the
        // latest line.
        QCOMPARE(LogCount("Message 304: header not fetched: no header address"), 1);
        QCOMPARE(LogCount("Message 999: header not fetched: no header address"), 1);
    }

    // Requests for a number that is waiting, being fetched or being announced do not store it
    // again; a later number queued from the announcement still comes, after it.
    void aNumberIsStoredOnce()
    {
        MessageStorageModule::MessageStorage* storage = m_fixture.module()->GetMessageStorage();
        const int before = storage->GetMessageCount();
        // The delay keeps 309 waiting long enough for the second request to meet it in the queue.
        m_fixture.module()->GetMessageProvider()->SetHeaderDelay([](MessageType) { return 200; });
        MsgMessageToLoad once { 4, 309, false, false };
        MsgMessageToLoad after { 4, 310, false, false };
        int announced = 0;
        // The handler sends from inside the announcement, the moment when 309 is stored but its
        // request is not yet finished. It reacts only to the title "Once", so the announcement of
        // 310 neither counts nor sends anything.
        const auto connection
            = connect(m_fixture.module()->GetMessageStorageClient(), &Msg::MessageStorageClient::messageAdded,
                this, [&](Msg::MessageStorageClient::ViewModels& models) {
                    if (models.empty() || !models.front() || models.front()->GetHeader() != "Once")
                        return;
                    ++announced;
                    // A repeated number is answered 0 like a new one; that it was dropped shows
                    // only in the counts below.
                    QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&once)), 0);
                    QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&after)), 0);
                });
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&once)), 0);
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&once)), 0);
        // 310 was queued behind whatever 309 left: once it is stored, 309 is done.
        QTRY_COMPARE_WITH_TIMEOUT(storage->GetMessageCount(), before + 2, 20000);
        disconnect(connection);
        m_fixture.module()->GetMessageProvider()->SetHeaderDelay([](MessageType) { return 0; });
        // The total alone would not do: 309 stored twice would also add two messages. The
        // announcements, the requests and the titles in the list rule that out.
        QCOMPARE(announced, 1);
        QCOMPARE(m_server.requests("/309/header.html"), 1);
        QCOMPARE(m_server.requests("/309/body.html"), 1);
        // Sixteen entries are more than the five messages stored by now. Each is set to the fresh
        // state before the call, so entries left unfilled do not hold either title.
        MsgStoreMessage all[16] = {};
        for (auto& r : all)
            r = MsgStoreFreshMessage();
        MsgStoreMessageArray array { all, 16 };
        m_fixture.send(MSG_STORE_GET_MESSAGE_LIST_ALL, P(&array), 0);
        QStringList headers;
        for (const auto& r : all)
            headers << QString::fromLatin1(r.header);
        QCOMPARE(headers.count("Once"), 1);
        QCOMPARE(headers.count("After"), 1);
        QVERIFY(headers.indexOf("Once") < headers.indexOf("After"));
    }

    // A run killed while the new message is being shown leaves on disk what was written up to
    // there; the next run on that folder does not store the message again.
    void aMessageStoredBeforeAKillIsNotStoredAgain()
    {
        MessageStorageModule::MessageStorage* storage = m_fixture.module()->GetMessageStorage();
        const QString marks
            = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("ann/loadedMessages.xml"));
        const QString stored = m_fixture.messages(QStringLiteral("ann"), "new");
        QByteArray marksAtKill;
        QStringList storedAtKill;
        // Takes a snapshot of the marks file and the folder of new messages while the announcement
        // is still running. This stands for the kill: anything written after this point would have
        // been lost.
        const auto connection
            = connect(m_fixture.module()->GetMessageStorageClient(), &Msg::MessageStorageClient::messageAdded,
                this, [&](Msg::MessageStorageClient::ViewModels& models) {
                    if (models.empty() || !models.front() || models.front()->GetHeader() != "Killed")
                        return;
                    QFile file(marks);
                    if (file.open(QIODevice::ReadOnly))
                        marksAtKill = file.readAll();
                    storedAtKill = QDir(stored).entryList(QDir::Files);
                });
        MsgMessageToLoad request { 4, 311, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&request)), 0);
        QTRY_VERIFY(!storedAtKill.isEmpty());
        disconnect(connection);
        // Taken after the download has finished, so 311 is already counted in it.
        const int count = storage->GetMessageCount();

        // The next start: the marks file as the kill left it, read afresh at the login.
        m_fixture.logout();
        // Must come after the logout, so that nothing written at the end of the session replaces
        // it, and before the login, which reads it. If the mark were written only after the
        // announcement, this older file would lack 311 and the request below would store it twice.
        QVERIFY(WriteFile(marks, marksAtKill));
        m_fixture.login("ann");
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&request)), 0);
        // The storage is asked for again after the login instead of using the pointer from the
        // session that ended.
        storage = m_fixture.module()->GetMessageStorage();
        // No wait is needed: with a delay of 0 a local page is stored before the send returns, so
        // a second copy would show at once.
        QCOMPARE(storage->GetMessageCount(), count);
        QCOMPARE(QDir(stored).entryList(QDir::Files), storedAtKill);
        QCOMPARE(Lint(marks, "string(/File/message[@id='311']/@loaded)"), QByteArray("1"));
    }

    // Two sides of one rule: a page inside the folder is read and stored, and a path that climbs
    // out with ".." is refused.
    void localPagesStayInTheirFolder()
    {
        const int before = m_fixture.module()->GetMessageStorage()->GetMessageCount();
        MsgMessageToLoad local { 1, 305, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&local)), 0);
        // Compared straight after the send, because a local page goes through no network and the
        // hook gives no delay.
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetMessageCount(), before + 1);
        // Read in place and left there.
        QVERIFY(QFile::exists(m_fixture.core().folder(ZqFoldLocalMessages) + "/pages/305_header.html"));
        // Eight entries are just enough: 305 is the seventh message stored. A slot added before
        // this one that stores more must enlarge the array too.
        MsgStoreMessage all[8] = {};
        for (auto& r : all)
            r = MsgStoreFreshMessage();
        MsgStoreMessageArray array { all, 8 };
        m_fixture.send(MSG_STORE_GET_MESSAGE_LIST_ALL, P(&array), 0);
        bool found = false;
        for (const auto& r : all)
            found = found || QByteArray(r.header) == "Local page";
        QVERIFY(found);

        // The body address of 306 is the good page of 305, so only the header path can be the
        // reason that nothing is stored. The request is still answered 0; the refusal shows in the
        // count alone.
        MsgMessageToLoad outside { 1, 306, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&outside)), 0);
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetMessageCount(), before + 1);
        // The outside file must be neither read nor removed, as downloaded headers are after use.
        QVERIFY(QFile::exists(m_fixture.core().folder(ZqFoldLocalMessages) + "/../outside.html"));
    }

    void ignoredKindsWaitForSkipPolicy()
    {
        // Going by the effect, true makes type 2 an ignored kind: the plain request below fetches
        // nothing. It is set back to false at the end, so that later slots are not affected.
        m_fixture.module()->GetShowMessagePolicy().SetShowMessageByType(2, true);
        MsgMessageToLoad advert { 2, 308, false, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&advert)), 0);
        QTest::qWait(200);
        QCOMPARE(m_server.requests("/308/header.html"), 0);
        // The same number with the third field set goes through, although the kind is still
        // ignored.
        MsgMessageToLoad forced { 2, 308, true, false };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&forced)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("/308/body.html"), 1, 20000);
        m_fixture.module()->GetShowMessagePolicy().SetShowMessageByType(2, false);
    }

    // A logout in the middle of the wait cancels the download.
    void logoutCancelsTheDownload()
    {
        m_fixture.module()->GetMessageProvider()->SetHeaderDelay([](MessageType) { return 300; });
        // 303 is already marked, so the last flag is needed; without it nothing would be fetched
        // and the slot would prove nothing.
        MsgMessageToLoad request { 4, 303, false, true };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_LOAD_MSG, P(&request)), 0);
        // Read after the send but during the delay, so the request that the logout has to prevent
        // is not in it.
        const int before = m_server.requests("/303/header.html");
        m_fixture.logout();
        QTest::qWait(800);
        QCOMPARE(m_server.requests("/303/header.html"), before);
        m_fixture.module()->GetMessageProvider()->SetHeaderDelay([](MessageType) { return 0; });
    }

    // Uses an account of its own, so the marks are exactly those written here. The file is in
    // place before the login, which is when marks are read.
    void forgettingMarks()
    {
        const QString marks
            = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("keeper/loadedMessages.xml"));
        QByteArray file("<File>");
        for (int id : { 151, 205, 206, 207, 208, 211, 301 })
            file += "<message id=\"" + QByteArray::number(id) + "\" loaded=\"1\"/>";
        // 166 is listed but not loaded. It must come through the rewriting of the file with its 0
        // and not turn into a loaded mark.
        file += "<message id=\"166\" loaded=\"0\"/></File>";
        QVERIFY(WriteFile(marks, file));
        m_fixture.login("keeper");
        int32_t ids[] = { 205, 206, 207, 208, 211 };
        // The first field is the length of the array behind the pointer, so both change together.
        MsgInfoToDelete forget { 5, ids };
        QCOMPARE(m_fixture.send(MSG_PROVIDER_DEL_INFO_ABOUT_MSG, P(&forget)), 0);
        // Eight marks less the five forgotten leave 151, 166 and 301.
        QCOMPARE(Lint(marks, "count(/File/message)"), QByteArray("3"));
        QCOMPARE(Lint(marks, "string(/File/message[@id='166']/@loaded)"), QByteArray("0"));
        QCOMPARE(Lint(marks, "count(/File/message[@id='205'])"), QByteArray("0"));
        m_fixture.logout();
    }

    // The helper alone: a refused answer leaves no file; resuming asks for the rest.
    void helperAnswers()
    {
        QTemporaryDir dir;
        // The values after the first are the proxy's host, port, user and password; an empty host
        // means a direct connection.
        Common::HttpHelper helper(nullptr, QString(), 0, QString(), QString());
        QSignalSpy done(&helper, &Common::HttpHelper::Done);
        const QString target = dir.filePath(QStringLiteral("target"));
        // The last argument chooses between a fresh download, true, and going on with the file
        // that is there, false.
        helper.GetFile(m_server.url("/status/404"), target, true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        // The first value of Done is true on failure, which its name does not suggest; the second
        // is the error text.
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(done.at(0).at(1).toString(), QStringLiteral("Status 404 here"));
        QVERIFY(!QFile::exists(target));

        // The three bytes already there make the helper ask from offset 3, hence the "bytes=3-"
        // below.
        QVERIFY(WriteFile(target, "abc"));
        helper.GetFile(m_server.url("/303/body.html"), target, false);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
        QVERIFY(m_server.log().contains("Range: bytes=3-"));
        const QByteArray log = m_server.log();
        // The referer is the bare host and port of the address, without a scheme.
        QVERIFY(log.contains(QStringLiteral("Referer: 127.0.0.1:%1").arg(m_server.port).toLatin1()));
    }

    // A compressed answer is stored as the page it carries.
    void helperDecodesCompressedBodies()
    {
        QTemporaryDir dir;
        Common::HttpHelper helper(nullptr, QString(), 0, QString(), QString());
        QSignalSpy done(&helper, &Common::HttpHelper::Done);
        const QString target = dir.filePath(QStringLiteral("page"));
        // The same page as 301, served compressed. The file has to hold the plain page, so the
        // helper must undo the compression before or while it writes.
        helper.GetFile(m_server.url("/gzip/301/body.html"), target, true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<p>The body of 301</p>"));
    }

    // Through a proxy the helper sends the proxy's Basic credentials; tinyproxy lets them pass.
    void helperThroughProxy()
    {
        TinyProxy proxy;
        // Start returns an empty string on success and otherwise the reason, which becomes the
        // failure message. The proxy takes user and password as one string with a space between
        // them, while the helper takes them apart.
        const QString started = proxy.Start(quint16(m_server.port), QStringLiteral("desk s3cret"));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("through"));
        Common::HttpHelper helper(nullptr, QStringLiteral("127.0.0.1"), proxy.port, QStringLiteral("desk"),
            QStringLiteral("s3cret"));
        QSignalSpy done(&helper, &Common::HttpHelper::Done);
        helper.GetFile(m_server.url("/303/body.html"), target, true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("three"));

        // The same proxy and page with another password: this shows that the proxy really checks,
        // so the success above was due to the credentials. The refusal page must not be left as
        // the target file.
        Common::HttpHelper wrong(nullptr, QStringLiteral("127.0.0.1"), proxy.port, QStringLiteral("desk"),
            QStringLiteral("wrong"));
        QSignalSpy refused(&wrong, &Common::HttpHelper::Done);
        wrong.GetFile(m_server.url("/303/body.html"), dir.filePath(QStringLiteral("refused")), true);
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 20000);
        QCOMPARE(refused.at(0).at(0).toBool(), true);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("refused"))));
    }

    // The credentials as a proxy sees them: our server plays the proxy and logs the header.
    void proxyCredentialsAreBasic()
    {
        QTemporaryDir dir;
        Common::HttpHelper helper(nullptr, QStringLiteral("127.0.0.1"), quint16(m_server.port),
            QStringLiteral("desk"), QStringLiteral("s3cret"));
        QSignalSpy done(&helper, &Common::HttpHelper::Done);
        // Names under .invalid never resolve, so the request can reach our server only if the
        // helper hands the whole address to the proxy.
        helper.GetFile(QStringLiteral("http://messages.invalid/303/body.html"), dir.filePath("x"), true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        const QByteArray log = m_server.log();
        // The log covers the whole run, so the last such header is taken, which is the one just
        // sent.
        const int at = log.lastIndexOf("Proxy-Authorization: Basic ");
        QVERIFY2(at >= 0, log.constData());
        // 27 is the length of the searched text, trailing space included. With the text at 100 and
        // the line end at 143, the 16 characters from 127 are cut out.
        const QByteArray coded = log.mid(at + 27, log.indexOf('\n', at) - at - 27);
        QProcess decode;
        decode.start(QStringLiteral("base64"), { QStringLiteral("-d") });
        decode.write(coded);
        // base64 reads until its input ends, so without closing the channel it would not finish
        // and the wait would run out.
        decode.closeWriteChannel();
        QVERIFY(decode.waitForFinished(10000));
        QCOMPARE(decode.readAllStandardOutput(), QByteArray("desk:s3cret"));
    }

    // Everything but the trust in the certificate is in order: the page exists and the server
    // runs, so an error here comes from the TLS check.
    void selfSignedHttpsFails()
    {
        QTemporaryDir dir;
        const QString cert = dir.filePath("cert.pem");
        const QString key = dir.filePath("key.pem");
        // The certificate is made for this run and valid for one day, so none has to be kept with
        // the tests. The -nodes option leaves the key without a passphrase, which nobody could
        // type here.
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
            { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1",
                "-subj", "/CN=127.0.0.1" });
        QVERIFY(openssl.waitForFinished(60000));
        QVERIFY(QFile::exists(cert));
        QVERIFY(WriteFile(dir.filePath("page.html"), "secret page"));
        MessageServer tls;
        // Passing the certificate and key makes this second server speak HTTPS; the shared one
        // stays on plain HTTP.
        QVERIFY(tls.start(dir.path(), { cert, key }));
        Common::HttpHelper helper(nullptr, QString(), 0, QString(), QString());
        QSignalSpy done(&helper, &Common::HttpHelper::Done);
        const QString target = dir.filePath("fetched");
        helper.GetFile(QStringLiteral("https://127.0.0.1:%1/page.html").arg(tls.port), target, true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QVERIFY(!QFile::exists(target));
    }

private:
    // Counts the core's log lines equal to the whole given text, over everything recorded since
    // the start. It works only because initTestCase has the core keep the text of each log record.
    int LogCount(const QString& line)
    {
        int count = 0;
        for (const auto& m : m_fixture.core().messages())
            if (m.message == CORE_OUT_TO_LOGFILE && QString::fromLocal8Bit(m.record) == line)
                ++count;
        return count;
    }

    // Declared before the server, so it is destroyed after it and the folder lasts as long as the
    // server that reads from it.
    QTemporaryDir m_pages;
    MessageServer m_server;
    MailboxFixture m_fixture;
    QList<int> m_delays;
};

QTEST_MAIN(tst_MessageDownload)
#include "tst_messagedownload.moc"
