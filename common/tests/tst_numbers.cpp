/*
 * Checks the number helpers: rounding, tolerant comparison, lists of lot sizes, and the formatting
 * and trimming of decimal text. Most tests run over a table filled by the matching _data slot, and
 * the trimming test sends its rows to one of four functions by name. The tests share no members,
 * but decimalText changes the process-wide default locale and sets it back to the system's at the
 * end.
 */
#include "common/numbers/numbers.h"

#include <QtTest>
#include <cfloat>
#include <cstring>

using namespace Common;

class tst_Numbers : public QObject
{
    Q_OBJECT

private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        QTest::newRow("half away from zero") << -2.5 << 0 << -3.0;
        QTest::newRow("0.125") << 0.125 << 2 << 0.13;
        // Decimal fractions like these have no exact double. 1.005 * 100 comes to
        // 100.49999999999999 and 0.285 * 100 to 28.499999999999996, both below the half, whereas
        // 0.995 * 100 comes to exactly 99.5 and goes up.
        QTest::newRow("1.005 lies below the half") << 1.005 << 2 << 1.0;
        QTest::newRow("0.285 lies below the half") << 0.285 << 2 << 0.28;
        QTest::newRow("0.995") << 0.995 << 2 << 1.0;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
        QTest::newRow("small negative") << -0.004 << 2 << 0.0;
        // A negative count rounds to the left of the decimal point: -2 means hundreds, so 45.67891
        // hundreds become 46.
        QTest::newRow("hundreds") << 4567.891 << -2 << 4600.0;
        QTest::newRow("price") << 1.234565 << 5 << 1.23457;
        // Scaled by 100 this is far beyond the range of long long, so the value must come back
        // unchanged and not pass through an integer.
        QTest::newRow("beyond 64 bits is left alone") << 1e300 << 2 << 1e300;
    }

    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, digits);
        QFETCH(double, expected);
        QCOMPARE(RoundDouble(x, digits), expected);
        const double a = RoundDouble(x, digits);
        const double b = roundFloat(x, digits);
        // QCOMPARE allows doubles a small relative difference. Comparing the bytes demands that
        // both functions agree to the last bit, down to the sign of a zero.
        QCOMPARE(std::memcmp(&a, &b, sizeof(a)), 0);
    }

    void otherRoundings()
    {
        QCOMPARE(CreatePowCoeff(10, 2, 0), 100.0);
        QCOMPARE(CreatePowCoeff(1.1, 2, 2), 1.21);
        // The result is the nearest multiple of the second argument: 0.37 / 0.25 is 1.48, giving
        // one step, and 0.375 / 0.25 is 1.5, giving two.
        QCOMPARE(round_eps(0.37, 0.25), 0.25);
        QCOMPARE(round_eps(0.375, 0.25), 0.5);
        // The digit count runs opposite to RoundDouble's: here 2 means hundreds and -2 means two
        // decimals.
        QCOMPARE(round_nth(1250.0, 2), 1300.0);
        QCOMPARE(round_nth(1.2345, -2), 1.23);
    }

    void comparisons_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("eps");
        QTest::addColumn<bool>("eq");
        QTest::addColumn<bool>("ge");
        QTest::addColumn<bool>("le");
        // The eps column reaches double_eq alone. double_ge is called without it, and a difference
        // of 1e-12 is already too large for its own tolerance.
        QTest::newRow("close within eps") << 1.0 << 1.0 + 1e-12 << 1e-10 << true << false << true;
        // The difference is as large as the bigger value itself, a ratio of 1, so even an eps of
        // 0.5 does not make them equal.
        QTest::newRow("tolerance is relative") << 0.0 << 1e-300 << 0.5 << false << false << true;
        // The sum rounds to the next double after 1.0. Both one-sided comparisons accept a gap
        // that small, so ge holds although a is the smaller.
        QTest::newRow("within DBL_EPSILON") << 1.0 << 1.0 + 2.0e-16 << DBL_EPSILON << true << true << true;
        QTest::newRow("clearly smaller") << 1.0 << 1.0001 << DBL_EPSILON << false << false << true;
        QTest::newRow("clearly larger") << 1.0001 << 1.0 << DBL_EPSILON << false << true << false;
        QTest::newRow("equal") << -3.5 << -3.5 << 0.0 << true << true << true;
    }

    void comparisons()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, eps);
        QFETCH(bool, eq);
        QFETCH(bool, ge);
        QFETCH(bool, le);
        QCOMPARE(double_eq(a, b, eps), eq);
        QCOMPARE(double_ge(a, b), ge);
        QCOMPARE(double_le(a, b), le);
    }

    void lotPower_data()
    {
        QTest::addColumn<long long>("v");
        QTest::addColumn<int>("power");
        QTest::newRow("9") << 9LL << 0;
        QTest::newRow("10") << 10LL << 1;
        QTest::newRow("999") << 999LL << 2;
        QTest::newRow("1000000") << 1000000LL << 6;
        // Zero and negative numbers have no power of ten, so 0 is the answer for them.
        QTest::newRow("negative") << -50LL << 0;
        QTest::newRow("zero") << 0LL << 0;
    }

    void lotPower()
    {
        QFETCH(long long, v);
        QFETCH(int, power);
        QCOMPARE(GetLotPower(v), power);
    }

    void lotList_data()
    {
        QTest::addColumn<long long>("min");
        QTest::addColumn<long long>("max");
        QTest::addColumn<long long>("step");
        QTest::addColumn<QString>("lots");
        QTest::newRow("zero min") << 0LL << 100LL << 1LL << "";
        QTest::newRow("zero step") << 1LL << 100LL << 0LL << "";
        QTest::newRow("negative step") << 1LL << 100LL << -1LL << "";
        QTest::newRow("negative min") << -5LL << 100LL << 1LL << "";
        QTest::newRow("tens") << 10LL << 100LL << 10LL << "10 20 30 40 50 60 70 80 90 100";
        // From 10 on the list goes in tens; 20 would pass the maximum, so 15 itself closes the
        // list. A maximum that is already listed, as in the next row, is not repeated.
        QTest::newRow("1 to 15") << 1LL << 15LL << 1LL << "1 2 3 4 5 6 7 8 9 10 15";
        QTest::newRow("1 to 10") << 1LL << 10LL << 1LL << "1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("2 to 25") << 2LL << 25LL << 2LL << "2 4 6 8 10 12 14 16 18 20 25";
        QTest::newRow("min above max") << 5LL << 3LL << 1LL << "3";
        // The values come near the top of long long: one more step of 10^18 after 9 * 10^18 would
        // overflow, so the list has to stop before taking it.
        QTest::newRow("huge max") << 1LL << 9000000000000000000LL << 1LL
                                  << "1 2 3 4 5 6 7 8 9 10 20 30 40 50 60 70 80 90";
    }

    void lotList()
    {
        QFETCH(long long, min);
        QFETCH(long long, max);
        QFETCH(long long, step);
        QFETCH(QString, lots);
        QStringList got;
        for (long long v : FillListMinMaxStep(min, max, step))
            got << QString::number(v);
        // The full list is too long for a row, so the row holds its first 18 values. Nine values
        // for each of the 19 powers of ten from 10^0 to 10^18 make 171.
        if (QByteArray(QTest::currentDataTag()) == "huge max") {
            QCOMPARE(got.size(), 9 * 19);
            QCOMPARE(got.mid(0, 18).join(QLatin1Char(' ')), lots);
            QCOMPARE(got.last(), QStringLiteral("9000000000000000000"));
            return;
        }
        QCOMPARE(got.join(QLatin1Char(' ')), lots);
    }

    void decimalText()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(GetDecimalValue(1234567), QStringLiteral("1,234,567"));
        QCOMPARE(GetDecimalValue(1.5, 3), QStringLiteral("1.500"));
        QString out;
        QCOMPARE(GetDecimalValue(out, -2.25, 1), QStringLiteral("-2.3"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(GetDecimalValue(1.5, 2), QStringLiteral("1,50"));
        QCOMPARE(GetDecimalValue(out, 1234), QStringLiteral("1.234"));
        QLocale::setDefault(QLocale::system());
    }

    void textTrimming_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("text");
        // The meaning of arg depends on the function: a character code for len and trunc, a number
        // of digits for cut, and a DecimalSeparator for lot, where 0 is the point and 1 the comma.
        QTest::addColumn<int>("arg");
        QTest::addColumn<QString>("result");
        QTest::newRow("precision") << "len"
                                   << "1.2468" << int('.') << "4";
        QTest::newRow("precision of a whole number") << "len"
                                                     << "12" << int('.') << "0";
        QTest::newRow("precision after the last separator") << "len"
                                                            << "1.2.46" << int('.') << "2";
        QTest::newRow("precision of nothing") << "len"
                                              << "" << int('.') << "0";
        // The extra digits are dropped without rounding, which would give 1.99.
        QTest::newRow("cut") << "cut"
                             << "1.98765" << 2 << "1.98";
        QTest::newRow("cut leaves shorter") << "cut"
                                            << "1.2" << 5 << "1.2";
        QTest::newRow("cut without point") << "cut"
                                           << "198765" << 2 << "198765";
        // Zero digits leaves the text as it is; it does not cut back to the whole part.
        QTest::newRow("cut with no digits") << "cut"
                                            << "1.98765" << 0 << "1.98765";
        QTest::newRow("truncate zeros") << "trunc"
                                        << "1.2000" << int('0') << "1.2";
        QTest::newRow("truncate everything") << "trunc"
                                             << "000" << int('0') << "";
        QTest::newRow("lot with point") << "lot"
                                        << "1.500" << 0 << "1.5";
        QTest::newRow("lot whole") << "lot"
                                   << "2.000" << 0 << "2";
        QTest::newRow("lot with comma") << "lot"
                                        << "2,50" << 1 << "2,5";
        // Zeros are removed only behind the given separator. Without that condition 2500 would
        // shrink to 25.
        QTest::newRow("lot without separator") << "lot"
                                               << "2500" << 0 << "2500";
        QTest::newRow("lot with another separator") << "lot"
                                                    << "1.500" << 1 << "1.500";
        QTest::newRow("lot with an unknown separator") << "lot"
                                                       << "1.500" << 7 << "1.500";
    }

    void textTrimming()
    {
        QFETCH(QString, function);
        QFETCH(QString, text);
        QFETCH(int, arg);
        QFETCH(QString, result);
        if (function == QLatin1String("len"))
            QCOMPARE(QString::number(GetLenPrecis(text, QChar(arg))), result);
        else if (function == QLatin1String("cut"))
            QCOMPARE(CutForPrecis(text, arg), result);
        else if (function == QLatin1String("trunc"))
            QCOMPARE(TruncateCh(text, QChar(arg)), result);
        else
            QCOMPARE(TruncateLot(text, static_cast<DecimalSeparator>(arg)), result);
    }
};

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
