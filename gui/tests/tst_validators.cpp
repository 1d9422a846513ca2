/*
 * Checks the integer and decimal input validators: the verdict on a text, what becomes of the
 * text, the state they report, the longest text they take and when they signal a change. Most
 * tests call validate directly on a new validator, many of them from tables, and one types into a
 * QML TextInput. The decimal tests depend on the system locale, so the last test starts this same
 * program again under a German one. It reads the line that initTestCase prints to learn whether
 * that locale took hold.
 */
#include "gui/quick/qmltypes.h"
#include "gui/validators/double.h"
#include "gui/validators/int.h"
#include "qmltestmodule.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Expected texts are written with "," for the system's decimal point.
QString WithSystemPoint(QString text)
{
    // Replaces each comma, so an expected text must not hold one for any other purpose. With a
    // point as the system's sign "12,5" becomes "12.5"; under a comma locale nothing changes.
    return text.replace(QLatin1Char(','), QLocale::system().decimalPoint());
}

} // namespace

class tst_Validators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void intVerdicts_data();
    void intVerdicts();
    void intRefusedTextKeepsState();
    void intMaximumLengthFollowsBounds();
    void intFixupDropsLeadingZeros();
    void doubleVerdicts_data();
    void doubleVerdicts();
    void doubleWithoutDecimalsRefusesText();
    void doubleMaximumLength_data();
    void doubleMaximumLength();
    void doubleSettersAnnounceOnlyChanges();
    void qmlFieldTakesClampedText();
    void verdictsUnderCommaLocale();
};

void tst_Validators::initTestCase()
{
    // verdictsUnderCommaLocale looks for this text in the child's output, so the two have to
    // change together.
    qInfo() << "system decimal point" << QLocale::system().decimalPoint();
}

void tst_Validators::intVerdicts_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verdict");
    const int I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
    // An empty text is not refused, or a field could never be cleared.
    QTest::newRow("empty") << 0 << 1000000 << "" << M;
    QTest::newRow("zero") << 0 << 1000000 << "0" << A;
    QTest::newRow("seven") << 0 << 1000000 << "7" << A;
    QTest::newRow("top") << 0 << 1000000 << "1000000" << A;
    // Not acceptable yet, but fixup can turn it into "7".
    QTest::newRow("leading zeros") << 0 << 1000000 << "007" << M;
    QTest::newRow("minus") << 0 << 1000000 << "-5" << I;
    QTest::newRow("plus") << 0 << 1000000 << "+5" << I;
    QTest::newRow("group comma") << 0 << 1000000 << "1,000" << I;
    QTest::newRow("group space") << 0 << 1000000 << "1 000" << I;
    // A value above the top is refused outright, since more digits could only make it larger.
    QTest::newRow("above top") << 0 << 1000000 << "1000001" << I;
    QTest::newRow("eight characters") << 0 << 1000000 << "00000001" << M;
    // Refused for its length alone: the value is 1, but these bounds allow 8 characters.
    QTest::newRow("nine characters") << 0 << 1000000 << "000000001" << I;
    QTest::newRow("letters") << 0 << 1000000 << "12x" << I;
    // Too small is only intermediate, as "3" can still grow into "30".
    QTest::newRow("below bottom") << 5 << 100 << "3" << M;
    // A minus sign is refused even where the bottom is negative and the value lies within the
    // bounds.
    QTest::newRow("negative bottom") << -10 << 100 << "-5" << I;
    QTest::newRow("overflow") << 0 << 1000000 << "99999999999999999999" << I;
}

void tst_Validators::intVerdicts()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, verdict);
    Validator::Int validator;
    validator.setBottom(bottom);
    validator.setTop(top);
    // validate takes the text by reference and could rewrite it; the copy shows that it does not.
    const QString typed = text;
    int pos = text.size();
    QCOMPARE(int(validator.validate(text, pos)), verdict);
    QCOMPARE(text, typed);
    // The validator is new, so after a refused text it still reports State_Invalid.
    // intRefusedTextKeepsState covers a state reached earlier.
    QCOMPARE(int(validator.state()),
        verdict == QValidator::Invalid ? int(Validator::Int::State_Invalid) : verdict);
}

void tst_Validators::intRefusedTextKeepsState()
{
    Validator::Int validator;
    validator.setBottom(0);
    validator.setTop(1000000);
    QSignalSpy changed(&validator, &Validator::Int::stateChanged);
    QString text = QStringLiteral("12");
    int pos = 2;
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);
    QCOMPARE(changed.count(), 1);
    text = QStringLiteral("12x");
    QCOMPARE(validator.validate(text, pos), QValidator::Invalid);
    // A field that refuses "12x" goes on showing "12", so the state keeps describing that text.
    QCOMPARE(validator.state(), Validator::Int::State_Acceptable);
    text = QStringLiteral("13");
    validator.validate(text, pos);
    // "13" is acceptable like "12" before it, and the refusal in between changed nothing, so no
    // second signal is sent.
    QCOMPARE(changed.count(), 1);
}

