// libMailboxModule in a real core of this process beside the kit's fixture dealing module: it
// loads without the web engine; its descriptor through 3003, its interface and texts, the answers while
// nobody is logged in, a shipped local page fetched for the fixture's account, and the shipped address table.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/moduleinfo.h"
#include "core/host/ccore.h"
#include "framework/highlight/messagestorerecords.h"
#include "modules/messages/tests/storeanswers.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Returns what xmllint prints for the expression, without the trailing newline. A missing
// attribute inside string() and a failed run both give an empty array, so callers compare with a
// value that is not empty.
QByteArray Lint(const QString& file, const QString& xpath)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), xpath, file });
    lint.waitForFinished(30000);
    return lint.readAllStandardOutput().trimmed();
}

// The numbers the modules ask the store for.
const int kAskedNumbers[]
    = { 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 166, 205, 206, 207, 208, 211 };
} // namespace

// The slots share one core and run in the order they are declared. The checks of the web engine
// and of the logged-out answers therefore come before the slot that logs the fixture's account in.
class tst_MailboxCore : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: the prefixes are set before the localization is read, and the modules are
    // loaded before the users folder is pointed at the temporary directory. StartObjects comes
    // last, when the folders and the address table are in place.
    void initTestCase()
    {
        qputenv("ZQ_FIXTURE_STAY", "1");
        QVERIFY(m_users.isValid());
        m_core->folders().manager().SetPreffix(QStringLiteral(ZQ_BUILD_DIR));
        m_core->folders().manager().SetPreffixData(QStringLiteral(ZQ_BUILD_DIR "/Resources"));
        // The bundle's language files, as the terminal reads them at start.
        m_core->ReadLocalization();
        QVERIFY(m_core.Load({ QStringLiteral(ZQ_DEALING_FIXTURE), QStringLiteral(ZQ_MAILBOX_MODULE) }) >= 0);
        m_core->folders().manager().SetFoldUsers(m_users.path());
        // The first start copies the bundle's Resources/etc into the user's folder.
        m_core->folders().manager().SetHomeTavrin(m_users.path());
        QVERIFY(QDir().mkpath(m_users.filePath(QStringLiteral("etc"))));
        QVERIFY(QFile::copy(QStringLiteral(ZQ_BUILD_DIR "/Resources/etc/messagePaths.xml"),
            m_users.filePath(QStringLiteral("etc/messagePaths.xml"))));
        m_core.StartObjects();
        QVERIFY(Store());
    }
    void cleanupTestCase() { m_core.Stop(); }

    // The web engine is mapped with the first pop-up, not with the plug-in.
    void loadsWithoutTheWebEngine()
    {
        // On Linux this lists the files mapped into the process. Finding the module's own library
        // first shows that the list is usable, so the absence of the web engine below means
        // something.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libMailboxModule.so"));
        QVERIFY(!mapped.contains("libQt6WebEngineCore"));
    }

    void descriptorByteForByte()
    {
        int32_t count = 0;
        QCOMPARE(::SendMessage(m_core.get(), CORE_GET_COUNT_MODULE_INFOS, P(&count), 0), 0);
        std::vector<MODULE_INFO> infos(static_cast<size_t>(count));
        // The buffer is filled with 0x5a so that a byte the core leaves unwritten shows up as a
        // difference in the comparison of whole records below.
        std::memset(static_cast<void*>(infos.data()), 0x5a, infos.size() * sizeof(MODULE_INFO));
        // The list carries the capacity in and is sized by the count just answered, so the two
        // requests must follow each other with no module loaded between them.
        coreListModuleInfo list { infos.data(), count };
        QCOMPARE(::SendMessage(m_core.get(), CORE_GET_MODULE_INFOS, P(&list), 0), 0);
        const MODULE_INFO* mine = nullptr;
        for (const MODULE_INFO& info : infos) {
            if (QByteArray(info.name) == "Ovmar.Message storage module")
                mine = &info;
        }
        QVERIFY(mine);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(mine), sizeof *mine), StoreAnswers::ListedDescriptor());
    }

    void createInterfaceRegistersAndTranslates()
    {
        QVERIFY(m_core.Interface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME));
        // These texts come from the language files read in initTestCase; without that step
        // translate() would return the key itself, such as "ms0001".
        QCOMPARE(QCoreApplication::translate("CTranslateMessageStore", "ms0001"), QStringLiteral("Messages"));
        QCOMPARE(QCoreApplication::translate("CTranslateMessageStore", "ms0005"),
            QStringLiteral("Do not receive \"Do you know that\" messages"));
        QCOMPARE(QCoreApplication::translate("CTranslateMessageStore", "ms0009"), QStringLiteral("Details"));
    }

    void loggedOutAnswers_data() { StoreAnswers::LoggedOutRows(); }
    void loggedOutAnswers()
    {
        QFETCH(unsigned, message);
        QFETCH(int, answer);
        // A new request for each row, so a record that one message writes to cannot influence the
        // next.
        StoreAnswers::Request request;
        QCOMPARE(::SendMessage(Store(), message, request.p1(message), request.p2()), answer);
    }

    // The fixture's account logs in; a shipped local page arrives at once and is kept.
    void shippedPageForTheFixtureAccount()
    {
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0);
        // 166 is the number of the shipped page, not the id of the stored message. The store
        // numbers its messages itself, so this one becomes file "new/1", while 166 is what
        // loadedMessages.xml records.
        MsgMessageToLoad load { 1, 166, false, false };
        QCOMPARE(::SendMessage(Store(), MSG_PROVIDER_LOAD_MSG, P(&load), 0), 0);
        // Room for two records although one message is expected: the second keeps id 0, which
        // proves that nothing else was stored.
        MsgStoreMessage records[2] = { MsgStoreFreshMessage(), MsgStoreFreshMessage() };
        MsgStoreMessageArray array { records, 2 };
        QCOMPARE(::SendMessage(Store(), MSG_STORE_GET_MESSAGE_LIST_ALL, P(&array), 0), 0);
        QCOMPARE(QByteArray(records[0].header), QByteArray("Level 5 is open"));
        QCOMPARE(QByteArray(records[0].account), QByteArray("demo"));
        QCOMPARE(records[0].iconType, int32_t(QuestionIcon));
        QCOMPARE(records[1].id, 0);
        QVERIFY(QFile::exists(m_users.filePath(QStringLiteral("demo/Messages/new/1"))));
        QCOMPARE(Lint(m_users.filePath(QStringLiteral("demo/loadedMessages.xml")),
                     QStringLiteral("string(/File/message[@id='166']/@loaded)")),
            QByteArray("1"));
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
        // The logout just above is what writes this file, so the check has to follow it.
        QVERIFY(QFile::exists(m_users.filePath(QStringLiteral("demo/MailboxModule.xml"))));
    }

    // Every language group lists every asked number with local pages that exist.
    void shippedAddressTable()
    {
        // The table is first checked to be well-formed XML. Otherwise a broken file would show up
        // below only as empty addresses.
        const QString table = QStringLiteral(ZQ_BUILD_DIR "/Resources/etc/messagePaths.xml");
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), table });
        QVERIFY(lint.waitForFinished(30000));
        QCOMPARE(lint.exitCode(), 0);
        const QList<QByteArray> languages
            = { "English", "Russian", "Spanish", "Portugues", "Chinese (Simplified)" };
        // Five languages, 17 numbers and two parts make 170 lookups, each one a run of xmllint.
        for (const QByteArray& language : languages) {
            for (int id : kAskedNumbers) {
                for (const char* part : { "headerUrl", "bodyUrl" }) {
                    const QByteArray url = Lint(table,
                        QStringLiteral("string(/*/group[@language='%1']/Item[@id='%2']/@%3)")
                            .arg(QString::fromLatin1(language))
                            .arg(id)
                            .arg(QLatin1String(part)));
                    QVERIFY2(url.startsWith("file://"), qPrintable(language + ' ' + QByteArray::number(id)));
                    QVERIFY2(QFile::exists(QStringLiteral(ZQ_BUILD_DIR "/Resources/asm/")
                                 + QString::fromLatin1(url.mid(7))),
                        url.constData());
                }
            }
        }
    }

private:
    void* Store() const
    {
        return m_core.Interface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    }
    void* Dealing() const { return m_core.Interface("DEALING", "QUORVEL", "VantorDealingQuorvel"); }

    // Declared before the core so that it is destroyed after it: the directory and its files must
    // still exist while the core goes down.
    QTemporaryDir m_users;
    ZqTest::InProcessCore m_core;
};

QTEST_MAIN(tst_MailboxCore)
#include "tst_mailboxcore.moc"
