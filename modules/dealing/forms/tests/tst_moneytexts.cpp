/*
 * Checks how the conversion and position helpers write and read numbers, and when the commission
 * model emits its signals. The setup step loads the module into a fake core and asks the operating
 * system for the locale's two separators, which Local() then puts into the expected texts. The
 * table tests take their rows from the function of the same name ending in _data. A skip or
 * failure during setup keeps the other tests from running, since the separators they rely on would
 * not be set.
 */
#include "api/coremessages.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/dealcommissionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "testsupport/fakecore.h"

#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using Model::ConversionModel;

// The money texts of the dealing forms under the process's locale (the test runs once under
// en_US and once under de_DE). Expected texts are written with ',' grouping and '.' as decimal
// point and {P} {L} {Y} {/} for the profit, loss and grey font tags; the separators the operating
// system states for the locale replace them.
class tst_MoneyTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void valueTexts_data();
    void valueTexts();
    void integerTexts_data();
    void integerTexts();
    void readingBack_data();
    void readingBack();
    void currencyText_data();
    void currencyText();
    void moduleSeparatorsStandApart();
    void commissionModelSignalsOnlyChanges();

private:
    QString Local(const QString& english) const;

    // A member, so the core that loads the module lives as long as the test object and not just
    // for the setup step.
    ZqTest::FakeCore m_core;
    // Both separators stay null characters until initTestCase() has read them, so Local() must not
    // be used on numbers before that.
    QChar m_group;
    QChar m_point;
};

// Turns the neutral notation of the tables into the text expected under the current locale. With
// '.' for grouping and ',' as decimal point, "1,234.56" becomes "1.234,56".
QString tst_MoneyTexts::Local(const QString& english) const
{
    QString out;
    // Each character is mapped once, in a single pass. Two replace() calls in a row would go wrong
    // where the locale swaps the signs: "1,234.56" would first become "1.234.56", and then both
    // points would turn into commas.
    for (const QChar c : english)
        out += c == QLatin1Char(',') ? m_group : c == QLatin1Char('.') ? m_point : c;
    out.replace(QStringLiteral("{P}"), QStringLiteral("<font color=\"#01880a\">"));
    out.replace(QStringLiteral("{L}"), QStringLiteral("<font color=\"#cb2f2f\">"));
    out.replace(QStringLiteral("{Y}"), QStringLiteral("<font color=\"#a9a9a9\">"));
    out.replace(QStringLiteral("{/}"), QStringLiteral("</font>"));
    return out;
}

void tst_MoneyTexts::initTestCase()
{
    // Messages from the fake core are handed on unchanged to the global ReceiveMessage function.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());

    const QString locale = qEnvironmentVariable("LC_ALL");
    // Without LC_ALL there is no named locale to test. A skip here, in the setup step, skips the
    // whole run and not just one function.
    if (locale.isEmpty())
        QSKIP("run with LC_ALL naming the locale (ctest sets en_US.UTF-8 and de_DE.UTF-8)");
    // The separators come from the locale tool and not from Qt, so that the expected texts have a
    // source of their own. The child process inherits LC_ALL and so answers for the same locale.
    QProcess query;
    query.start(QStringLiteral("locale"),
        { QStringLiteral("-k"), QStringLiteral("thousands_sep"), QStringLiteral("decimal_point") });
    // False if the tool could not be started or has not ended within ten seconds.
    QVERIFY(query.waitForFinished(10000));
    const QString out = QString::fromUtf8(query.readAllStandardOutput());
    const QString errors = QString::fromUtf8(query.readAllStandardError());
    // The tool complains on its error stream when a locale is not installed, but may still print
    // default values. Hence the error text is tested before the output is used; any text there
    // skips the run.
    if (!errors.isEmpty())
        QSKIP(qPrintable(
            QStringLiteral("the operating system lacks the locale %1 (scripts/setup adds it)").arg(locale)));
    // The pattern wants exactly one character between the quotes. A locale without grouping prints
    // an empty pair, finds no match and fails the check below, which shows the tool's output.
    const QRegularExpressionMatch group
        = QRegularExpression(QStringLiteral("thousands_sep=\"(.)\"")).match(out);
    const QRegularExpressionMatch point
        = QRegularExpression(QStringLiteral("decimal_point=\"(.)\"")).match(out);
    QVERIFY2(group.hasMatch() && point.hasMatch(), qPrintable(out));
    m_group = group.captured(1).at(0);
    m_point = point.captured(1).at(0);
    // Qt must agree with the operating system; otherwise every localized comparison that follows
    // would fail with a less clear message.
    QCOMPARE(QLocale::system().groupSeparator(), QString(m_group));
    QCOMPARE(QLocale::system().decimalPoint(), QString(m_point));
}