void tst_Validators::intMaximumLengthFollowsBounds()
{
    Validator::Int validator;
    QSignalSpy bottomChanged(&validator, &Validator::Int::bottomChanged);
    QSignalSpy topChanged(&validator, &Validator::Int::topChanged);
    validator.setBottom(0);
    validator.setTop(1000000);
    // One more than the longest bound: "1000000" has 7 characters, which gives 8. Further down
    // "-100000000" has 10 with its sign, which gives 11.
    QCOMPARE(validator.MaximumLength(), 8);
    validator.setTop(1000000);
    QCOMPARE(topChanged.count(), 1);
    // One signal for setting 0 also shows that a new validator does not start with 0 as its
    // bottom.
    QCOMPARE(bottomChanged.count(), 1);
    validator.setBottom(-100000000);
    QCOMPARE(validator.MaximumLength(), 11);
}

void tst_Validators::intFixupDropsLeadingZeros()
{
    Validator::Int validator;
    validator.setBottom(0);
    validator.setTop(1000000);
    QString text = QStringLiteral("007");
    validator.fixup(text);
    QCOMPARE(text, QStringLiteral("7"));
}

void tst_Validators::doubleVerdicts_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("after");
    const int I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
    // Either separator may be typed; the text then gets the system's one.
    QTest::newRow("point") << 0.0 << 100.0 << 2 << "12.5" << A << "12,5";
    QTest::newRow("comma") << 0.0 << 100.0 << 2 << "12,5" << A << "12,5";
    QTest::newRow("too many decimals") << 0.0 << 100.0 << 2 << "12.555" << I << "12.555";
    QTest::newRow("zero") << 0.0 << 100.0 << 2 << "0" << A << "0";
    QTest::newRow("zero point five") << 0.0 << 100.0 << 2 << "0.5" << A << "0,5";
    QTest::newRow("zero point zero one") << 0.0 << 100.0 << 2 << "0.01" << A << "0,01";
    // A zero followed by another digit is unfinished, while the single zero of "0.5" is fine.
    QTest::newRow("leading zero digit") << 0.0 << 100.0 << 2 << "05" << M << "05";
    // Unlike the integer validator, this one replaces a value above the top with the top itself,
    // written with as many decimals as are set: "100,00" for 2, "100,000" for 3 and "100" for
    // none.
    QTest::newRow("above top") << 0.0 << 100.0 << 2 << "150" << A << "100,00";
    QTest::newRow("above top, three decimals") << 0.0 << 100.0 << 3 << "150" << A << "100,000";
    QTest::newRow("above top, no decimals") << 0.0 << 100.0 << 0 << "150" << A << "100";
    // Four digits before the point are more than the top of 100 has, so this is refused and not
    // replaced as "150" is.
    QTest::newRow("too many digits") << 0.0 << 100.0 << 2 << "1000" << I << "1000";
    QTest::newRow("lone point") << 0.0 << 100.0 << 2 << "." << I << ".";
    QTest::newRow("two separators") << 0.0 << 100.0 << 2 << "1.2.3" << I << "1.2.3";
    QTest::newRow("minus") << 0.0 << 100.0 << 2 << "-5" << I << "-5";
    QTest::newRow("exponent") << 0.0 << 100.0 << 2 << "1e2" << I << "1e2";
    QTest::newRow("empty") << 0.0 << 100.0 << 2 << "" << M << "";
    // A value below the bottom is raised at once, so with a bottom of 10 typing "5" gives "10,00".
    QTest::newRow("below bottom") << 10.0 << 100.0 << 2 << "5" << A << "10,00";
    QTest::newRow("within bounds") << 10.0 << 100.0 << 2 << "55,25" << A << "55,25";
}

void tst_Validators::doubleVerdicts()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, verdict);
    QFETCH(QString, after);
    Validator::Double validator;
    // The decimals go first because the bounds work out the maximum length from them; see
    // doubleMaximumLength.
    validator.setDecimals(decimals);
    validator.setBottom(bottom);
    validator.setTop(top);
    // Refused texts stay as typed; others are written with the system's decimal point.
    const QString expected = verdict == QValidator::Invalid ? after : WithSystemPoint(after);
    int pos = text.size();
    QCOMPARE(int(validator.validate(text, pos)), verdict);
    QCOMPARE(text, expected);
    QCOMPARE(int(validator.state()), verdict == QValidator::Invalid ? 0 : verdict);
}

