// The message store on the kit's fake core: accounts, the message files (read back by Python's
// struct), the store's requests through the storage client, damaged files, the per-login state
// documents, the show policy and its file, and the link handler.

#include "modules/messages/tests/mailboxfixture.h"
#include "modules/messages/tests/storeanswers.h"

#include "api/transportmessages.h"
#include "framework/tips/messagelistviewmodel.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/messageviewmodel.h"
#include "framework/tips/msgstoretipwindow.h"
#include "framework/tips/statestorageclient.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/messages/account/accountmanager.h"
#include "modules/messages/account/statestoragemanager.h"
#include "modules/messages/policy/hyperlinkmanager.h"
#include "modules/messages/policy/messageiconlist.h"
#include "modules/messages/policy/showmessagepolicymanger.h"
#include "modules/messages/storage/messagestorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <vector>

namespace {
// An unreadable file or a failed script gives an empty object, whose fields read as 0, false or an
// empty string. Tests should therefore check at least one field that has another value.
QJsonObject Decoded(const QString& path)
{
    return QJsonDocument::fromJson(MailboxFixture::decode(path)).object();
}

// Builds a message to put into the store. The caller picks no id, since the store assigns it, and
// the preview is derived from the header: "Grüße" gives "Grüße preview". The defaults make an
// unread message of type 4.
Msg::MessageViewModel Model(
    const QString& header, const QString& body, MessageType type = 4, bool read = false)
{
    return Msg::MessageViewModel(nullptr, 0, header, body, header + QStringLiteral(" preview"),
        QDateTime::fromSecsSinceEpoch(0), ExclamationIcon, type, read);
}

// Builds a version-1 file byte by byte. The version takes 4 bytes, the zeros 256, six integers 24,
// the account 20, the time 4, the title 512 and the preview 1024, which is 1844 in total. The body
// length therefore sits at offset 1844 and the body starts at 1848. The damage tests below patch
// offset 1844, so a change of any width here must be carried over to them.
QByteArray V1File(int id, const QByteArray& account, const QByteArray& body)
{
    QByteArray out;
    // Writes the integer in the byte order of the machine, always as 4 bytes.
    auto putInt = [&out](int32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    putInt(1);
    out.append(QByteArray(256, '\0'));
    for (int32_t v : { id, 1, 0, 1, 1, 1 })
        putInt(v);
    // The last argument also cuts a longer name, so this field is 20 bytes whatever is passed and
    // the offsets after it hold.
    out.append(account.leftJustified(20, '\0', true));
    putInt(1600000000);
    out.append(QByteArray("Old title").leftJustified(512, '\0'));
    // 1200 characters are cut to 1023 and padded to 1024, which gives the longest preview that
    // still ends in a zero.
    out.append(QByteArray(1200, 'p').left(1023).leftJustified(1024, '\0'));
    putInt(int32_t(body.size()));
    out.append(body);
    return out;
}
} // namespace

// The slots share one fixture and build on each other in the order they are declared. Alice's
// messages 1 and 2, put by putMessageWritesVersionTwoFiles, are listed, moved and deleted by the
// slots after it, and Bob's folder serves several more. A slot that is moved, added or run alone
// can change the ids and counts that later ones expect.
class tst_MailboxStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The three record kinds are registered before start(), because the module sends these
        // messages while it starts and descriptorAndRegistration reads their records only later.
        m_fixture.core().copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
        m_fixture.core().copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
        m_fixture.core().copyRecord(CORE_ADD_INTERFACE, sizeof(coreAddInterface));
        QVERIFY(m_fixture.start());
    }

    void descriptorAndRegistration()
    {
        MODULE_INFO info;
        // A fill other than zero shows that GetModuleInfo itself clears what it does not set; the
        // reserved bytes are compared with zeros below.
        std::memset(static_cast<void*>(&info), 0x5a, sizeof info);
        QCOMPARE(::GetModuleInfo(&info), 0);
        QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Message storage module"));
        QCOMPARE(QByteArray(info.description), QByteArray("Message storage module (vantor)"));
        // Listed from minor to major, so the expected 2, 4, 2 reads as version 2.4.2.
        const QList<int32_t> numbers { info.minorVersion, info.middleVersion, info.majorVersion,
            info.coreInterfaceVersion, info.buildNumber };
        QCOMPARE(numbers, QList<int32_t>({ 2, 4, 2, 2, 90 }));
        // The name fills all 20 bytes and leaves no room for a terminator, so it must be read with
        // an explicit length. "CTranslateMessageStore" loses its last two letters here.
        QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateMessageSto"));
        QCOMPARE(QByteArray(info.reserved, sizeof info.reserved), QByteArray(sizeof info.reserved, '\0'));

        QVERIFY(m_fixture.store());
        QCOMPARE(m_fixture.module()->GetEventInterface(), m_fixture.store());
        // The keys are compared by count, first and last, so both the ten texts and the order in
        // which they are inserted matter.
        QStringList keys;
        for (const auto& m : m_fixture.core().take(CORE_INSERT_TRANSLATE))
            keys << QString::fromLatin1(m.as<coreInsertTranslate>().key);
        QCOMPARE(keys.size(), 10);
        QCOMPARE(keys.first(), QStringLiteral("ms0001"));
        QCOMPARE(keys.last(), QStringLiteral("ms0010"));
        QStringList events;
        for (const auto& m : m_fixture.core().take(CORE_EVENT_SUBSCRIBE))
            events << QString::fromLatin1(m.as<coreSubscribeEvents>().name);
        // The exact order of the subscriptions is part of the check, not only their names.
        QCOMPARE(events,
            QStringList({ "DealingEvent", "Tips window event", "Message window event", "New message event",
                "Message state changed" }));
        QVERIFY(!m_fixture.module()->GetIconList().GetIcon(ExclamationIcon).isNull());
        QVERIFY(!m_fixture.module()->GetIconList().GetIcon(QuestionIcon).isNull());
        // A kind without an icon answers a null pixmap rather than some default picture.
        QVERIFY(m_fixture.module()->GetIconList().GetIcon(NoIcon).isNull());
    }

    void loggedOutAnswers_data() { StoreAnswers::LoggedOutRows(); }
    void loggedOutAnswers()
    {
        QFETCH(unsigned, message);
        QFETCH(int, answer);
        StoreAnswers::Request request;
        QCOMPARE(m_fixture.send(message, request.p1(message), request.p2()), answer);
        // Besides the answer, a refused request must leave the record as it was and create no
        // "common" folder. This holds only while no slot above has logged anyone in.
        QCOMPARE(request.record.id, 0);
        QVERIFY(!QDir(m_fixture.users()).exists(QStringLiteral("common")));
    }

    void newMessageWhileLoggedOutIsDropped()
    {
        MsgStoreMessage record = MsgStoreFreshMessage();
        std::strcpy(record.header, "Nobody");
        MailboxFixture::raiseNewMessage(record);
        // The users folder must stay without any subfolder: a message with no account to belong to
        // is not kept under another name.
        QVERIFY(QDir(m_fixture.users()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // A message put by a module lands in the account's "new" folder as a version-2 file.
    void putMessageWritesVersionTwoFiles()
    {
        m_fixture.login("alice");
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        // Both signals are watched because one addition has to raise both, the new models first
        // and then the changed unread count.
        QSignalSpy unread(client, &Msg::MessageStorageClient::unreadMessagesCountChanged);
        QList<int> addedIds;
        int added = 0;
        // The context object of the connection. The client outlives this function and the lambda
        // refers to its locals, so the connection has to end with it. It is declared after those
        // locals and is therefore destroyed before them.
        QObject receiver;
        connect(client, &Msg::MessageStorageClient::messageAdded, &receiver,
            [&addedIds, &added](Msg::MessageStorageClient::ViewModels& models) {
                ++added;
                for (const auto& m : models)
                    addedIds << m->GetId();
            });
        // The header holds letters outside ASCII to show that text survives the way through the
        // record and the file.
        client->PutMessage(Model(QStringLiteral("Grüße"), QStringLiteral("First body")));
        QCOMPARE(added, 1);
        QCOMPARE(unread.count(), 1);
        QCOMPARE(addedIds, QList<int>({ 1 }));

        const QString path = m_fixture.messages(QStringLiteral("alice"), "new") + QStringLiteral("/1");
        const QJsonObject file = Decoded(path);
        QCOMPARE(file.value("version").toInt(), 2);
        QVERIFY(file.value("reservedZero").toBool());
        QCOMPARE(file.value("id").toInt(), 1);
        QCOMPARE(file.value("type").toInt(), 4);
        QCOMPARE(file.value("iconType").toInt(), 0);
        QCOMPARE(file.value("status").toInt(), 0);
        QCOMPARE(file.value("account").toString(), QStringLiteral("alice"));
        QCOMPARE(file.value("header").toString(), QStringLiteral("Grüße"));
        QCOMPARE(file.value("preview").toString(), QStringLiteral("Grüße preview"));
        // "First body" has 10 characters, and the stored length counts the terminating zero as
        // well, which makes 11.
        QCOMPARE(file.value("bodyLength").toInt(), 11);
        QCOMPARE(file.value("body").toString(), QStringLiteral("First body"));
        QVERIFY(file.value("bodyTerminated").toBool());
        // The fixed part of a version-2 file is 4920 bytes, followed by the 11 bytes of the body:
        // 4931 in all.
        QCOMPARE(file.value("size").toInt(), 4920 + 11);

        // Put as already read, so the file goes to "archive" instead of "new". It still takes the
        // next id, 2, because ids are counted across the state folders. Its body is empty.
        client->PutMessage(Model(QStringLiteral("Second"), QString(), 1, true));
        QCOMPARE(Decoded(m_fixture.messages(QStringLiteral("alice"), "archive") + QStringLiteral("/2"))
                     .value("header")
                     .toString(),
            QStringLiteral("Second"));
    }

    void listsAndCounts()
    {
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        // The name passed does not select an account: "anyone" still lists the messages of Alice,
        // who is logged in.
        auto list = client->GetMessageList(QStringLiteral("anyone"));
        QCOMPARE(list->rowCount(), 2);
        // The view lists the highest id first, the opposite of the raw request further down, which
        // fills its records from the lowest id.
        QCOMPARE(list->GetItem(0)->GetId(), 2);
        QCOMPARE(list->GetItem(1)->GetBody(), QStringLiteral("First body"));
        QCOMPARE(client->GetUnreadMessageCount(QString()), 1);
        // Starts at -1 so that a call which answers 0 without writing the count would be noticed.
        int32_t unread = -1;
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetUnreadMessageCount(0, P(&unread)), 0);
        QCOMPARE(unread, 1);

        // Head only, then the body into a buffer of the stated size.
        MsgStoreMessage record = MsgStoreFreshMessage();
        // A request by id: the caller sets only the id and the store fills in the rest. Mode 0
        // reports the body length but leaves the body pointer null, so the caller can size a
        // buffer from it.
        record.id = 1;
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE, P(&record), 0), 0);
        QCOMPARE(record.bodyLength, 11);
        QVERIFY(!record.body);
        // One byte more than the 11 reported. The last '#' must survive, which shows that the
        // store writes no further than the stated length.
        std::vector<char> body(size_t(record.bodyLength) + 1, '#');
        record.body = body.data();
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE, P(&record), 1), 0);
        QCOMPARE(QByteArray(body.data()), QByteArray("First body"));
        QCOMPARE(body.back(), '#');
        // Mode 2 with a buffer smaller than the body reads only what fits.
        std::vector<char> small(4, '#');
        // The guard byte sits just behind the 4 bytes that the record declares, so writing past
        // the stated size would change it.
        small.push_back('!');
        record.body = small.data();
        // On the way in this is the size of the buffer, on the way out the full length of the
        // body. It goes in as 4 and comes back as 11, so the caller can tell that the text was
        // cut. The four bytes "Firs" carry no terminator and must be read by length.
        record.bodyLength = 4;
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE, P(&record), 2), 0);
        QCOMPARE(QByteArray(small.data(), 4), QByteArray("Firs"));
        QCOMPARE(small.back(), '!');
        QCOMPARE(record.bodyLength, 11);

        // Fewer records than messages: the lowest ids first.
        MsgStoreMessage one[1] = { MsgStoreFreshMessage() };
        MsgStoreMessageArray array { one, 1 };
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE_LIST_ALL, P(&array), 0), 0);
        QCOMPARE(one[0].id, 1);
        int32_t count = 0;
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE_COUNT, 0, P(&count)), 0);
        QCOMPARE(count, 2);
        // Without a place for the result the request is refused with 1 rather than answered.
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE_COUNT, 0, 0), 1);
        MsgStoreMessage unknown = MsgStoreFreshMessage();
        unknown.id = 99;
        // An id that the store does not know is answered with 1.
        QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE, P(&unknown), 0), 1);
    }

    // Only additions and status changes reach the client's signals, each followed by the count.
    void stateChangeKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("counts");
        QTest::newRow("added, none") << 0 << 1 << 0 << 1;
        QTest::newRow("status, none") << 1 << 0 << 1 << 1;
        QTest::newRow("deleted") << 2 << 0 << 0 << 0;
        QTest::newRow("reloaded") << 3 << 0 << 0 << 0;
    }
    // Passes a hand-made event directly to the client, so the kinds can be tested without changing
    // a message. Kinds 0 and 1 raise their signal and the count; kinds 2 and 3 raise nothing.
    void stateChangeKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, added);
        QFETCH(int, changed);
        QFETCH(int, counts);
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        int addedSeen = 0;
        int changedSeen = 0;
        // An impossible starting value: 0 is the expected size of the list, so starting at 0 would
        // hide a handler that never ran.
        size_t listed = 99;
        QObject receiver;
        connect(client, &Msg::MessageStorageClient::messageAdded, &receiver,
            [&](Msg::MessageStorageClient::ViewModels& models) {
                ++addedSeen;
                listed = models.size();
            });
        connect(client, &Msg::MessageStorageClient::messageStatusChanged, &receiver,
            [&](Msg::MessageStorageClient::ViewModels& models) {
                ++changedSeen;
                listed = models.size();
            });
        QSignalSpy unread(client, &Msg::MessageStorageClient::unreadMessagesCountChanged);
        // The change names no ids: a null pointer and a length of 0. The client must cope with
        // that and still raise the signal, with an empty list.
        MsgStoreStateChange change { kind, nullptr, 0, 1 };
        ZQEvent event;
        std::memset(static_cast<void*>(&event), 0, sizeof event);
        event.data = &change;
        // Clears the recorded traffic so that the count at the end covers just the call under
        // test.
        m_fixture.core().clear();
        client->OnMessageReceived(&event);
        QCOMPARE(addedSeen, added);
        QCOMPARE(changedSeen, changed);
        QCOMPARE(unread.count(), counts);
        if (added || changed)
            QCOMPARE(listed, size_t(0));
        // With no ids in the change there is nothing to load, so the client must not ask the store
        // for a message.
        QCOMPARE(m_fixture.core().count(MSG_STORE_GET_MESSAGE), 0);
    }

    void statusChangesMoveFiles()
    {
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        int changed = 0;
        QObject receiver;
        connect(client, &Msg::MessageStorageClient::messageStatusChanged, &receiver,
            [&changed](Msg::MessageStorageClient::ViewModels&) { ++changed; });
        // Unread message 1 is taken from a fresh list, and this list must stay alive as long as
        // the pointer into it is used.
        auto list = client->GetMessageList(QString());
        Msg::MessageViewModel* first = list->GetMessage(1);
        QVERIFY(first);
        QVERIFY(client->ChangeStatus(*first, true));
        QCOMPARE(changed, 1);
        // The state folder is part of the path, so marking a message as read moves its file from
        // "new" to "archive". The body must come along, which is checked in the decoded file.
        QVERIFY(!QFile::exists(m_fixture.messages(QStringLiteral("alice"), "new") + QStringLiteral("/1")));
        const QJsonObject moved
            = Decoded(m_fixture.messages(QStringLiteral("alice"), "archive") + QStringLiteral("/1"));
        QCOMPARE(moved.value("status").toInt(), 1);
        QCOMPARE(moved.value("body").toString(), QStringLiteral("First body"));
        // Already read: nothing is sent.
        Msg::MessageViewModel read = Model(QStringLiteral("x"), QString(), 4, true);
        // Cleared after the first change, so the count of status requests below belongs only to
        // the message that was already read. The call still answers true, since the wanted state
        // holds.
        m_fixture.core().clear();
        QVERIFY(client->ChangeStatus(read, true));
        QCOMPARE(m_fixture.core().count(MSG_STORE_CHANGE_MESSAGE_STATUS), 0);
        QCOMPARE(changed, 1);
    }

    void deleteRemovesTheFile()
    {
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        auto list = client->GetMessageList(QString());
        QVERIFY(client->DeleteMessage(*list->GetMessage(2)));
        QVERIFY(
            !QFile::exists(m_fixture.messages(QStringLiteral("alice"), "archive") + QStringLiteral("/2")));
        // Two messages minus the deleted one. The list is fetched again because the models
        // obtained earlier are not what is being tested.
        QCOMPARE(client->GetMessageList(QString())->rowCount(), 1);
        // An unknown id changes nothing and still answers 0.
        int32_t id = 50;
        MsgStoreIdList ids { &id, 1 };
        QCOMPARE(m_fixture.send(MSG_STORE_DELETE_MESSAGE, P(&ids)), 0);
    }

    // The scan of a login's folder, with old, damaged and foreign files beside good ones.
    void scanReadsVersionOneAndSkipsDamage()
    {
        // Alice is logged out and Bob's folder is prepared while nobody is logged in, because
        // login is the moment when the folder is scanned. Files written after it would not be in
        // the index.
        m_fixture.logout();
        const QString archive = m_fixture.messages(QStringLiteral("bob"), "archive");
        const QString fresh = m_fixture.messages(QStringLiteral("bob"), "new");
        QVERIFY(QDir().mkpath(archive));
        QVERIFY(QDir().mkpath(fresh));
        // Answers true only when the whole content was written, so a failed preparation stops the
        // test here and does not look like a damaged file later.
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(write(archive + QStringLiteral("/3"), V1File(3, "bob", "Old body")));
        // The same name in two state folders: the scan meets "archive" first and keeps it.
        QVERIFY(write(fresh + QStringLiteral("/3"), V1File(3, "bob", "Shadow")));
        // The sound file that the damaged variants start from, each with one thing wrong.
        QByteArray good = V1File(4, "bob", "x");
        // 900 bytes end inside the preview, which runs from 820 to 1844, so the fixed part is
        // incomplete.
        QVERIFY(write(fresh + QStringLiteral("/10"), good.left(900))); // short
        QByteArray unknownVersion = good;
        // Changes the lowest byte of the version on a little-endian machine, turning 1 into 9.
        unknownVersion[0] = 9;
        QVERIFY(write(fresh + QStringLiteral("/11"), unknownVersion));
        QByteArray beyond = good;
        const int32_t huge = 1 << 30;
        // Overwrites the body length at offset 1844 with 1073741824 while one byte of body
        // follows. The length must be checked against the file before it is used.
        std::memcpy(beyond.data() + 1844, &huge, 4);
        QVERIFY(write(fresh + QStringLiteral("/12"), beyond));
        QByteArray negative = good;
        const int32_t minus = -5;
        // A negative length is a case of its own: it would pass a check that only compares it with
        // the size of the file.
        std::memcpy(negative.data() + 1844, &minus, 4);
        QVERIFY(write(fresh + QStringLiteral("/13"), negative));
        // Its content is sound, but ids are taken from file names, so a name that is no number
        // must not produce a message.
        QVERIFY(write(fresh + QStringLiteral("/notanumber"), good));
        // An old message of no account raises the ids new messages get.
        const QString common = m_fixture.messages(QStringLiteral("common"), "new");
        QVERIFY(QDir().mkpath(common));
        // Its number is far above Bob's own, so the next id shows whether the common folder was
        // taken into account.
        QVERIFY(write(common + QStringLiteral("/40"), V1File(40, "", "common")));

        m_fixture.login("bob");
        Msg::MessageStorageClient* client = m_fixture.module()->GetMessageStorageClient();
        auto list = client->GetMessageList(QString());
        // Only message 3 remains. The second file 3 is shadowed, the four damaged files and the
        // foreign name are skipped, and message 40 has no account and is not shown to Bob.
        QCOMPARE(list->rowCount(), 1);
        Msg::MessageViewModel* old = list->GetMessage(3);
        QVERIFY(old);
        QCOMPARE(old->GetBody(), QStringLiteral("Old body"));
        // The preview in the file is 1023 letters and a terminator, and it must arrive without
        // losing a letter.
        QCOMPARE(old->GetPreview().size(), 1023);
        QVERIFY(old->IsRead());
        // Damaged files stay on disk and out of every answer.
        for (int id : { 10, 11, 12, 13 }) {
            MsgStoreMessage record = MsgStoreFreshMessage();
            record.id = id;
            QCOMPARE(m_fixture.send(MSG_STORE_GET_MESSAGE, P(&record), 0), 1);
            QVERIFY(QFile::exists(fresh + QLatin1Char('/') + QString::number(id)));
        }
        client->PutMessage(Model(QStringLiteral("After"), QStringLiteral("b")));
        // The highest number seen is 40, from the common folder, so the new message becomes 41
        // although Bob's own valid file is number 3. Counting from Bob's folder alone would let
        // ids collide across folders.
        QVERIFY(QFile::exists(fresh + QStringLiteral("/41")));

        // The status a message already has: rewritten where it is, as a version-2 file.
        int32_t id = 3;
        MsgStoreIdList ids { &id, 1 };
        // Status 1 is the one message 3 already has, so the path stays the same. Reading and
        // writing the same file must not lose the body, which is why the body is compared both on
        // disk and through the client.
        QCOMPARE(m_fixture.send(MSG_STORE_CHANGE_MESSAGE_STATUS, P(&ids), 1), 0);
        const QJsonObject again = Decoded(archive + QStringLiteral("/3"));
        QCOMPARE(again.value("version").toInt(), 2);
        QCOMPARE(again.value("body").toString(), QStringLiteral("Old body"));
        QCOMPARE(client->GetMessageList(QString())->GetMessage(3)->GetBody(), QStringLiteral("Old body"));
    }

    // A malformed record raised by some module is refused before it reaches a file.
    void newMessageRecordsAreChecked_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("stored");
        QTest::newRow("good") << 0 << true;
        QTest::newRow("unterminated header") << 1 << false;
        QTest::newRow("unterminated account") << 2 << false;
        QTest::newRow("negative body length") << 3 << false;
        QTest::newRow("body length above the cap") << 4 << false;
        QTest::newRow("short payload") << 5 << false;
        QTest::newRow("no body with a length") << 6 << true;
    }
    // Each row damages one thing in an otherwise sound record and raises it as an event. Bob is
    // still logged in, so a refusal comes from the check of the record and not from a missing
    // account.
    void newMessageRecordsAreChecked()
    {
        QFETCH(int, damage);
        QFETCH(bool, stored);
        QByteArray body("body");
        MsgStoreMessage record = MsgStoreFreshMessage();
        std::strcpy(record.header, "Checked");
        record.body = body.data();
        // The length includes the terminator: "body" gives 5.
        record.bodyLength = int32_t(body.size() + 1);
        // The size announced with the event. 0 goes with the sound record and is accepted, while
        // 100 stands for a payload that is too short for the record.
        int length = 0;
        switch (damage) {
        case 1:
            // Fills the whole field so that no zero is left in it. Reading it as a plain string
            // would run on into the next field.
            std::memset(record.header, 'h', sizeof record.header);
            break;
        case 2:
            std::memset(record.account, 'a', sizeof record.account);
            break;
        case 3:
            record.bodyLength = -1;
            break;
        case 4:
            // The buffer really holds 5 bytes, so the length has to be refused before anything is
            // read from the body.
            record.bodyLength = 1 << 30;
            break;
        case 5:
            length = 100;
            break;
        case 6:
            // The length stays 5 while the pointer is null. This record counts as sound and is
            // stored, unlike one with an impossible length.
            record.body = nullptr;
            break;
        default:
            break;
        }
        // The difference is compared, not the total, because Bob's store already holds messages
        // and the accepted rows add more.
        int32_t before = 0;
        m_fixture.send(MSG_STORE_GET_MESSAGE_COUNT, 0, P(&before));
        MailboxFixture::raiseNewMessage(record, length);
        int32_t after = 0;
        m_fixture.send(MSG_STORE_GET_MESSAGE_COUNT, 0, P(&after));
        QCOMPARE(after - before, stored ? 1 : 0);
    }

    // A second login without a logout between is a logout, then a login.
    void secondLoginLogsTheFirstOut()
    {
        // Gives Bob, who is still logged in, a choice of his own. It makes his policy file worth
        // writing and is the first of the five entries counted in policyFileAndIgnoredKinds.
        m_fixture.module()->GetShowMessagePolicy().SetShowMessageByType(2, true);
        m_fixture.login("carol");
        QCOMPARE(m_fixture.module()->GetAccountManager().GetLogin(), QStringLiteral("carol"));
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetLogin(), QStringLiteral("carol"));
        // No logout was sent. The file written for Bob shows that the login of Carol ended his
        // session first, as saving happens at logout.
        QVERIFY(
            QFile::exists(QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("bob/MailboxModule.xml"))));
        // Carol has no messages. A value above 0 would mean that Bob's index was carried over into
        // her session.
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetMessageCount(), 0);
    }

    void unsafeLoginsAreRefused()
    {
        m_fixture.logout();
        // The login becomes part of a path, and this one would lead out of the users folder. It
        // has to be refused as a login, and no folder may appear beside the users folder.
        m_fixture.login("../evil");
        QVERIFY(!m_fixture.module()->GetAccountManager().IsLogined());
        QVERIFY(!QDir(m_fixture.core().folder(ZqFoldUsers) + QStringLiteral("/.."))
                     .exists(QStringLiteral("evil")));
    }

    // The show policy in "MailboxModule.xml": saved at logout, read at login, ignored kinds not stored.
    void policyFileAndIgnoredKinds()
    {
        m_fixture.login("dave");
        auto& policy = m_fixture.module()->GetShowMessagePolicy();
        policy.SetShowMessageByType(2, true);
        policy.SetShowMessageByType(0, true);
        policy.SetShowMessageByType(1, true);
        // Types 2 and 0 can be ignored but type 1 cannot: the same call for type 1 is accepted and
        // has no effect on the answer.
        QVERIFY(policy.IsIgnoreMessageByType(2));
        QVERIFY(!policy.IsIgnoreMessageByType(1));
        // Sets a choice for an account that is not logged in. It lands in the same list under its
        // own name and must not change what applies to Dave.
        policy.SetShowMessageByType(QStringLiteral("Erin"), 2, true);
        m_fixture.module()->GetMessageStorageClient()->PutMessage(
            Model(QStringLiteral("Advert"), QStringLiteral("b"), 2));
        // Type 2 is ignored for Dave, so the message is dropped when it is put and never reaches
        // the store.
        QCOMPARE(m_fixture.module()->GetMessageStorage()->GetMessageCount(), 0);
        m_fixture.logout();

        const QString file
            = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("dave/MailboxModule.xml"));
        QProcess lint;
        lint.start(QStringLiteral("xmllint"),
            { QStringLiteral("--xpath"), QStringLiteral("//ShowMessagePolicy/Policy"), file });
        QVERIFY(lint.waitForFinished(30000));
        const QByteArray policies = lint.readAllStandardOutput();
        QVERIFY2(policies.contains("Account=\"DAVE\""), policies.constData());
        // Every account's choices this session, ordered by account, then type.
        QCOMPARE(policies.count("<Policy"), 5);
        QVERIFY(policies.indexOf("BOB") < policies.indexOf("DAVE"));
        QVERIFY(policies.indexOf("DAVE") < policies.indexOf("ERIN"));
        QVERIFY(policies.indexOf("Type=\"0\"") < policies.indexOf("Type=\"1\""));
        QProcess kept;
        // The refused choice for type 1 is still written, with Ignore set to 0. Exactly one such
        // entry is expected, as only Dave tried that type.
        kept.start(QStringLiteral("xmllint"),
            { QStringLiteral("--xpath"), QStringLiteral("count(//Policy[@Type='1' and @Ignore='0'])"),
                file });
        QVERIFY(kept.waitForFinished(30000));
        QCOMPARE(kept.readAllStandardOutput().trimmed(), QByteArray("1"));

        // Empties the choices in memory, so what the policy answers after the next login can only
        // come from the file.
        policy.Clear();
        m_fixture.login("dave");
        QVERIFY(policy.IsIgnoreMessageByType(2));
        QVERIFY(policy.IsIgnoreMessageByType(0));
        QVERIFY(!policy.IsIgnoreMessageByType(1));
        ::ReceiveMessage(nullptr, CORE_MWINDOW_SESSION_CLOSE, 0, 0);
        // Closing the session works as a logout: no account remains, and Dave's choice for type 2
        // no longer applies.
        QVERIFY(!m_fixture.module()->GetAccountManager().IsLogined());
        QVERIFY(!policy.IsIgnoreMessageByType(2));
    }

    void policyRules()
    {
        QString account = QStringLiteral("Frank");
        // The policy asks for the login through this function whenever it needs it. The test can
        // thus change the account by assigning to the variable, which the lambda holds by
        // reference and which must outlive the policy.
        MessageStorageModule::ShowMessagePolicyManger policy([&account] { return account; });
        policy.SetShowMessageByType(2, true);
        policy.SetShowMessageByType(2, false);
        // A second choice for the same account and type replaces the first instead of adding an
        // entry, and the later value counts.
        QCOMPARE(policy.Entries().size(), size_t(1));
        QVERIFY(!policy.IsIgnoreMessageByType(2));
        policy.SetShowMessageByType(0, true);
        // Only the spelling changes from "Frank" to "FRANK", and the choice made before must still
        // be found: accounts are compared without regard to case.
        account = QStringLiteral("FRANK");
        QVERIFY(policy.IsIgnoreMessageByType(0));
        // Covers types that exist but may not be ignored as well as numbers outside the range,
        // such as -1. The answer must be false for both.
        for (int type : { -1, 1, 3, 4, 7 })
            QVERIFY(!policy.CanIgnoreMessageByType(type));
    }

    // Nodes of a login's state document, and the file written at the end.
    void stateStore()
    {
        Storage::StateStorageClient client(QStringLiteral("gina"), m_fixture.module());
        // Reading does not create: the node is missing at first, so a null result is the expected
        // answer.
        QVERIFY(!client.ReadNode("Desk/Panel"));
        // Written with spaces around it, a doubled slash and slashes at both ends, this path must
        // name the same node as "Desk/Panel".
        auto made = client.CreateNode(" /Desk//Panel/ ");
        QVERIFY(made);
        // Changes only the node held here. The document of the login takes it over with WriteNode.
        made->writeString("Width", QStringLiteral("320"));
        QCOMPARE(client.WriteNode(made), 0);
        // On disk at once, not only when the store stops.
        QProcess lint;
        lint.start(QStringLiteral("xmllint"),
            { QStringLiteral("--xpath"), QStringLiteral("string(//CMailboxModule/Desk/Panel/@Width)"),
                QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("gina/state.qvd")) });
        QVERIFY(lint.waitForFinished(30000));
        QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("320"));
        // The same node again, this time with a backslash as separator, which has to be treated
        // like a slash.
        auto found = client.ReadNode("Desk\\Panel");
        QVERIFY(found);
        QCOMPARE(found->readString("Width", QString()), QStringLiteral("320"));
        // An empty login stands for the shared document, written to the folder "Common" as the
        // last slot checks. An empty path is allowed as well and gives a node.
        Storage::StateStorageClient common(QString(), m_fixture.module());
        QVERIFY(common.CreateNode(""));

        StateStoreNode unsafe;
        // Zeroed first so that the fields copied below are terminated and the others hold nothing
        // by chance.
        std::memset(static_cast<void*>(&unsafe), 0, sizeof unsafe);
        std::strcpy(unsafe.login, "..");
        std::strcpy(unsafe.moduleNode, "X");
        // The login ".." would put the document outside the users folder. It is answered with 1,
        // as is a request without a record on the next line.
        QCOMPARE(m_fixture.send(STORE_ACCOUNT_CREATE_NODE, P(&unsafe)), 1);
        QCOMPARE(m_fixture.send(STORE_ACCOUNT_CREATE_NODE, 0), 1);

        // The rules of the paths above in one call: both separators split, empty parts from the
        // doubled slash and the ends vanish, and the outer spaces are trimmed. What remains is
        // "a", "b", "c" in this order.
        const QQueue<QString> parts = MessageStorageModule::StateStorageManager::ParsePath(" a\\b//c/ ");
        QCOMPARE(QStringList(parts.begin(), parts.end()), QStringList({ "a", "b", "c" }));
    }

    // Each shipped page of a message the terminal asks for by number says what that message is
    // for: the element or the step that asks for it names the page's title, in both files, and
    // the address table finds both files.
    void shippedPagesSayWhatTheyAreFor_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("subject");
        QTest::newRow("horizontal line button") << 151 << "The horizontal line";
        QTest::newRow("trend line button") << 152 << "The trend line";
        QTest::newRow("candle chart button") << 153 << "Candles";
        QTest::newRow("ATR") << 154 << "Average True Range";
        QTest::newRow("MACD") << 155 << "MACD";
        QTest::newRow("SMA") << 156 << "Simple moving average";
        QTest::newRow("stochastic") << 157 << "Stochastic oscillator";
        QTest::newRow("RSI") << 158 << "Relative Strength Index";
        QTest::newRow("price channel") << 159 << "Price channel";
        QTest::newRow("Ichimoku") << 160 << "Ichimoku";
        QTest::newRow("Alligator") << 161 << "Alligator";
        QTest::newRow("level 5 reached") << 166 << "Level 5";
        QTest::newRow("level 2 offered") << 205 << "Level 2";
        QTest::newRow("level 3 offered") << 206 << "Level 3";
        QTest::newRow("level 4 offered") << 207 << "Level 4";
        QTest::newRow("study passed") << 208 << "study is complete";
        QTest::newRow("level 5 offered") << 211 << "Level 5";
    }
    // Works on the files in the source folder, so no module and no login is involved. The title of
    // the header page is the reference: it must contain the subject of the row, and the body must
    // repeat it exactly as its heading.
    void shippedPagesSayWhatTheyAreFor()
    {
        QFETCH(int, id);
        QFETCH(QString, subject);
        const QString folder = QStringLiteral(ZQ_SOURCE_DIR "/modules/messages/resources");
        // A missing file reads as an empty string. The title is then empty too and fails the check
        // for the subject, with the text found given in the message.
        const auto read = [&folder](const QString& name) {
            QFile file(folder + QStringLiteral("/asm/messages/") + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString header = read(QStringLiteral("%1_header.html").arg(id));
        const QString body = read(QStringLiteral("%1_body.html").arg(id));
        const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
        const QString named = title.match(header).captured(1);
        QVERIFY2(named.contains(subject), qPrintable(named));
        QVERIFY2(body.contains(QStringLiteral("<h3>") + named + QStringLiteral("</h3>")), qPrintable(body));
        QFile table(folder + QStringLiteral("/messagePaths.xml"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QString paths = QString::fromUtf8(table.readAll());
        QVERIFY(paths.contains(QStringLiteral("headerUrl=\"file://messages/%1_header.html\"").arg(id)));
        QVERIFY(paths.contains(QStringLiteral("bodyUrl=\"file://messages/%1_body.html\"").arg(id)));
    }

    void linkHandler_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("switched");
        QTest::addColumn<QString>("browsed");
        // The address is recognized, but showMessageList answers false in this test. The handler
        // passes that on, so the result is false as well.
        QTest::newRow("list window") << "http://x/OPEN-MESSAGE-LIST-WINDOW" << false << 0 << "";
        QTest::newRow("level") << "command://SwitchLevel3" << true << 3 << "";
        QTest::newRow("level in capitals") << "COMMAND://SWITCHLEVEL4" << true << 4 << "";
        // currentLevel answers 1 here, so a switch to level 1 has nothing to do: the link is not
        // handled and switchToLevel is not called.
        QTest::newRow("current level") << "command://SwitchLevel1" << false << 0 << "";
        // Only spaces may stand between the word and the number. A slash there makes the link
        // invalid, with or without spaces around it.
        QTest::newRow("slash before the number") << "command://SwitchLevel/3" << false << 0 << "";
        QTest::newRow("spaces in the word") << "command://Switch Level 3" << true << 3 << "";
        QTest::newRow("spaces before the number") << "command://SwitchLevel   5" << true << 5 << "";
        QTest::newRow("spaces in capitals") << " COMMAND:// SWITCH LEVEL 2 " << true << 2 << "";
        QTest::newRow("spaces and a slash") << "command://Switch Level / 3" << false << 0 << "";
        QTest::newRow("no number") << "command://Switch Level" << false << 0 << "";
        QTest::newRow("http") << "http://example.org/a" << true << 0 << "http://example.org/a";
        QTest::newRow("https") << "https://example.org/" << true << 0 << "https://example.org/";
        QTest::newRow("mailto") << "mailto:desk@example.org" << true << 0 << "mailto:desk@example.org";
        // Only http, https and mailto may reach the browser. Other schemes, such as file and
        // javascript, are refused, and the empty last column checks that nothing was opened.
        QTest::newRow("file") << "file:///etc/passwd" << false << 0 << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << false << 0 << "";
    }
    // Replaces the four actions with local functions, so the handler can be tested without a
    // window, a dealing module or a browser. Level 0 and an empty address mean that the action was
    // not called, since no row expects a switch to level 0.
    void linkHandler()
    {
        QFETCH(QString, url);
        QFETCH(bool, handled);
        QFETCH(int, switched);
        QFETCH(QString, browsed);
        int level = 0;
        QString opened;
        MessageStorageModule::HyperLinkManager::Actions actions;
        actions.showMessageList = [] { return false; };
        actions.currentLevel = [] { return 1; };
        actions.switchToLevel = [&level](int l) { level = l; };
        actions.openBrowser = [&opened](const QUrl& u) {
            opened = u.toString();
            return true;
        };
        MessageStorageModule::HyperLinkManager links(actions);
        QCOMPARE(links.OpenUrl(url), handled);
        QCOMPARE(level, switched);
        QCOMPARE(opened, browsed);
    }

    void iconListKeepsTheFirst()
    {
        Msg::MessageIconList icons;
        // Two pictures are added for the same kind, and the first must stay. The comparison is
        // made on images, because two pixmaps loaded separately can hold the same picture without
        // being the same object.
        icons.AddIcon(":/exclamIcon.png", ExclamationIcon);
        icons.AddIcon(":/questIcon.png", ExclamationIcon);
        QCOMPARE(icons.GetIcon(ExclamationIcon).toImage(), QPixmap(":/exclamIcon.png").toImage());
        // After removal the list answers as it does for a kind that was never added, with a null
        // pixmap.
        icons.RemoveIcons();
        QVERIFY(icons.GetIcon(ExclamationIcon).isNull());
    }

    // Has to remain the last slot: it stops the module that the others share, and no request can
    // be answered normally after that.
    void stopWritesStateDocuments()
    {
        QCOMPARE(::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0), 0);
        const QString file = QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("gina/state.qvd"));
        QProcess lint;
        lint.start(QStringLiteral("xmllint"),
            { QStringLiteral("--xpath"), QStringLiteral("string(//CMailboxModule/Desk/Panel/@Width)"),
                file });
        QVERIFY(lint.waitForFinished(30000));
        QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("320"));
        // Comes from the client with the empty login in stateStore, which only created a node and
        // wrote nothing. The stop must write such a document too.
        QVERIFY(QFile::exists(QDir(m_fixture.users()).absoluteFilePath(QStringLiteral("Common/state.qvd"))));
        StateStoreNode node;
        std::memset(static_cast<void*>(&node), 0, sizeof node);
        std::strcpy(node.login, "gina");
        std::strcpy(node.moduleNode, "X");
        // The login and the path are valid, so the answer 1 comes from the stopped module and not
        // from the check of the record.
        QCOMPARE(m_fixture.send(STORE_ACCOUNT_READ_NODE, P(&node)), 1);
    }

private:
    // One instance for the whole run: the module, the logged-in account and the files on disk
    // carry over from slot to slot.
    MailboxFixture m_fixture;
};

QTEST_MAIN(tst_MailboxStore)
#include "tst_mailboxstore.moc"
