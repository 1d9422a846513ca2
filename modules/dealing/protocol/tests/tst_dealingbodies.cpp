/*
 * Checks byte for byte what the login, password-change, new-account, statistics and counted-text
 * bodies contain, and which texts the first two refuse. One core of this process serves the slots:
 * startCore builds it over a temporary folder of language files and binds the module object to it,
 * and GetTypeLanguage then answers from its current language. The login body carries that answer
 * as its second byte, so the fixed record in loginBody holds only while the Russian core is
 * current. languageCode changes cores for its rows and puts the Russian one back at its end.
 */
#include "api/coremessages.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/cbodychangepassword.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/cbodynewaccount.h"
#include "modules/dealing/protocol/cgmstatistics.h"
#include "modules/dealing/protocol/ctext.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/tests/languagecore.h"
#include "modules/dealing/protocol/typelanguage.h"

#include <QtTest>

#include <memory>

namespace {
// The length comes from the caller, since the records contain zero bytes that would end a C
// string.
QByteArray bytes(const unsigned char* data, int n)
{
    return QByteArray(reinterpret_cast<const char*>(data), n);
}
} // namespace

// The login, password-change and new-account bodies and the counted text, with the language
// code that a core of this process gives from its language files.
class tst_DealingBodies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageCode_data();
    void languageCode();
    void loginBody();
    void loginKeepsScrambledZeros();
    void refusedPairs_data();
    void refusedPairs();
    void changePasswordBody();
    void newAccountBody();
    void gameStatisticsBody_data();
    void gameStatisticsBody();
    void countedText_data();
    void countedText();

private:
    // A core over its own folder with a main language file for each name; this program's
    // module object talks to it.
    void startCore(const QStringList& languages, const QString& uiLanguage);

    // Must outlive the core that runs over it: the folder is removed with this object.
    std::unique_ptr<QTemporaryDir> m_dir;
    void* m_core = nullptr;
};

void tst_DealingBodies::initTestCase()
{
    startCore({ "English", "Russian" }, QStringLiteral("ru-RU"));
}

void tst_DealingBodies::cleanupTestCase()
{
    LanguageCore::Stop();
}

void tst_DealingBodies::startCore(const QStringList& languages, const QString& uiLanguage)
{
    // The old core ends before the next line deletes the folder under it. The Stop inside Start
    // then finds nothing to do.
    LanguageCore::Stop();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_core = LanguageCore::Start(m_dir->path(), languages, uiLanguage);
    QVERIFY(m_core);
    // The module object reaches the core through this function and handle, so it has to be bound
    // again for each new core.
    QCOMPARE(::Initialize(&LanguageCore::Send, m_core, nullptr), 0);
}

void tst_DealingBodies::languageCode_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("uiLanguage");
    // Empty means that no change is requested and the platform language decides.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("code");
    const QStringList all { "English", "Russian", "Chinese (Simplified)", "Portugues", "Spanish",
        "Portuguese", "German" };
    QTest::newRow("English") << all << "en-US"
                             << "English" << 2;
    QTest::newRow("Russian") << all << "en-US"
                             << "Russian" << 1;
    QTest::newRow("Chinese (Simplified)") << all << "en-US"
                                          << "Chinese (Simplified)" << 3;
    QTest::newRow("one letter more") << all << "en-US"
                                     << "Portuguese" << 2;
    // German is listed but has no code of its own, so it gives 2 like English.
    QTest::newRow("another language") << all << "en-US"
                                      << "German" << 2;
    // The core lists no Spanish and no Portugues, so neither becomes current.
    QTest::newRow("Spanish is not listed") << all << "ru-RU"
                                           << "Spanish" << 1;
    QTest::newRow("Portugues is not listed") << all << "ru-RU"
                                             << "Portugues" << 1;
    QTest::newRow("platform language from its file") << all << "ru-RU" << QString() << 1;
    // Without a Russian file ru-RU cannot become Russian. The code is then 2, as it is with no
    // files at all.
    QTest::newRow("platform language without a file")
        << QStringList { "English" } << "ru-RU" << QString() << 2;
    QTest::newRow("no language files") << QStringList() << "ru-RU" << QString() << 2;
}

