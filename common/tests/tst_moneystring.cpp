/*
 * Checks how MoneyString writes numbers with group separators and decimal points, reads them back,
 * and converts text from one pair of separators to another. Fixed rows cover signs, carries and
 * limits, and agreesWithPython compares a wider set with the answers of a Python script run as a
 * child process. A separator pair goes in as two kind numbers and decides both writing and
 * reading, so text is read back with the pair that wrote it. FromValueToString is checked last,
 * with its trimming of zeros.
 */
#include "common/numbers/moneystring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <climits>

using namespace Common;

namespace {

// The cast lets rows pass a negative kind: -1 becomes the largest uint32_t, a value that is
// neither 0 nor 1.
mwiSeparators kinds(int group, int point)
{
    return mwiSeparators { uint32_t(group), uint32_t(point) };
}

} // namespace

class tst_MoneyString : public QObject
{
    Q_OBJECT

private slots:
    void separators_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("groupChar");
        QTest::addColumn<QString>("pointChar");
        QTest::newRow("space and point") << 0 << 0 << " "
                                         << ".";
        QTest::newRow("comma and point") << 1 << 0 << ","
                                         << ".";
        QTest::newRow("space and comma") << 0 << 1 << " "
                                         << ",";
        // Two commas could not be told apart when read back.
        QTest::newRow("comma and comma group with a space") << 1 << 1 << " "
                                                            << ",";
        // Kinds other than 1 act like 0, giving a space and a point.
        QTest::newRow("other kinds") << 7 << -1 << " "
                                     << ".";
    }

    void separators()
    {
        QFETCH(int, group);
        QFETCH(int, point);
        QFETCH(QString, groupChar);
        QFETCH(QString, pointChar);
        const MoneyString money(kinds(group, point));
        QCOMPARE(QString(money.GetGroupSeparator()), groupChar);
        QCOMPARE(QString(money.GetDecimalPoint()), pointChar);
        // The static functions must apply the same two-comma rule as an object does.
        QCOMPARE(QString(MoneyString::GetGroupSeparator(kinds(group, point))), groupChar);
        QCOMPARE(QString(MoneyString::GetDecimalPoint(kinds(group, point))), pointChar);
        QVERIFY(money.m_text.isEmpty());
    }

    void integers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("zero");
        QTest::addColumn<QString>("text");
        QTest::newRow("seven digits") << "long" << 9876543LL << 0 << "9 876 543";
        QTest::newRow("negative") << "long" << -9876543LL << 0 << "-9 876 543";
        // The third column picks the rule for zero: 1 writes "-0", while 0 and 2 both write "0".
        QTest::newRow("zero as negative") << "int" << 0LL << 1 << "-0";
        QTest::newRow("zero unsigned") << "int" << 0LL << 0 << "0";
        QTest::newRow("zero with rule 2") << "short" << 0LL << 2 << "0";
        // Three digits form no group, and the sign must not count as a fourth.
        QTest::newRow("three digits") << "short" << -999LL << 0 << "-999";
        QTest::newRow("four digits") << "int" << 1000LL << 0 << "1 000";
        // The magnitude of this value does not fit a long long, so simply negating it would
        // overflow.
        QTest::newRow("long long minimum") << "longlong" << LLONG_MIN << 0 << "-9 223 372 036 854 775 808";
        QTest::newRow("unsigned long") << "ulong" << 4000000000LL << 1 << "4 000 000 000";
        QTest::newRow("unsigned int") << "uint" << 123456LL << 1 << "123 456";
        // The unsigned constructors take no rule for zero, so the 1 in this row has no effect.
        QTest::newRow("unsigned short zero") << "ushort" << 0LL << 1 << "0";
    }

    void integers()
    {
        QFETCH(QString, type);
        QFETCH(qlonglong, value);
        QFETCH(int, zero);
        QFETCH(QString, text);
        const auto z = static_cast<MoneyString::SignOfZero>(zero);
        const mwiSeparators s = kinds(0, 0);
        // Starts with separators only and is then replaced by the object under test. The casts
        // below select the constructor overload; without them each row would use the one for long
        // long.
        MoneyString money(s);
        if (type == QLatin1String("int"))
            money = MoneyString(s, static_cast<int>(value), z);
        else if (type == QLatin1String("short"))
            money = MoneyString(s, static_cast<short>(value), z);
        else if (type == QLatin1String("long"))
            money = MoneyString(s, static_cast<long>(value), z);
        else if (type == QLatin1String("longlong"))
            money = MoneyString(s, static_cast<long long>(value), z);
        else if (type == QLatin1String("ulong"))
            money = MoneyString(s, static_cast<unsigned long>(value));
        else if (type == QLatin1String("uint"))
            money = MoneyString(s, static_cast<unsigned int>(value));
        else
            money = MoneyString(s, static_cast<unsigned short>(value));
        QCOMPARE(money.m_text, text);
        bool ok = false;
        // Reading back must give the number again, including "-0", which reads as 0.
        QCOMPARE(money.toLLong(money.m_text, &ok), value);
        QVERIFY(ok);
    }

    void doubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        // With commas for both kinds the group falls back to a space, as in the separators test.
        QTest::newRow("comma point groups with a space") << 9876.5 << 2 << 0 << 1 << 1 << "9 876,50";
        QTest::newRow("comma groups") << 9876.5 << 2 << 0 << 1 << 0 << "9,876.50";
        // The sign comes from the value before rounding, so it stays although the digits are all
        // zero.
        QTest::newRow("negative rounding to zero") << -0.004 << 2 << 0 << 0 << 0 << "-0.00";
        QTest::newRow("fraction only") << 0.25 << 2 << 1 << 0 << 0 << ".25";
        QTest::newRow("negative fraction only") << -0.25 << 2 << 1 << 0 << 0 << "-.25";
        // Type 5 has no name in this test and gives the same text as type 1, the fraction alone.
        QTest::newRow("fraction only, other type") << 1234.25 << 2 << 5 << 0 << 0 << ".25";
        QTest::newRow("no decimals keeps the sign") << -0.3 << 0 << 0 << 1 << 1 << "-0";
        // Without decimals there is no fraction to show, so even the fraction type writes the
        // whole number, here rounded from 1234.5 up to 1 235.
        QTest::newRow("no decimals, fraction type") << 1234.5 << 0 << 1 << 0 << 0 << "1 235";
        // The carry has to reach the whole part; a fraction rounded on its own would come to 100
        // hundredths.
        QTest::newRow("one rounding carries") << 0.995 << 2 << 0 << 0 << 0 << "1.00";
        // A double just below a written half rounds down, as every price does.
        QTest::newRow("1.005 lies below the half") << 1.005 << 2 << 0 << 0 << 0 << "1.00";
        // Grouping must follow rounding: 999.9996 turns into 1000.000, and only then does it have
        // a thousands group.
        QTest::newRow("carry into a new group") << 999.9996 << 3 << 0 << 0 << 0 << "1 000.000";
        // The carried 1 belongs to the whole part, which this type leaves out.
        QTest::newRow("carry into the fraction only") << 0.995 << 2 << 1 << 0 << 0 << ".00";
        // 1e19 exceeds the signed 64-bit range, so the whole part cannot pass through a long long.
        QTest::newRow("beyond 2^63") << 1e19 << 1 << 0 << 0 << 0 << "10 000 000 000 000 000 000.0";
    }

    void doubles()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(int, type);
        QFETCH(int, group);
        QFETCH(int, point);
        QFETCH(QString, text);
        const MoneyString money(
            kinds(group, point), value, precision, static_cast<MoneyString::DoubleNumberType>(type));
        QCOMPARE(money.m_text, text);
    }

    // Grouping and half-up rounding against Python's own number text, for every kind.
    void agreesWithPython()
    {
        // Takes the system's interpreter if it is there and otherwise lets the search path decide.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
            ? QStringLiteral("/usr/bin/python3")
            : QStringLiteral("python3");
        // The list stops one above the smallest long long, which has its own row in integers_data.
        const QList<qlonglong> integers = { 0, 7, -12, 999, 1000, -1000, 65535, 123456, -1234567,
            98765432101LL, LLONG_MAX, LLONG_MIN + 1 };
        const QList<double> values = { 0.0, 0.5, -0.5, 1.005, 2.675, 0.125, -0.125, 9.995, 1234.5678,
            -98765.4321, 1000000.0, 0.0449, 123456789.987654, 1.45, -2.5e-5 };
        QJsonArray integerQuery;
        // Sent as text, because a JSON number may be held as a double, and that is exact for whole
        // numbers only up to 2^53, far below LLONG_MAX.
        for (qlonglong n : integers)
            integerQuery.append(QString::number(n));
        QJsonArray doubleQuery;
        // 15 values with 5 precisions each make 75 questions, and the answers are matched to them
        // by index.
        for (double v : values) {
            for (int precision = 0; precision <= 4; ++precision)
                doubleQuery.append(QJsonArray { v, precision });
        }
        const QByteArray request = QJsonDocument(
            QJsonObject { { QStringLiteral("integers"), integerQuery },
                { QStringLiteral("doubles"),
                    doubleQuery } }).toJson(QJsonDocument::Compact);
        QProcess oracle;
        oracle.start(python, { QStringLiteral(ZQ_TEST_DATA_DIR "/moneyoracle.py") });
        // A missing interpreter fails the test rather than skipping it.
        if (!oracle.waitForStarted(10000))
            QFAIL("python3 is not installed");
        oracle.write(request);
        // Signals the end of input; a script that reads to the end would otherwise wait until the
        // timeout below.
        oracle.closeWriteChannel();
        QVERIFY(oracle.waitForFinished(30000));
        QCOMPARE(oracle.exitCode(), 0);
        const QJsonObject answer = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
        const QJsonArray integerTexts = answer.value(QStringLiteral("integers")).toArray();
        const QJsonArray doubleTexts = answer.value(QStringLiteral("doubles")).toArray();
        // Differing sizes would pair answers with the wrong questions, so they are checked before
        // any index is used.
        QCOMPARE(integerTexts.size(), integers.size());
        QCOMPARE(doubleTexts.size(), doubleQuery.size());

        // Counts compared pairs over the four separator kinds, at most 4 * 75 = 300. The final
        // check wants more than 225, so up to 18 of the 75 pairs may lack an answer: 4 * 57 is
        // 228, but 4 * 56 is 224. Without it, an oracle that answered nothing would pass.
        int compared = 0;
        for (const mwiSeparators& s : { kinds(0, 0), kinds(1, 0), kinds(0, 1), kinds(1, 1) }) {
            const MoneyString probe(s);
            // Asking the object for its group character brings in the space used for two commas,
            // so no kind needs its own case here.
            const QString group = probe.GetGroupSeparator();
            for (int i = 0; i < integers.size(); ++i) {
                QString expected = integerTexts.at(i).toString();
                // The reference groups with commas, which are replaced by the character under
                // test.
                expected.replace(QLatin1Char(','), group);
                const MoneyString money(s, static_cast<long long>(integers.at(i)), MoneyString::ZeroUnsigned);
                QCOMPARE(money.m_text, expected);
                bool ok = false;
                QCOMPARE(probe.toLLong(money.m_text, &ok), integers.at(i));
                QVERIFY(ok);
            }
            for (int i = 0; i < doubleQuery.size(); ++i) {
                const double v = doubleQuery.at(i).toArray().at(0).toDouble();
                const int precision = doubleQuery.at(i).toArray().at(1).toInt();
                // Null means that there is no reference for this pair, so it is passed over and
                // not counted.
                if (doubleTexts.at(i).isNull())
                    continue;
                ++compared;
                const QJsonObject reference = doubleTexts.at(i).toObject();
                QString whole = reference.value(QStringLiteral("whole")).toString();
                whole.replace(QLatin1Char(','), group);
                const QString fraction = reference.value(QStringLiteral("fraction")).toString();
                // Taken from the value and not from the digits: -2.5e-5 with two decimals is
                // expected as "-0.00".
                const QString sign = v < 0 ? QStringLiteral("-") : QString();
                // With precision 0 the fraction is empty, and no point may be written.
                const QString point = fraction.isEmpty() ? QString() : QString(probe.GetDecimalPoint());
                const MoneyString money(s, v, precision, MoneyString::WholeNumber);
                QCOMPARE(money.m_text, sign + whole + point + fraction);
                const MoneyString fractionOnly(s, v, precision, MoneyString::FractionOnly);
                // When there is no fraction, the fraction type is expected to give the signed
                // whole number.
                QCOMPARE(fractionOnly.m_text, fraction.isEmpty() ? sign + whole : sign + point + fraction);
                // Every text reads back as its rounded value.
                bool ok = false;
                const double back = probe.toDouble(money.m_text, &ok);
                QVERIFY2(ok, qPrintable(money.m_text));
                // The expected value is parsed from the reference digits with a plain point.
                // remove() strips the groups from whole itself, so nothing after this may use it
                // as grouped text.
                QCOMPARE(back,
                    QString(sign + whole.remove(group) + (fraction.isEmpty() ? QString() : "." + fraction))
                        .toDouble());
            }
        }
        // Halves a double cannot hold are the rows above; all the others are compared.
        QVERIFY(compared > doubleQuery.size() * 3);
    }

    void parsing_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("grouped with a point") << 0 << 0 << "9 876.5" << 9876.5 << true;
        QTest::newRow("grouped with a comma point") << 0 << 1 << "9 876,5" << 9876.5 << true;
        // A single foreign letter makes the whole text fail with 0; the digits before it are not
        // returned.
        QTest::newRow("a letter") << 0 << 0 << "9 8x6.5" << 0.0 << false;
        // Text with foreign separators reads wrongly rather than failing.
        QTest::newRow("comma as a group") << 1 << 0 << "1,5" << 15.0 << true;
        // Empty text is a failure, not a valid zero.
        QTest::newRow("empty") << 0 << 0 << "" << 0.0 << false;
    }

    void parsing()
    {
        QFETCH(int, group);
        QFETCH(int, point);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, ok);
        const MoneyString money(kinds(group, point));
        bool read = !ok;
        QCOMPARE(money.toDouble(text, &read), value);
        QCOMPARE(read, ok);
    }

    void integerParsing()
    {
        const MoneyString money(kinds(0, 0));
        bool ok = false;
        QCOMPARE(money.toInt(QStringLiteral("-12 345"), &ok), -12345);
        QVERIFY(ok);
        // One more than the largest 32-bit int, so this line relies on a long of 64 bits, as does
        // the ULONG_MAX text below.
        QCOMPARE(money.toLong(QStringLiteral("2 147 483 648"), &ok), 2147483648L);
        QVERIFY(ok);
        QCOMPARE(money.toUInt(QStringLiteral("4 294 967 295"), &ok), 4294967295u);
        QVERIFY(ok);
        QCOMPARE(money.toULong(QStringLiteral("18 446 744 073 709 551 615"), &ok), ULONG_MAX);
        QVERIFY(ok);
        QCOMPARE(money.toUShort(QStringLiteral("65 535"), &ok), static_cast<unsigned short>(65535));
        QVERIFY(ok);
        // One past the largest short: the result must be a failure and not a wrapped -32768.
        money.toShort(QStringLiteral("32 768"), &ok);
        QVERIFY(!ok);
        // A fraction is not cut off to 1; the text is refused and 0 returned.
        QCOMPARE(money.toInt(QStringLiteral("1.5"), &ok), 0);
        QVERIFY(!ok);
    }

    void conversion_data()
    {
        QTest::addColumn<int>("fromGroup");
        QTest::addColumn<int>("fromPoint");
        QTest::addColumn<int>("toGroup");
        QTest::addColumn<int>("toPoint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        QTest::newRow("to two commas") << 0 << 0 << 1 << 1 << "9 876.5"
                                       << "9 876,5";
        // The comma changes its role here. Turning the point into a comma first and then commas
        // into spaces would also catch the new one and give "1 234 567 25".
        QTest::newRow("separators trade places") << 1 << 0 << 0 << 1 << "1,234,567.25"
                                                 << "1 234 567,25";
        // Here the opposite order breaks: groups first gives "1,234,5", and then both commas would
        // become points. Together with the row above, this rules out replacing in either fixed
        // order.
        QTest::newRow("from two commas") << 1 << 1 << 1 << 0 << "1 234,5"
                                         << "1,234.5";
        QTest::newRow("same kinds") << 0 << 0 << 0 << 0 << "12 345.67"
                                    << "12 345.67";
    }

    void conversion()
    {
        QFETCH(int, fromGroup);
        QFETCH(int, fromPoint);
        QFETCH(int, toGroup);
        QFETCH(int, toPoint);
        QFETCH(QString, text);
        QFETCH(QString, converted);
        // The wanted kinds come first and those of the given text second; swapping them converts
        // the wrong way.
        const MoneyString money(kinds(toGroup, toPoint), kinds(fromGroup, fromPoint), text);
        QCOMPARE(money.m_text, converted);
        // The members keep the kinds as requested: for two commas the stored group stays 1
        // although the text is grouped with a space.
        QCOMPARE(money.m_groupSeparator, toGroup);
        QCOMPARE(money.m_decimalPoint, toPoint);
    }

    void valueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("trimmed") << 4200.50 << 2 << true << 0 << "4 200.5";
        QTest::newRow("untrimmed") << 4200.50 << 2 << false << 0 << "4 200.50";
        // Once all decimals are trimmed the point must go too, and the zeros of the whole part
        // must stay.
        QTest::newRow("whole trims its point") << 4200.0 << 2 << true << 0 << "4 200";
        QTest::newRow("comma point trimmed") << 12.30 << 3 << true << 1 << "12,3";
        // Without decimals there is nothing to trim; cutting trailing zeros blindly would turn 10
        // into 1 and 0 into nothing.
        QTest::newRow("no decimals, ten") << 10.0 << 0 << true << 0 << "10";
        QTest::newRow("no decimals, zero") << 0.0 << 0 << true << 0 << "0";
        // This function writes the magnitude only, so callers have to show a minus themselves if
        // they need one.
        QTest::newRow("sign dropped") << -7.5 << 1 << false << 0 << "7.5";
        // Trimming comes after rounding: 0.995 becomes 1.00 and then 1.
        QTest::newRow("rounded up") << 0.995 << 2 << true << 0 << "1";
        QTest::newRow("small negative has no sign") << -0.004 << 2 << false << 0 << "0.00";
    }

    void valueText()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(bool, trim);
        QFETCH(int, point);
        QFETCH(QString, text);
        // The group kind is fixed at 0, so only the decimal point varies between rows.
        QCOMPARE(FromValueToString(value, kinds(0, point), precision, trim), text);
    }
};

QTEST_GUILESS_MAIN(tst_MoneyString)
#include "tst_moneystring.moc"
