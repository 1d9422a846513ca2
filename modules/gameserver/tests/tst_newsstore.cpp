/*
 * Exercises the news container, the store that keeps a container for each language, and the text
 * encoder. Each test builds the objects it needs, so ids start again from 1 and the tests can run
 * in any order. Posting goes through a container directly or through the store by language, and
 * failures are checked by exception type, mostly together with the exact message. A test with a
 * _data partner runs once for each row that the partner adds.
 */
#include "modules/gameserver/news/encoder.h"
#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/store/gmsexceptions.h"

#include <QtTest>

namespace {

// Keeps the ids in the order of arrival, so a missed, repeated or late call shows up as a
// different list. The container is given its plain address, so a listener has to stay alive while
// it is subscribed.
class Listener : public gms::NewsContainer::Subscriber
{
public:
    void onNewsPosted(const gms::NewsHandle& news) override { ids << news->id(); }
    QList<unsigned> ids;
};

QString Message(const std::exception& e)
{
    return QString::fromLatin1(e.what());
}

} // namespace

class tst_NewsStore : public QObject
{
    Q_OBJECT

private slots:
    void storedItems();
    void historyNewestFirst_data();
    void historyNewestFirst();
    void clearKeepsIdsGoing();
    void languages();
    void subscribers();
    void encoders_data();
    void encoders();
};

void tst_NewsStore::storedItems()
{
    gms::NewsContainer container("eng", 0);
    const gms::NewsHandle first = container.postNews(
        gms::RawNews(QStringLiteral("Title\r\nline"), QStringLiteral("a\r\nb"), true, true));
    // Ids are written with ten digits, padded with zeros on the left.
    QCOMPARE(QByteArray::fromStdString(first->getStrId()), QByteArray("0000000001"));
    // Line breaks in the text come back as visible escapes: the four characters of the input
    // become six, with a backslash and a letter for each control character. The title is returned
    // unchanged by title().
    QCOMPARE(first->text(), QStringLiteral("a\\r\\nb"));
    QCOMPARE(first->title(), QStringLiteral("Title\r\nline"));
    const QStringList words = first->toString().split(QLatin1Char(' '));
    // The six words are the id, the date and the time, the two flags and the title. The title has
    // no space in it, so it stays one word.
    QCOMPARE(words.size(), 6);
    QCOMPARE(words[0], QStringLiteral("0000000001"));
    QVERIFY(
        QDateTime::fromString(words[1] + QLatin1Char(' ') + words[2], QLatin1String(gms::News::DATE_FORMAT))
            .isValid());
    QCOMPARE(words[3], QStringLiteral("1"));
    QCOMPARE(words[4], QStringLiteral("1"));

    const gms::NewsHandle empty
        = container.postNews(gms::RawNews(QStringLiteral("T"), QString(), false, false));
    // A null text is accepted. The line ends with the title, so the text is not part of it.
    QVERIFY(empty->toString().endsWith(QStringLiteral(" 0 0 T")));
    // The index is the id and not a position counted from zero.
    QCOMPARE(container[2]->id(), 2u);
}

void tst_NewsStore::historyNewestFirst_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QList<unsigned>>("listed");
    // Five posts get the ids 1 to 5, and asking for three lists 5, 4, 3.
    QTest::newRow("three of five") << 5 << 3 << QList<unsigned>({ 5, 4, 3 });
    // Asking for more than is held shortens the list and is no error.
    QTest::newRow("more than held") << 2 << 3 << QList<unsigned>({ 2, 1 });
    QTest::newRow("none asked") << 2 << 0 << QList<unsigned>();
}

void tst_NewsStore::historyNewestFirst()
{
    QFETCH(int, stored);
    QFETCH(int, asked);
    gms::NewsContainer container("eng", 60);
    for (int i = 0; i < stored; ++i)
        container.postNews(gms::RawNews(QStringLiteral("t"), QString(), false, false));
    std::vector<gms::NewsHandle> list;
    container.listHisn(list, unsigned(asked));
    QList<unsigned> ids;
    for (const auto& news : list)
        ids << news->id();
    QTEST(ids, "listed");
}

