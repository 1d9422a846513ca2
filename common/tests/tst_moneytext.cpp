/*
 * Checks how numbers become money text and how that text is read back. Expected texts for
 * MoneySystemString hold placeholders, which withSystemSeparators fills in just before the
 * comparison, while the currency tests compare literal text. The last test starts this same
 * executable again under other values of LC_ALL, so the table rows also meet other separators.
 * Environment variables tell that child which decimal point to expect and keep it from starting
 * children of its own.
 */
#include "common/numbers/moneyformat.h"
#include "common/numbers/moneysystemstring.h"

#include <QProcess>
#include <QtTest>
#include <climits>

using namespace Common;

namespace {

// Expected texts use {g} and {d} for the system's group separator and decimal point, so the
// same rows hold under every locale the test runs in.
QString withSystemSeparators(QString text)
{
    // An object built without arguments already knows the system's separators. With those of en_US
    // "4{g}567{d}5" becomes "4,567.5", with those of de_DE "4.567,5".
    const MoneySystemString probe;
    text.replace(QStringLiteral("{g}"), probe.GetGroupSeparator());
    text.replace(QStringLiteral("{d}"), probe.GetDecimalPoint());
    return text;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data is
// no test itself: it fills the table for the slot it is named after, which then runs once per row.
class tst_MoneyText : public QObject
{
    Q_OBJECT

private slots:
    void systemSeparators()
    {
        const QLocale system = QLocale::system();
        const MoneySystemString text;
        // The locale's separator is a string that may be longer than one character, while
        // MoneySystemString gives a single one, so just the first is compared.
        QCOMPARE(QString(text.GetGroupSeparator()), system.groupSeparator().left(1));
        QCOMPARE(QString(text.GetDecimalPoint()), system.decimalPoint().left(1));
        QVERIFY(text.toString().isEmpty());
        // Set by underOtherLocales for its child. It proves that the requested locale took effect:
        // a child that fell back to other separators would still agree with its own QLocale above.
        const QString point = qEnvironmentVariable("ZQ_MONEY_POINT");
        if (!point.isEmpty())
            QCOMPARE(QString(text.GetDecimalPoint()), point);
    }

    void doubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 4567891.386 << 2 << 0 << "4{g}567{g}891{d}39";
        QTest::newRow("fraction only") << 4567891.386 << 2 << 1 << "{d}39";
        QTest::newRow("no digits") << 1234.5 << 0 << 0 << "1{g}235";
        // With no digits there is no fraction to show, so type 1 gives the rounded whole number
        // and not an empty text.
        QTest::newRow("no digits, fraction type") << 1234.5 << 0 << 1 << "1{g}235";
        QTest::newRow("negative half rounds away") << -0.5 << 0 << 0 << "-1";
        QTest::newRow("negative rounding to zero keeps its sign") << -0.001 << 2 << 0 << "-0{d}00";
        // Rounding has to come before the split into whole part and fraction: 99.5 hundredths
        // round to 100, which must give 1.00. Grouping comes later still, as 999.9996 gains a
        // fourth whole digit below.
        QTest::newRow("0.995 carries into the whole part") << 0.995 << 2 << 0 << "1{d}00";
        QTest::newRow("9.995 carries into the whole part") << 9.995 << 2 << 0 << "10{d}00";
        QTest::newRow("999.9996 carries into a new group") << 999.9996 << 3 << 0 << "1{g}000{d}000";
        QTest::newRow("three digits stay ungrouped") << 999.0 << 1 << 0 << "999{d}0";
        QTest::newRow("negative grouped") << -1000.25 << 1 << 0 << "-1{g}000{d}3";
    }

    void doubles()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(int, type);
        QFETCH(QString, text);
        const MoneySystemString money(value, digits, static_cast<MoneyString::DoubleNumberType>(type));
        QCOMPARE(money.toString(), withSystemSeparators(text));
        QCOMPARE(money.toString(true), money.toString());
        QVERIFY(!money.toUngroupedString().contains(money.GetGroupSeparator()));
    }