// Each row names the method to call in its slot column, followed by the arguments and the expected
// text in neutral notation.
void tst_MoneyTexts::valueTexts_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QString>("expected");
    // The text is split at the decimal point: the whole part takes the profit or loss colour,
    // while the point and the decimals are grey.
    QTest::newRow("coloured, grey fraction")
        << "ToColoredString" << 9876.5 << 2 << false << "{P}9,876{/}{Y}.50{/}";
    // The whole part of -0.25 is 0, and an integer zero has no sign, so the minus has to be
    // carried over from the value itself.
    QTest::newRow("between -1 and 0 keeps its minus")
        << "ToColoredString" << -0.25 << 2 << false << "{L}-0{/}{Y}.25{/}";
    QTest::newRow("zero in the profit colour")
        << "ToColoredString" << 0.0 << 2 << false << "{P}0{/}{Y}.00{/}";
    QTest::newRow("loss, sign asked")
        << "ToColoredString" << -1234.567 << 2 << true << "{L}-1,234{/}{Y}.57{/}";
    // This and the next three rows use values that binary floating point holds exactly, so they
    // are true ties. Rounding half to even would give 9,876 and -2 and 0.12 instead of 9,877 and
    // -3 and 0.13.
    QTest::newRow("no decimals, half away from zero") << "ToString" << 9876.5 << 0 << false << "9,877";
    QTest::newRow("negative half away from zero") << "ToString" << -2.5 << 0 << false << "-3";
    QTest::newRow("cents half away from zero") << "ToString" << 0.125 << 2 << false << "0.13";
    QTest::newRow("negative cents half away") << "ToString" << -0.125 << 2 << false << "-0.13";
    QTest::newRow("plus on a positive value") << "ToString" << 12.5 << 2 << true << "+12.50";
    // The sign depends on the rounded value. Both 0.004 and -0.004 become 0.00 at two decimals and
    // so carry neither plus nor minus, unlike -0.25 above, which keeps a nonzero digit.
    QTest::newRow("rounding to 0 gets no plus") << "ToString" << 0.004 << 2 << true << "0.00";
    QTest::newRow("small loss rounds to unsigned 0") << "ToString" << -0.004 << 2 << false << "0.00";
    QTest::newRow("millions grouped") << "ToString" << 1234567.891 << 2 << false << "1,234,567.89";
    // DoubleToString takes no sign argument, so the sign column has no effect in this row.
    QTest::newRow("twin of ToString") << "DoubleToString" << 5000.0 << 2 << false << "5,000.00";
    QTest::newRow("system, grouped") << "ToSystemString" << -10000.0 << 2 << false << "-10,000.00";
    QTest::newRow("system, ungrouped") << "ToSystemUngroupedString" << -10000.0 << 2 << false << "-10000.00";
    QTest::newRow("coloured system") << "ToColoredSystemString" << 1500.25 << 2 << true
                                     << "{P}+1,500{/}{Y}.25{/}";
    QTest::newRow("coloured ungrouped")
        << "ToColoredSystemUngroupedString" << -1234.5 << 1 << false << "{L}-1234{/}{Y}.5{/}";
    QTest::newRow("price digits") << "ToSystemUngroupedString" << 1.23456 << 5 << false << "1.23456";
}