void tst_DealingBodies::languageCode()
{
    QFETCH(QStringList, files);
    QFETCH(QString, uiLanguage);
    QFETCH(QString, chosen);
    QFETCH(int, code);
    startCore(files, uiLanguage);
    if (!chosen.isEmpty()) {
        // The message carries a bare pointer as an integer, so this array has to live until Send
        // returns.
        const QByteArray name = chosen.toLatin1();
        QCOMPARE(
            LanguageCore::Send(m_core, CORE_CHANGE_LANG, reinterpret_cast<ZQ_WPARAM>(name.constData()), 0),
            0);
    }
    QCOMPARE(GetTypeLanguage(), code);
    const CBodyLogin login("a", "b");
    QCOMPARE(int(login.GetRecord()[1]), code);
    // Later slots count on the Russian core: the record in loginBody has 0x01 as its second byte.
    startCore({ "English", "Russian" }, QStringLiteral("ru-RU"));
}

void tst_DealingBodies::loginBody()
{
    const CBodyLogin login("a", "b");
    QVERIFY(login.IsValid());
    // "a b" reversed, negated and keyed by hand.
    QByteArray record("\xa3\x01\x98\xd1\x19", 5);
    record.append(QByteArray(202 - 5, 0));
    QCOMPARE(bytes(login.GetRecord(), CBodyLogin::RecordSize), record);
    QCOMPARE(login.GetLenBody(), 5);
    // One byte longer than the text and zeroed, so reading it as a C string stops after three
    // characters.
    char plain[4] = {};
    IdsModule::Decrypt(reinterpret_cast<const char*>(login.GetBody()) + 2, 3, plain);
    QCOMPARE(QByteArray(plain), QByteArray("a b"));

    // An empty password still sends the separator.
    const CBodyLogin empty("user", "");
    QCOMPARE(empty.GetLenBody(), 2 + 5);
    char text[6] = {};
    IdsModule::Decrypt(reinterpret_cast<const char*>(empty.GetBody()) + 2, 5, text);
    QCOMPARE(QByteArray(text), QByteArray("user "));
}

void tst_DealingBodies::loginKeepsScrambledZeros()
{
    // The last text byte 0xfa scrambles to 0 with the first key byte.
    const CBodyLogin login("a", "\xfa");
    // Reversal puts the last text byte first, at index 2, right behind the two head bytes.
    // Negated, 0xfa is 0x06, which the first key byte turns into 0. The length must therefore be
    // kept as a count: a search for the first zero would give 2 instead of 5.
    QCOMPARE(int(login.GetRecord()[2]), 0);
    QCOMPARE(login.GetLenBody(), 5);
    char plain[4] = {};
    IdsModule::Decrypt(reinterpret_cast<const char*>(login.GetBody()) + 2, 3, plain);
    QCOMPARE(QByteArray(plain), QByteArray("a \xfa"));
}

void tst_DealingBodies::refusedPairs_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("loginValid");
    QTest::addColumn<bool>("changeValid");
    // The limit counts both texts and the separator: 100 + 1 + 98 = 199 passes, 100 + 1 + 99 = 200
    // does not.
    QTest::newRow("199 bytes with the separator")
        << QByteArray(100, 'l') << QByteArray(98, 'p') << true << true;
    QTest::newRow("200 bytes with the separator")
        << QByteArray(100, 'l') << QByteArray(99, 'p') << false << false;
    // The blank is the login's separator, so it is refused in the login. In the password it does
    // no harm, as the first blank still marks the split.
    QTest::newRow("blank in the login") << QByteArray("a b") << QByteArray("c") << false << true;
    QTest::newRow("blank in the password") << QByteArray("a") << QByteArray("b c") << true << true;
    // The two bodies judge a carriage return differently: the login body lets it stand in the
    // first text but not in the second, the password change refuses it in either.
    QTest::newRow("carriage return in a password") << QByteArray("a\r") << QByteArray("b") << true << false;
    QTest::newRow("carriage return in the new password")
        << QByteArray("a") << QByteArray("\rb") << false << false;
}

void tst_DealingBodies::refusedPairs()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, loginValid);
    QFETCH(bool, changeValid);
    const CBodyLogin login(first.constData(), second.constData());
    QCOMPARE(login.IsValid(), loginValid);
    // Two head bytes and the separator make the 3: "a" and "b c" give 1 + 3 + 3 = 7 bytes.
    QCOMPARE(login.GetLenBody(), loginValid ? int(first.size() + second.size()) + 3 : 0);
    // A refused login leaves nothing of the two texts in the record.
    if (!loginValid)
        QCOMPARE(bytes(login.GetRecord(), CBodyLogin::RecordSize), QByteArray(CBodyLogin::RecordSize, 0));
    const CBodyChangePassword change(first.constData(), second.constData());
    QCOMPARE(change.IsValid(), changeValid);
    // There are no head bytes here, just the separator: "a b" and "c" give 3 + 1 + 1 = 5.
    QCOMPARE(change.GetLenBody(), changeValid ? int(first.size() + second.size()) + 1 : 0);
}