    void integers_data()
    {
        // The value travels as qlonglong, so kind tells integers() which constructor overload to
        // call. The zero column is the SignOfZero argument; the two unsigned kinds do not pass it
        // on, so their zero has no minus.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("zero");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << "int" << 2500LL << 0 << "2{g}500";
        QTest::newRow("zero as negative") << "int" << 0LL << 1 << "-0";
        QTest::newRow("zero unsigned") << "int" << 0LL << 0 << "0";
        QTest::newRow("zero with another setting") << "int" << 0LL << 7 << "0";
        QTest::newRow("negative short") << "short" << -32768LL << 0 << "-32{g}768";
        // The magnitude 9223372036854775808 does not fit in long long, so negating the value to
        // get at its digits would overflow.
        QTest::newRow("long long minimum")
            << "longlong" << LLONG_MIN << 0 << "-9{g}223{g}372{g}036{g}854{g}775{g}808";
        QTest::newRow("long") << "long" << 1234567LL << 0 << "1{g}234{g}567";
        QTest::newRow("unsigned") << "unsigned" << 4000000000LL << 1 << "4{g}000{g}000{g}000";
        QTest::newRow("unsigned short") << "ushort" << 0LL << 1 << "0";
    }

    void integers()
    {
        QFETCH(QString, kind);
        QFETCH(qlonglong, value);
        QFETCH(int, zero);
        QFETCH(QString, text);
        const auto z = static_cast<MoneyString::SignOfZero>(zero);
        MoneySystemString money;
        if (kind == QLatin1String("int"))
            money = MoneySystemString(static_cast<int>(value), z);
        else if (kind == QLatin1String("short"))
            money = MoneySystemString(static_cast<short>(value), z);
        else if (kind == QLatin1String("long"))
            money = MoneySystemString(static_cast<long>(value), z);
        else if (kind == QLatin1String("longlong"))
            money = MoneySystemString(static_cast<long long>(value), z);
        else if (kind == QLatin1String("unsigned"))
            money = MoneySystemString(static_cast<unsigned int>(value));
        else
            money = MoneySystemString(static_cast<unsigned short>(value));
        QCOMPARE(money.toString(), withSystemSeparators(text));
        bool ok = false;
        // Reading back has to cope with the group separators: "2,500" gives 2500, and "-0" gives
        // 0.
        QCOMPARE(money.toLLong(&ok), kind == QLatin1String("longlong") ? LLONG_MIN : value);
        QVERIFY(ok);
    }

    void readingBack()
    {
        // The text keeps two digits, so reading it back gives the rounded -1234.57 and not the
        // number passed in.
        const MoneySystemString money(-1234.5678, 2, MoneyString::WholeNumber);
        bool ok = false;
        const double value = money.toDouble(&ok);
        // QString reads '.' only.
        QCOMPARE(ok, money.GetDecimalPoint() == QLatin1Char('.'));
        if (ok)
            QCOMPARE(value, -1234.57);
        const MoneySystemString whole(123456, MoneyString::ZeroUnsigned);
        QCOMPARE(whole.toInt(&ok), 123456);
        QVERIFY(ok);
        QCOMPARE(whole.toUInt(nullptr), 123456u);
        QCOMPARE(whole.toULong(&ok), 123456ul);
        QCOMPARE(whole.toLong(&ok), 123456l);
        // 123456 is above the short maximum of 32767, so the call must report failure through ok;
        // its return value is not looked at.
        whole.toShort(&ok);
        QVERIFY(!ok);
        QCOMPARE(MoneySystemString(static_cast<unsigned short>(65000)).toUShort(&ok),
            static_cast<unsigned short>(65000));
        QVERIFY(ok);
    }