// Checks each row twice, by a direct static call and by a call by name through the meta-object
// system, and wants the same text from both.
void tst_MoneyTexts::valueTexts()
{
    QFETCH(QString, slot);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, sign);
    QFETCH(QString, expected);
    QString text;
    // A slot name missing from this chain leaves the text empty, which no row expects, so a
    // mistyped row fails instead of passing unnoticed.
    if (slot == QLatin1String("ToString"))
        text = ConversionModel::ToString(value, precision, sign);
    else if (slot == QLatin1String("DoubleToString"))
        text = ConversionModel::DoubleToString(value, precision);
    else if (slot == QLatin1String("ToColoredString"))
        text = ConversionModel::ToColoredString(value, precision, sign);
    else if (slot == QLatin1String("ToSystemString"))
        text = ConversionModel::ToSystemString(value, precision, sign);
    else if (slot == QLatin1String("ToSystemUngroupedString"))
        text = ConversionModel::ToSystemUngroupedString(value, precision, sign);
    else if (slot == QLatin1String("ToColoredSystemString"))
        text = ConversionModel::ToColoredSystemString(value, precision, sign);
    else if (slot == QLatin1String("ToColoredSystemUngroupedString"))
        text = ConversionModel::ToColoredSystemUngroupedString(value, precision, sign);
    QCOMPARE(text, Local(expected));
    // QML reaches the same slot through the published instance.
    ConversionModel model;
    QString viaMeta;
    const QByteArray name = slot.toLatin1();
    // A call by name must match the parameter list, so DoubleToString is called with two arguments
    // and the others with three. The result is false if no invokable method fits.
    const bool invoked = slot == QLatin1String("DoubleToString")
        ? QMetaObject::invokeMethod(&model, name.constData(), Q_RETURN_ARG(QString, viaMeta),
            Q_ARG(double, value), Q_ARG(int, precision))
        : QMetaObject::invokeMethod(&model, name.constData(), Q_RETURN_ARG(QString, viaMeta),
            Q_ARG(double, value), Q_ARG(int, precision), Q_ARG(bool, sign));
    QVERIFY(invoked);
    QCOMPARE(viaMeta, text);
}

// One 64-bit column serves both integer widths; the wide flag tells which overload a row is meant
// for. 12345678901 is beyond the int limit of 2147483647 and has to be marked wide.
void tst_MoneyTexts::integerTexts_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("ungrouped");
    QTest::newRow("negative") << qlonglong(-10000) << false << "-10,000"
                              << "-10000";
    QTest::newRow("zero") << qlonglong(0) << false << "0"
                          << "0";
    QTest::newRow("three digits") << qlonglong(999) << false << "999"
                                  << "999";
    QTest::newRow("64-bit") << qlonglong(12345678901LL) << true << "12,345,678,901"
                            << "12345678901";
    QTest::newRow("64-bit negative") << qlonglong(-5000000000LL) << true << "-5,000,000,000"
                                     << "-5000000000";
}

void tst_MoneyTexts::integerTexts()
{
    QFETCH(qlonglong, value);
    QFETCH(bool, wide);
    QFETCH(QString, grouped);
    QFETCH(QString, ungrouped);
    if (wide) {
        QCOMPARE(ConversionModel::ToString(static_cast<long long>(value)), Local(grouped));
        QCOMPARE(ConversionModel::ToSystemString(static_cast<long long>(value)), Local(grouped));
        // The second argument switches grouping off, which must give the same text as the
        // ungrouped method on the next line.
        QCOMPARE(ConversionModel::ToSystemString(static_cast<long long>(value), false), Local(ungrouped));
        QCOMPARE(ConversionModel::ToSystemUngroupedString(static_cast<long long>(value)), Local(ungrouped));
    } else {
        // The cast to int selects the int overload; passing the 64-bit value as it is would test
        // the other one again.
        QCOMPARE(ConversionModel::ToString(int(value)), Local(grouped));
        QCOMPARE(ConversionModel::ToSystemString(int(value)), Local(grouped));
        QCOMPARE(ConversionModel::ToSystemString(int(value), false), Local(ungrouped));
        QCOMPARE(ConversionModel::ToSystemUngroupedString(int(value)), Local(ungrouped));
    }
}

void tst_MoneyTexts::readingBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("integer");
    QTest::addColumn<double>("number");
    QTest::newRow("grouped") << "4,567" << qlonglong(4567) << 4567.0;
    QTest::newRow("empty") << "" << qlonglong(0) << 0.0;
    QTest::newRow("no number") << "abc" << qlonglong(0) << 0.0;
    QTest::newRow("negative grouped") << "-1,234,567" << qlonglong(-1234567) << -1234567.0;
    // The integer readers refuse a text with decimals as a whole: they give 0 and not the cut-off
    // 1234, while the double readers give 1234.56.
    QTest::newRow("decimals") << "1,234.56" << qlonglong(0) << 1234.56;
    QTest::newRow("64-bit") << "12,345,678,901" << qlonglong(12345678901LL) << 12345678901.0;
}