void tst_DealingBodies::changePasswordBody()
{
    const CBodyChangePassword change("old", "new");
    QByteArray record("\x8f\xaa\x14\xe0\x8a\x30\xbd", 7);
    record.append(QByteArray(200 - 7, 0));
    QCOMPARE(bytes(change.GetRecord(), CBodyChangePassword::RecordSize), record);
    QCOMPARE(change.GetLenBody(), 7);
}

void tst_DealingBodies::newAccountBody()
{
    const CBodyNewAccount account("<Account Name=\"x\"/>");
    QCOMPARE(QByteArray(account.GetBody(), account.GetLenBody()), QByteArray("<Account Name=\"x\"/>"));
    const CBodyNewAccount none(nullptr);
    QCOMPARE(none.GetBody(), nullptr);
    QCOMPARE(none.GetLenBody(), 0);
}

void tst_DealingBodies::countedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("counted");
    QTest::newRow("empty") << QString() << QByteArray(2, 0);
    // The count in front is in bytes, not letters, low byte first: two UTF-16 letters give 4. The
    // literals are split because \x00b would be read as one escape.
    QTest::newRow("two letters") << "ab"
                                 << QByteArray("\x04\x00"
                                               "a\x00"
                                               "b\x00",
                                        6);
    QTest::newRow("outside Latin-1") << QString::fromUtf8("\xe2\x82\xac")
                                     << QByteArray("\x02\x00\xac\x20", 4);
    // 32,767 letters take 65,534 bytes, 0xfffe. One letter more would need 65,536, which the two
    // count bytes cannot hold, so longer texts are cut to this length.
    QTest::newRow("longest") << QString(32767, QLatin1Char('x'))
                             << (QByteArray("\xfe\xff", 2) + QByteArray("x\x00", 2).repeated(32767));
    QTest::newRow("cut to the longest") << QString(
        40000, QLatin1Char('x')) << (QByteArray("\xfe\xff", 2) + QByteArray("x\x00", 2).repeated(32767));
}

void tst_DealingBodies::countedText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, counted);
    const CText body(text);
    QCOMPARE(QByteArray(body.data(), int(body.size())), counted);
}

void tst_DealingBodies::gameStatisticsBody_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QByteArray>("hex");
    // The hex groups are the operation in four bytes, low byte first, the number 7, and the byte
    // lengths of both texts with their closing zeros: "Lx" takes 3 in single bytes, "D1" takes 6
    // in UTF-16. The texts follow.
    QTest::newRow("switch to game mode") << 1 << "Lx"
                                         << "D1" << QByteArray("01000000 07 03 06 4c7800 44003100 0000");
    QTest::newRow("deal, empty texts")
        << 2 << QString() << QString() << QByteArray("02000000 07 01 02 00 0000");
    QTest::newRow("login beyond Latin-1")
        << 2 << "W" << QString::fromUtf8("\u20ac") << QByteArray("02000000 07 02 04 5700 ac20 0000");
}

void tst_DealingBodies::gameStatisticsBody()
{
    QFETCH(int, operation);
    QFETCH(QString, os);
    QFETCH(QString, login);
    QFETCH(QByteArray, hex);
    const CGMStatistics body(OperId(operation), 7, os, login);
    QCOMPARE(QByteArray(body.getBody(), body.getLenBody()).toHex(), QByteArray(hex).replace(' ', ""));
    // This is the fixed head, 4 + 1 + 1 + 1 bytes, and not the 7 passed as an argument.
    QCOMPARE(body.getLenStatPacket(), 7);
    QCOMPARE(body.getLenOsName(), int(os.size()) + 1);
    // Texts longer than a length byte can state are cut to fit it.
    const CGMStatistics longer(
        OperId(operation), 7, QString(300, QLatin1Char('o')), QString(200, QLatin1Char('l')));
    // The login is UTF-16, so its length stays even: 200 letters would take 402 bytes with the
    // closing zero and are cut to 254, the largest even number a byte can hold. The other text can
    // use the full 255.
    QCOMPARE(longer.getLenOsName(), 255);
    QCOMPARE(longer.getLenBody(), 7 + 255 + 254);
    QCOMPARE(quint8(longer.getBody()[6]), quint8(254));
    QCOMPARE(CGMStatistics().getLenBody(), 0);
}

QTEST_MAIN(tst_DealingBodies)
#include "tst_dealingbodies.moc"
