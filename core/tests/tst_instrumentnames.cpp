/*
 * Checks when two instrument keys count as the same series and how periods are ordered, on plain
 * records built in memory. Two small builders make the keys and periods. The table-driven tests
 * take their rows from the matching _data method, while the other two call the compare functions
 * directly. No state is shared between the tests.
 */
#include "core/instruments/instrumentnames.h"

#include <QtTest>
#include <cstring>

namespace {
// The record is zeroed before the strings go in, because std::copy brings no terminator with it:
// the zeros left behind the copied characters end the name and the alias. Lengths are not checked
// here, so each text must be shorter than its field.
coreNameInstrument key(
    const char16_t* name, const char* type, char kind, int len, int start, const char16_t* alias = u"")
{
    coreNameInstrument k;
    std::memset(&k, 0, sizeof(k));
    std::u16string n(name), a(alias);
    std::copy(n.begin(), n.end(), k.name);
    std::strcpy(k.type, type);
    k.period.kind = kind;
    k.period.lenPeriod = len;
    k.period.startTimePeriod = start;
    std::copy(a.begin(), a.end(), k.alias);
    return k;
}

namePeriod period(char kind, int len, int start = 0)
{
    return namePeriod { kind, len, start };
}
} // namespace

// Lets smallerPeriod_data() use a namePeriod as a column type.
Q_DECLARE_METATYPE(namePeriod)

// Series identity and the period order.
class tst_InstrumentNames : public QObject
{
    Q_OBJECT

private slots:
    void sameName_data();
    void sameName();
    void nullAndSelf();
    void smallerPeriod_data();
    void smallerPeriod();
    void identicalPeriod();
};

void tst_InstrumentNames::sameName_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    // Keys travel through the test table as raw bytes, so coreNameInstrument needs no metatype;
    // sameName() casts them back to records.
    auto bytes = [](const coreNameInstrument& k) {
        return QByteArray(reinterpret_cast<const char*>(&k), sizeof(k));
    };
    const auto base = key(u"EURUSD", "Bid", 'I', 5, 0, u"Euro");
    QTest::newRow("alias does not count")
        << bytes(base) << bytes(key(u"EURUSD", "Bid", 'I', 5, 0, u"Other")) << true;
    QTest::newRow("intraday length") << bytes(base) << bytes(key(u"EURUSD", "Bid", 'I', 15, 0)) << false;
    QTest::newRow("intraday start") << bytes(base) << bytes(key(u"EURUSD", "Bid", 'I', 5, 60)) << false;
    // For days neither number counts: lengths 1 and 7 with starts 0 and 99 still name one series.
    QTest::newRow("day ignores length and start")
        << bytes(key(u"EURUSD", "Bid", 'D', 1, 0)) << bytes(key(u"EURUSD", "Bid", 'D', 7, 99)) << true;
    QTest::newRow("name case") << bytes(base) << bytes(key(u"eurusd", "Bid", 'I', 5, 0)) << false;
    QTest::newRow("type case") << bytes(base) << bytes(key(u"EURUSD", "bid", 'I', 5, 0)) << false;
    QTest::newRow("kind") << bytes(base) << bytes(key(u"EURUSD", "Bid", 'D', 5, 0)) << false;
    // EURUSD ends at index 6 and Bid at index 3, so index 10 lies behind both terminators.
    // Comparing whole fields instead of strings would tell these two keys apart.
    auto junk = key(u"EURUSD", "Bid", 'I', 5, 0);
    junk.name[10] = u'Z';
    junk.type[10] = 'Z';
    QTest::newRow("bytes after the terminators") << bytes(base) << bytes(junk) << true;
}

void tst_InstrumentNames::sameName()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    const auto* ka = reinterpret_cast<const coreNameInstrument*>(a.constData());
    const auto* kb = reinterpret_cast<const coreNameInstrument*>(b.constData());
    QCOMPARE(isSameName(ka, kb), same);
    // The answer must not depend on the order of the arguments.
    QCOMPARE(isSameName(kb, ka), same);
}

void tst_InstrumentNames::nullAndSelf()
{
    const auto k = key(u"GBPUSD", "Ask", 'W', 0, 0);
    QVERIFY(isSameName(&k, &k));
    QVERIFY(!isSameName(&k, nullptr));
    QVERIFY(!isSameName(nullptr, &k));
}

void tst_InstrumentNames::smallerPeriod_data()
{
    QTest::addColumn<namePeriod>("a");
    QTest::addColumn<namePeriod>("b");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("1 min < 5 min") << period('I', 1) << period('I', 5) << true;
    QTest::newRow("5 min > 1 min") << period('I', 5) << period('I', 1) << false;
    QTest::newRow("tick < 1 min") << period('I', 0) << period('I', 1) << true;
    QTest::newRow("240 min < day") << period('I', 240) << period('D', 1) << true;
    QTest::newRow("day < week") << period('D', 1) << period('W', 1) << true;
    QTest::newRow("week < month") << period('W', 1) << period('M', 1) << true;
    QTest::newRow("month < year") << period('M', 1) << period('Y', 1) << true;
    QTest::newRow("year > day") << period('Y', 1) << period('D', 1) << false;
    // The start of 30 plays no part and equal lengths are not smaller, so the order is strict.
    QTest::newRow("itself") << period('I', 5) << period('I', 5, 30) << false;
    QTest::newRow("day against day, other length") << period('D', 1) << period('D', 5) << false;
    QTest::newRow("day against day, reversed") << period('D', 5) << period('D', 1) << false;
    // A kind of zero ranks behind the year, the last of the real kinds.
    QTest::newRow("unset period after year") << period('Y', 1) << period(0, 0) << true;
}

void tst_InstrumentNames::smallerPeriod()
{
    QFETCH(namePeriod, a);
    QFETCH(namePeriod, b);
    QFETCH(bool, smaller);
    QCOMPARE(isSmallerNamePeriod(a, b), smaller);
}

void tst_InstrumentNames::identicalPeriod()
{
    QVERIFY(isIdenticalPeriod(period('I', 5, 0), period('I', 5, 60)));
    QVERIFY(!isIdenticalPeriod(period('I', 5), period('I', 1)));
    QVERIFY(isIdenticalPeriod(period('D', 1), period('D', 9)));
    // This form takes the second kind and length loose. Length 3 against 1 makes no difference for
    // M but does for I.
    QVERIFY(isIdenticalPeriodParam(period('M', 3), 'M', 1));
    QVERIFY(!isIdenticalPeriodParam(period('I', 3), 'I', 1));
}

QTEST_GUILESS_MAIN(tst_InstrumentNames)
#include "tst_instrumentnames.moc"