void tst_MoneyTexts::readingBack()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, integer);
    QFETCH(double, number);
    const QString local = Local(text);
    QCOMPARE(ConversionModel::ToLongLong(local), integer);
    QCOMPARE(ConversionModel::ToSystemLongLong(local), integer);
    // A number too large for int must read as 0 and not wrap around. So 4567 is expected
    // unchanged, but 12345678901 is expected as 0 from the two int readers.
    const int small = integer >= INT_MIN && integer <= INT_MAX ? int(integer) : 0;
    QCOMPARE(ConversionModel::ToInt(local), small);
    QCOMPARE(ConversionModel::ToSystemInt(local), small);
    QCOMPARE(ConversionModel::ToDouble(local), number);
    QCOMPARE(ConversionModel::StringToDouble(local), number);
    QCOMPARE(ConversionModel::ToSystemDouble(local), number);
}

void tst_MoneyTexts::currencyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults: grey sign in front") << "12.50" << false << true << "{Y}${/}12.50";
    // The dollar sign goes between the minus and the digits: "-12.50" becomes "-", the grey sign,
    // then "12.50".
    QTest::newRow("minus stays first") << "-12.50" << false << true << "-{Y}${/}12.50";
    QTest::newRow("plain with a blank") << "5" << true << false << "$ 5";
    // An empty amount gets no dollar sign, so an empty field does not turn into a lone "$".
    QTest::newRow("empty stays empty") << "" << false << true << "";
}

void tst_MoneyTexts::currencyText()
{
    QFETCH(QString, text);
    QFETCH(bool, space);
    QFETCH(bool, coloured);
    QFETCH(QString, expected);
    // Both classes offer this function and must give the same text for the same arguments.
    QCOMPARE(ConversionModel::AddDollar(Local(text), space, coloured), Local(expected));
    QCOMPARE(PositionFunctions::AddDollarSign(Local(text), space, coloured), Local(expected));
}

// The expected texts here do not pass through Local(), because these results must be the same
// under every locale.
void tst_MoneyTexts::moduleSeparatorsStandApart()
{
    // The module's own separators (none set: blank and point) whatever the locale says.
    QCOMPARE(PositionFunctions::GetDecimalValueWithSign(false, true, 9876.5, 2, false, false),
        QStringLiteral("9 876.50"));
    QCOMPARE(PositionFunctions::GetDecimalValueWithSign(false, false, -0.25, 2, true, true),
        QStringLiteral("<font color=\"#cb2f2f\">-0</font><font color=\"#a9a9a9\">.25</font>"));
    QCOMPARE(PositionFunctions::SetFontColor(QStringLiteral("x"), QStringLiteral("#123456")),
        QStringLiteral("<font color=\"#123456\">x</font>"));
    // The same three colour values are written out in Local(), so a change of colour has to be
    // made in both places.
    QCOMPARE(ConversionModel::GetProfitColor(), QStringLiteral("#01880a"));
    QCOMPARE(ConversionModel::GetLossColor(), QStringLiteral("#cb2f2f"));
    QCOMPARE(ConversionModel::GetGreyColor(), QStringLiteral("#a9a9a9"));
}

void tst_MoneyTexts::commissionModelSignalsOnlyChanges()
{
    Model::DealCommissionModel model;
    // The spies are attached before the first call, as they record only what is emitted after
    // their creation.
    QSignalSpy shown(&model, &Model::DealCommissionModel::isNeedShowCommissionChanged);
    QSignalSpy described(&model, &Model::DealCommissionModel::commissionDescriptionChanged);
    // A new model already holds false and an empty text, so setting these values again must emit
    // nothing.
    model.SetCommissionInfo(false, QString());
    QCOMPARE(shown.count() + described.count(), 0);
    // Only the text differs from the stored state, so only the description signal is due.
    model.SetCommissionInfo(false, QStringLiteral("Commission 3 $"));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(described.count(), 1);
    // Now only the flag differs. The description count stays at 1, which shows that the two values
    // are compared separately.
    model.SetCommissionInfo(true, QStringLiteral("Commission 3 $"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(described.count(), 1);
    QVERIFY(model.isNeedShowCommission());
}

// Supplies main() for the test program. The include after it brings in the generated meta-object
// code, needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MoneyTexts)
#include "tst_moneytexts.moc"
