#include "core/api/languagemessages.h"
#include "core/api/languagerecords.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/cbodychangepassword.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/cbodynewaccount.h"
#include "modules/dealing/protocol/ctext.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "testsupport/fakecore.h"

#include <QtTest>

#include <cstring>

namespace {
QByteArray bytes(const unsigned char* data, int n)
{
    return QByteArray(reinterpret_cast<const char*>(data), n);
}
} // namespace

// The login, password-change and new-account bodies and the counted text, with the language
// code that the core's language list gives.
class tst_DealingBodies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageCode_data();
    void languageCode();
    void loginBody();
    void loginKeepsScrambledZeros();
    void refusedPairs_data();
    void refusedPairs();
    void changePasswordBody();
    void newAccountBody();
    void countedText_data();
    void countedText();

private:
    void useLanguages(const QStringList& names, int active);

    ZqTest::FakeCore m_core;
    QStringList m_names;
    int m_active = -1;
};

void tst_DealingBodies::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    m_core.answer(CORE_GET_COUNT_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = int32_t(m_names.size());
        return 0;
    });
    m_core.answer(CORE_GET_LIST_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<coreLanguageList*>(p1);
        const int n = std::min<int>(list->count, int(m_names.size()));
        for (int i = 0; i < n; ++i) {
            const QByteArray name = m_names[i].toLocal8Bit();
            std::memcpy(list->list[i].name, name.constData(), size_t(name.size()));
            list->list[i].active = i == m_active ? 1 : 0;
        }
        list->count = n;
        return 0;
    });
}

void tst_DealingBodies::useLanguages(const QStringList& names, int active)
{
    m_names = names;
    m_active = active;
}

void tst_DealingBodies::languageCode_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("code");
    const QStringList all { "English", "Russian", "Chinese (Simplified)", "Portugues", "Spanish",
        "Portuguese" };
    QTest::newRow("English") << all << 0 << 2;
    QTest::newRow("Russian") << all << 1 << 1;
    QTest::newRow("Chinese (Simplified)") << all << 2 << 3;
    QTest::newRow("Portugues") << all << 3 << 4;
    QTest::newRow("Spanish") << all << 4 << 5;
    QTest::newRow("one letter more") << all << 5 << 2;
    QTest::newRow("no current language") << all << -1 << 2;
    QTest::newRow("no languages") << QStringList() << -1 << 2;
}

void tst_DealingBodies::languageCode()
{
    QFETCH(QStringList, names);
    QFETCH(int, active);
    QFETCH(int, code);
    useLanguages(names, active);
    QCOMPARE(GetTypeLanguage(), code);
    const CBodyLogin login("a", "b");
    QCOMPARE(int(login.GetRecord()[1]), code);
}

void tst_DealingBodies::loginBody()
{
    useLanguages({ "English", "Portugues" }, 1);
    const CBodyLogin login("a", "b");
    QVERIFY(login.IsValid());
    // "a b" reversed, negated and keyed by hand.
    QByteArray record("\xa3\x04\x98\xd1\x19", 5);
    record.append(QByteArray(202 - 5, 0));
    QCOMPARE(bytes(login.GetRecord(), CBodyLogin::RecordSize), record);
    QCOMPARE(login.GetLenBody(), 5);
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
    QTest::newRow("199 bytes with the separator")
        << QByteArray(100, 'l') << QByteArray(98, 'p') << true << true;
    QTest::newRow("200 bytes with the separator")
        << QByteArray(100, 'l') << QByteArray(99, 'p') << false << false;
    QTest::newRow("blank in the login") << QByteArray("a b") << QByteArray("c") << false << true;
    QTest::newRow("blank in the password") << QByteArray("a") << QByteArray("b c") << true << true;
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
    QCOMPARE(login.GetLenBody(), loginValid ? int(first.size() + second.size()) + 3 : 0);
    if (!loginValid)
        QCOMPARE(bytes(login.GetRecord(), CBodyLogin::RecordSize), QByteArray(CBodyLogin::RecordSize, 0));
    const CBodyChangePassword change(first.constData(), second.constData());
    QCOMPARE(change.IsValid(), changeValid);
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
    QTest::newRow("two letters") << "ab"
                                 << QByteArray("\x04\x00"
                                               "a\x00"
                                               "b\x00",
                                        6);
    QTest::newRow("outside Latin-1") << QString::fromUtf8("\xe2\x82\xac")
                                     << QByteArray("\x02\x00\xac\x20", 4);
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

QTEST_GUILESS_MAIN(tst_DealingBodies)
#include "tst_dealingbodies.moc"