void tst_Validators::doubleWithoutDecimalsRefusesText()
{
    Validator::Double validator;
    validator.setTop(100);
    QString text = QStringLiteral("5");
    int pos = 1;
    // Until setDecimals is called even a plain "5" is refused. A call with 0 is enough, as the
    // table's row with no decimals shows.
    QCOMPARE(validator.validate(text, pos), QValidator::Invalid);
    text.clear();
    QCOMPARE(validator.validate(text, pos), QValidator::Intermediate);
}

void tst_Validators::doubleMaximumLength_data()
{
    QTest::addColumn<bool>("decimalsFirst");
    QTest::addColumn<int>("length");
    // Three digits of "100", the separator, 2 decimals and one more make 7. With 1000 decimals the
    // same sum gives 1005.
    QTest::newRow("decimals, then bounds") << true << 7;
    // Bounds set before the decimals keep the length of Qt's 1000 decimals.
    QTest::newRow("bounds, then decimals") << false << 1005;
}

void tst_Validators::doubleMaximumLength()
{
    QFETCH(bool, decimalsFirst);
    QFETCH(int, length);
    Validator::Double validator;
    if (decimalsFirst)
        validator.setDecimals(2);
    validator.setBottom(0);
    validator.setTop(100);
    // In the first row this repeats the value already set. In the second it comes after the bounds
    // and leaves the length as it was.
    validator.setDecimals(2);
    QCOMPARE(validator.MaximumLength(), length);
}

void tst_Validators::doubleSettersAnnounceOnlyChanges()
{
    Validator::Double validator;
    QSignalSpy top(&validator, &Validator::Double::topChanged);
    QSignalSpy decimals(&validator, &Validator::Double::decimalsChanged);
    validator.setTop(100);
    // Doubles near 100 lie about 1.4e-14 apart, so this sum rounds back to 100 and must not be
    // announced.
    validator.setTop(100 + 1e-15);
    validator.setDecimals(2);
    validator.setDecimals(2);
    QCOMPARE(top.count(), 1);
    QCOMPARE(decimals.count(), 1);
    QCOMPARE(validator.top(), 100.0);
    QCOMPARE(validator.decimals(), 2);
}

void tst_Validators::qmlFieldTakesClampedText()
{
    // Has to come before the component is created, or its import of ZqComponent finds no module.
    Gui::QmlTypes::RegisterValidators();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.15
        import ZqComponent 1.0
        TextInput {
            property int validState: QmlDoubleValidator.State_Acceptable
            readonly property bool valid: validator.state === validState
            validator: QmlDoubleValidator { decimals: 2; bottom: 0; top: 100 }
        }
    )",
        QUrl());
    // Declared after the engine, so the field is destroyed before the engine it was created in.
    std::unique_ptr<QObject> field(component.create());
    QVERIFY2(field, qPrintable(component.errorString()));
    QVERIFY(!field->property("valid").toBool());
    // Goes through the field's validator as typed text does, so the value above the top arrives
    // already replaced.
    QMetaObject::invokeMethod(field.get(), "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("150")));
    QCOMPARE(field->property("text").toString(), WithSystemPoint(QStringLiteral("100,00")));
    // The property is a binding on the validator's state, so it turns true only if the change of
    // state was signalled.
    QVERIFY(field->property("valid").toBool());
}

// The system locale is read once per process: the verdicts run again in a German child.
void tst_Validators::verdictsUnderCommaLocale()
{
    if (QLocale::system().decimalPoint() == QLatin1String(","))
        QSKIP("this process already runs under a comma locale");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, whatever the parent process was started with.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    child.setProcessEnvironment(environment);
    // Puts standard output and standard error into one stream, so the locale line is found on
    // whichever it was written.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The names limit the child to the tests that depend on the decimal point; this test is not
    // among them, so the child starts no child of its own. initTestCase runs in any case.
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("intVerdicts"), QStringLiteral("doubleVerdicts"),
            QStringLiteral("doubleMaximumLength"), QStringLiteral("qmlFieldTakesClampedText") });
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // If the German locale is not installed, the child would run with the old decimal point and
    // pass without showing anything, so its locale is checked first.
    QVERIFY2(output.contains(QStringLiteral("system decimal point \",\"")), qPrintable(output));
    // Qt Test returns the number of failed tests as the exit code, so 0 means that all passed; the
    // exit status catches a crash.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
}

// The main function made here hands the command line to Qt Test, which is how the child process
// gets the names of the tests to run.
QTEST_MAIN(tst_Validators)
#include "tst_validators.moc"