// Clearing removes the items but keeps both the language and the numbering, so the next post needs
// no new container and gets id 2 rather than 1.
void tst_NewsStore::clearKeepsIdsGoing()
{
    gms::NewsCore store;
    store.createNewsContainer(QStringLiteral("eng"));
    store.postNews("eng", gms::RawNews(QStringLiteral("one"), QString(), false, false));
    store.clear();
    try {
        (*store.getNewsContainer("eng"))[1];
        // QFAIL returns from the test, so the catch block is reached only when the statement
        // before it throws.
        QFAIL("no error");
    } catch (const gms::NewsNotFoundException& e) {
        QCOMPARE(Message(e), QStringLiteral("NewsContainer::operator[]"));
    }
    QCOMPARE(store.postNews("eng", gms::RawNews(QStringLiteral("two"), QString(), false, false))->id(), 2u);
}

void tst_NewsStore::languages()
{
    // The language and charset checks work on a new store, before any container exists.
    gms::NewsCore store;
    QVERIFY(store.isValidLanguage("eng_pt"));
    QVERIFY(!store.isValidLanguage("de"));
    QVERIFY(store.isValidCharset("win-1252"));
    QVERIFY(!store.isValidCharset("koi8-r"));
    try {
        store.createNewsContainer(QStringLiteral("de"));
        QFAIL("no error");
    } catch (const gms::BadLanguageException& e) {
        QCOMPARE(Message(e), QStringLiteral("NewsCore::createNewsContainer"));
    }
    try {
        store.getNewsContainer("pt");
        QFAIL("no error");
    } catch (const gms::BadLanguageException& e) {
        // The message says getNews although the call is getNewsContainer, and the comparison is
        // exact.
        QCOMPARE(Message(e), QStringLiteral("NewsCore::getNews"));
    }
    QVERIFY_THROWS_EXCEPTION(gms::BadLanguageException, store.postNews("pt", gms::RawNews()));
}

void tst_NewsStore::subscribers()
{
    gms::NewsContainer container("eng", 60);
    Listener listener;
    container.subscribe(&listener);
    // A second subscription of the same listener adds nothing, and a second unsubscribe is
    // harmless. So id 1 is heard once and id 2 not at all.
    container.subscribe(&listener);
    container.postNews(gms::RawNews(QStringLiteral("a"), QString(), false, false));
    container.unsubscribe(&listener);
    container.unsubscribe(&listener);
    container.postNews(gms::RawNews(QStringLiteral("b"), QString(), false, false));
    QCOMPARE(listener.ids, QList<unsigned>({ 1 }));
}

void tst_NewsStore::encoders_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fails");
    const QString cyrillic = QStringLiteral("Курс");
    QTest::newRow("win-1251 cyrillic")
        << QByteArray("win-1251") << cyrillic << QByteArray("\xCA\xF3\xF0\xF1") << false;
    // For this charset the expected bytes are UTF-8: the four Cyrillic letters take eight bytes
    // here and four in the row above.
    QTest::newRow("win-1252 gives utf-8") << QByteArray("win-1252") << cyrillic << cyrillic.toUtf8() << false;
    QTest::newRow("utf-8") << QByteArray("utf-8") << QStringLiteral("汇率") << QStringLiteral("汇率").toUtf8()
                           << false;
    // The bytes column is only a filler here, since a failing row returns before the comparison.
    QTest::newRow("win-1251 chinese")
        << QByteArray("win-1251") << QStringLiteral("汇率") << QByteArray() << true;
}

void tst_NewsStore::encoders()
{
    QFETCH(QByteArray, charset);
    QFETCH(QString, text);
    QFETCH(bool, fails);
    // Built outside the try block, because an unsuitable text has to be refused by encodeText and
    // not by the constructor.
    const gms::Encoder encoder(charset.toStdString());
    if (fails) {
        try {
            encoder.encodeText(text);
            QFAIL("no error");
        } catch (const gms::BadCodecException& e) {
            QCOMPARE(Message(e), QStringLiteral("getNewsBody"));
        }
        return;
    }
    QTEST(encoder.encodeText(text), "bytes");
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_NewsStore)
#include "tst_newsstore.moc"
