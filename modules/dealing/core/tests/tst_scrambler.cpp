#include "modules/dealing/core/rateconversions.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

// The text scrambler of the dealing protocol and the rate and direction conversions.
class tst_Scrambler : public QObject
{
    Q_OBJECT

private slots:
    void unscramblingInvertsScrambling();
    void outputStartsWithTheLastInputByte();
    void textForms();
    void intRate_data();
    void intRate();
    void doubleRate_data();
    void doubleRate();
    void directions();
};

void tst_Scrambler::unscramblingInvertsScrambling()
{
    QRandomGenerator random(34);
    for (int length = 0; length <= 100; ++length) {
        std::vector<char> input(size_t(length) + 1), scrambled(size_t(length) + 1, 'x'),
            plain(size_t(length) + 1, 'x');
        for (int i = 0; i < length; ++i)
            input[size_t(i)] = char(random.bounded(256));
        IdsModule::Encrypt(input.data(), static_cast<unsigned long>(length), scrambled.data());
        QCOMPARE(scrambled[size_t(length)], '\0');
        if (length > 0)
            QVERIFY(std::memcmp(input.data(), scrambled.data(), size_t(length)) != 0);
        IdsModule::Decrypt(scrambled.data(), static_cast<unsigned long>(length), plain.data());
        QCOMPARE(QByteArray(plain.data(), length), QByteArray(input.data(), length));
        QCOMPARE(plain[size_t(length)], '\0');
    }
}

void tst_Scrambler::outputStartsWithTheLastInputByte()
{
    char a[4], b[4];
    IdsModule::Encrypt("abc", a);
    IdsModule::Encrypt("xbc", b);
    QCOMPARE(a[0], b[0]);
    IdsModule::Encrypt("abd", b);
    QVERIFY(a[0] != b[0]);
    QCOMPARE(QByteArray(a + 1, 2), QByteArray(b + 1, 2));
}

void tst_Scrambler::textForms()
{
    char empty[1] = { 'x' };
    IdsModule::Encrypt("", empty);
    QCOMPARE(empty[0], '\0');
    char scrambled[16];
    IdsModule::Encrypt("secret", scrambled);
    QCOMPARE(IdsModule::Decrypt(QString::fromLatin1(scrambled, 6)), QStringLiteral("secret"));
}

void tst_Scrambler::intRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("units");
    QTest::newRow("scaled to the digits") << "1.45" << 4 << 14500;
    QTest::newRow("as many digits") << "1.45678" << 5 << 145678;
    QTest::newRow("extra decimals cut") << "1.45678" << 2 << 145;
    QTest::newRow("the text's own decimals") << "1.45678" << -1 << 145678;
    QTest::newRow("whole number") << "102" << 2 << 10200;
    QTest::newRow("two points") << "4.5.6" << 2 << 0;
    QTest::newRow("not a number") << "abc" << 4 << 0;
    QTest::newRow("empty") << "" << 4 << 0;
    QTest::newRow("too large") << "99999999.9" << 4 << 0;
}

void tst_Scrambler::intRate()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(int, units);
    QCOMPARE((IdsModule::ConvertRate<int, QString>(text, digits)), units);
}

void tst_Scrambler::doubleRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("value");
    QTest::newRow("its own decimals") << "2.75" << -1 << 2.75;
    QTest::newRow("cut, not rounded") << "2.759" << 2 << 2.75;
    QTest::newRow("binary-unfriendly cut") << "1.159" << 2 << 1.15;
    QTest::newRow("no point") << "3" << -1 << 3.0;
    QTest::newRow("not a number") << "x" << 2 << 0.0;
}

void tst_Scrambler::doubleRate()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(double, value);
    QCOMPARE((IdsModule::ConvertRate<double, const QString&>(text, digits)), value);
}

void tst_Scrambler::directions()
{
    QCOMPARE((IdsModule::ConvertRate<QString, double>(1.5, 4)), QStringLiteral("1.5000"));
    QCOMPARE(IdsModule::GetDealDirectionBySignOfLotValue(5), DealBuy);
    QCOMPARE(IdsModule::GetDealDirectionBySignOfLotValue(0), DealSell);
    QCOMPARE(IdsModule::GetDealDirectionBySignOfLotValue(-5), DealSell);
    QCOMPARE(IdsModule::GetDealDirectionName(DealBuy), QStringLiteral("BUY"));
    QCOMPARE(IdsModule::GetDealDirectionName(DealSell), QStringLiteral("SELL"));
    QCOMPARE(IdsModule::GetDealDirectionName(DealUnknown), QStringLiteral("UNKNOWN"));
}

QTEST_GUILESS_MAIN(tst_Scrambler)
#include "tst_scrambler.moc"