    void foreignSeparators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("converted");
        // Where the system uses point groups and decimal commas, the two characters trade places.
        // Replacing one after the other over the whole text would mix them up: "4,567.5" would
        // turn into "4.567.5" and then "4,567,5" instead of "4.567,5".
        QTest::newRow("comma groups, point decimals") << "4,567.5"
                                                      << ","
                                                      << "."
                                                      << "4{g}567{d}5";
        QTest::newRow("space groups, comma decimals") << "4 567,5"
                                                      << " "
                                                      << ","
                                                      << "4{g}567{d}5";
        QTest::newRow("no separators") << "4567"
                                       << ","
                                       << "."
                                       << "4567";
    }

    void foreignSeparators()
    {
        QFETCH(QString, text);
        QFETCH(QString, group);
        QFETCH(QString, point);
        QFETCH(QString, converted);
        QCOMPARE(
            MoneySystemString(text, group.at(0), point.at(0)).toString(), withSystemSeparators(converted));
        // The same separators given as codes: 1 is a comma in both fields, while 0 is a space for
        // groups and a point for decimals. The probe below turns the codes back into characters.
        mwiSeparators record;
        record.groupSeparator = group == QLatin1String(",") ? 1 : 0;
        record.decimalPoint = point == QLatin1String(",") ? 1 : 0;
        QCOMPARE(MoneySystemString(text, record).toString(), withSystemSeparators(converted));
        const MoneySystemString probe;
        QCOMPARE(probe.GetGroupSeparator(record), group.at(0));
        QCOMPARE(probe.GetDecimalPoint(record), point.at(0));
        QCOMPARE(
            MoneySystemString(withSystemSeparators(converted)).toString(), withSystemSeparators(converted));
    }

    void sameSeparatorsLeaveTheText()
    {
        const MoneySystemString probe;
        const QString text = withSystemSeparators(QStringLiteral("12{g}345{d}67"));
        QCOMPARE(
            MoneySystemString(text, probe.GetGroupSeparator(), probe.GetDecimalPoint()).toString(), text);
    }

    void currency_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("space");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("text");
        QTest::newRow("after with space") << "12.50" << 1 << true << "USD"
                                          << "12.50 USD";
        QTest::newRow("before without space") << "12.50" << 0 << false << "USD"
                                              << "USD12.50";
        // The sign is taken off, the currency and space go in front of the digits, and the sign is
        // put before them all.
        QTest::newRow("sign stays in front") << "-12.50" << 0 << true << "USD"
                                             << "-USD 12.50";
        QTest::newRow("plus sign") << "+3" << 0 << false << "EUR"
                                   << "+EUR3";
        // Without a currency the space is dropped too, so no trailing blank is left.
        QTest::newRow("no currency") << "12.50" << 1 << true << ""
                                     << "12.50";
        QTest::newRow("no number") << "" << 0 << true << "USD"
                                   << "";
    }

    void currency()
    {
        QFETCH(QString, number);
        QFETCH(int, position);
        QFETCH(bool, space);
        QFETCH(QString, currency);
        QFETCH(QString, text);
        QCOMPARE(
            ConvertToMoneyFormat(number, static_cast<TavrinMoneyPosition>(position), space, currency), text);
    }

    void decimalMoney()
    {
        // These functions follow QLocale's default, which is shared by the whole process. Fixing
        // it allows literal separators in the expected texts, and it is set back to the system's
        // at the end for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(
            GetDecimalValueMoney(-2.5, 2, MoneyBefore, QStringLiteral("USD")), QStringLiteral("-USD2.50"));
        QString out;
        QCOMPARE(GetDecimalValueMoney(out, 1234.5, 1, MoneyAfter, QStringLiteral("EUR")),
            QStringLiteral("1,234.5EUR"));
        QLocale::setDefault(QLocale::system());
    }

    // The rows above again, with the separators of other system locales.
    void underOtherLocales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("point");
        QTest::newRow("point decimals, comma groups") << "en_US.UTF-8"
                                                      << ".";
        QTest::newRow("comma decimals, space groups") << "ru_RU.UTF-8"
                                                      << ",";
        QTest::newRow("comma decimals, point groups") << "de_DE.UTF-8"
                                                      << ",";
    }

    void underOtherLocales()
    {
        QFETCH(QString, locale);
        QFETCH(QString, point);
        // The child runs all the tests, this one included; without the skip each child would start
        // further children without end.
        if (qEnvironmentVariableIsSet("ZQ_MONEY_CHILD"))
            QSKIP("already running under another locale");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL takes precedence over LANG and the other LC_ variables, so the child's locale
        // does not depend on how the parent was started.
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("ZQ_MONEY_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZQ_MONEY_POINT"), point);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("-silent") });
        QVERIFY(child.waitForFinished(60000));
        // A Qt Test program exits with the number of failed tests, so zero means that all rows
        // held; otherwise the child's own output becomes the failure message.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }
};

QTEST_GUILESS_MAIN(tst_MoneyText)
#include "tst_moneytext.moc"
