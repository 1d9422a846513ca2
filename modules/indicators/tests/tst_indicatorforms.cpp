/*
 * Opens the property forms of real indicators without a user and drives their QML controls by
 * object name, then looks for the effect in two places: the indicator's own lines and parameter
 * text, and the messages a fake core recorded. Open() creates the indicator, binds the shared bars
 * and shows the form, leaving the pair in m_indicator and m_form for the test. Tests that count
 * messages first discard what opening the form may have sent. After each test cleanup() destroys
 * the form, then the indicators it finds through the addresses of the Item slots.
 */
#include "api/dataitemmessages.h"
#include "gui/combo/qmliconcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/palette/palette.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "modules/indicators/forms/baseindicatorpropertywidget.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"
#include "testsupport/qmllint.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace IndicatorsTest;

namespace {

// The addresses matter, not the numbers: an indicator is created for &Item[n] and found again with
// isMyOwner(&Item[n]). An indicator made for an address outside this array would be missed by
// cleanup().
int Item[4];

// The downcast is unchecked, so it relies on initTestCase() having started the study module before
// the first use.
CStudyCalcModule* Module()
{
    return static_cast<CStudyCalcModule*>(GetModule());
}

} // namespace

// The property forms offscreen on the module's own indicators: what they load with, the period
// fields' bounds, what Save hands the indicator and what Delete leaves for the event loop.
class tst_IndicatorForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void qmllintIsClean();
    void formsLoad_data();
    void formsLoad();
    void kindsWithoutForm_data();
    void kindsWithoutForm();
    void periodBounds_data();
    void periodBounds();
    void spinButtonsStopAtTheBounds();
    void saveApplies_data();
    void saveApplies();
    void periodBelowOneKeepsCurrent_data();
    void periodBelowOneKeepsCurrent();
    void deleteWaitsForTheEventLoop();
    void dialogAnswersWhetherApplied_data();
    void dialogAnswersWhetherApplied();

private:
    // The kind's form over a new indicator bound to the bars, shown offscreen.
    bool Open(const QString& kind);
    // Searches the whole object tree under the form's root by object name and gives null when
    // nothing matches. The form must have loaded its QML, since rootObject() is used without a
    // check.
    QObject* Find(const QString& name) const { return m_form->rootObject()->findChild<QObject*>(name); }
    // Emits the button's "clicked" signal directly, with no mouse event, so it reaches the handler
    // even when the button is disabled; spinButtonsStopAtTheBounds() depends on that. A failed
    // QVERIFY here leaves this helper alone: the calling test is marked failed but runs on.
    static void Click(QObject* button) { QVERIFY(QMetaObject::invokeMethod(button, "clicked")); }

    ZqTest::FakeCore m_core;
    // Shared by the tests and not rebuilt between them. Each row of saveApplies() appends a bar,
    // so later tests can start with more than 300; compare with counts read in the same test, not
    // with fixed ones.
    BarSeries m_bars { 300 };
    CBaseIndicator* m_indicator = nullptr;
    // Created without a parent widget, so this pointer is what destroys the form. It has to go
    // before m_indicator, which the form was built for.
    std::unique_ptr<Gui::BaseIndicatorPropertyWidget> m_form;
};

void tst_IndicatorForms::initTestCase()
{
    // The tests read these records with as<>() after the sending call has returned, so the core
    // must keep a copy of the bytes and not just the pointer it was given.
    m_core.copyRecord(CORE_UPDATE_DPA, sizeof(coreTypeUpdateDpa), true);
    m_core.copyRecord(CORE_DEL_INDICATOR, sizeof(CORE_OBJECT_SYSTEM));
    StartModule(m_core);
}

void tst_IndicatorForms::cleanup()
{
    // The form goes first, while the indicator it edits still exists.
    m_form.reset();
    for (int& item : Item) {
        // One item can own several indicators, hence a loop and not a single lookup. It ends
        // because Drop() takes the found indicator out of the module's list.
        while (CBaseIndicator* o = Module()->GetIndicators().isMyOwner(&item))
            Drop(o);
    }
    m_indicator = nullptr;
    m_core.clear();
}

// False means that the kind is unknown, that it has no form of the expected class, or that the
// window was not exposed within Qt's default wait. In the last two cases m_indicator is already
// set and cleanup() drops it.
bool tst_IndicatorForms::Open(const QString& kind)
{
    m_indicator = Create(kind, &Item[0]);
    if (!m_indicator)
        return false;
    Bind(m_indicator, m_bars.array());
    m_form.reset(qobject_cast<Gui::BaseIndicatorPropertyWidget*>(
        m_indicator->GetIndicatorPropertyWidget(nullptr, m_indicator->GetType())));
    if (!m_form)
        return false;
    m_form->show();
    return QTest::qWaitForWindowExposed(m_form.get());
}

void tst_IndicatorForms::qmllintIsClean()
{
    // A missing tool fails the test instead of skipping it, so a machine without qmllint cannot
    // pass unnoticed.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    // Describes the C++ types that the QML documents use to the linter: the class's meta object,
    // then the name and the base it goes by there. A type newly exposed to these documents needs
    // an entry here.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
        { &Gui::QmlIconComboBox::staticMetaObject, "QmlIconComboBox", "Gui::QmlBaseComboBox", true },
        { &Validator::Int::staticMetaObject, "QmlIntValidator", "QIntValidator", true } });
    const QString source = QStringLiteral(ZQ_INDICATORS_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Linting an empty list would succeed, so the number of documents found is fixed first. Adding
    // or removing a QML document in the directory means changing this number.
    QCOMPARE(files.size(), 14);
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

// The spins are name stems: formsLoad() appends "Spin", so "period" stands for the object
// "periodSpin". The combos column counts the items whose object name ends in "Combo", and the
// caption is the translation key of the kind's title.
void tst_IndicatorForms::formsLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("spins");
    QTest::addColumn<int>("combos");
    QTest::addColumn<QString>("caption");
    QTest::newRow("SMA") << "SMA" << QStringList { "period" } << 1 << "in0036";
    QTest::newRow("MACD") << "MACD" << QStringList { "period1", "period2", "period3" } << 2 << "in0035";
    QTest::newRow("Ichimoku") << "Ichimoku" << QStringList { "period1", "period2", "period3" } << 5
                              << "in0040";
    QTest::newRow("Alligator") << "Alligator"
                               << QStringList { "period1", "offset1", "period2", "offset2", "period3",
                                      "offset3" }
                               << 3 << "in0041";
    QTest::newRow("RSI") << "RSI" << QStringList { "period" } << 1 << "in0038";
    QTest::newRow("Price Channel") << "Price Channel" << QStringList { "period" } << 1 << "in0039";
    QTest::newRow("Stochastic") << "Stochastic" << QStringList { "period1", "period2", "period3" } << 2
                                << "in0037";
    QTest::newRow("ATR") << "ATR" << QStringList { "period" } << 1 << "in0034";
}

void tst_IndicatorForms::formsLoad()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, spins);
    QFETCH(int, combos);
    QFETCH(QString, caption);
    QVERIFY(Open(kind));
    QCOMPARE(m_form->status(), QQuickWidget::Ready);
    QVERIFY2(m_form->errors().isEmpty(), qPrintable(m_form->errors().value(0).toString()));
    QCOMPARE(m_form->rootObject()->width(), 320.0);
    QCOMPARE(Find("caption")->property("text").toString(),
        Module()->tr("in0031").replace("%1", Module()->tr(caption)));
    // Every field starts with the indicator's value, valid, so Save is on.
    for (const QString& spin : spins) {
        QObject* field = Find(spin + "Spin");
        QVERIFY2(field, qPrintable(spin));
        // toInt() gives 0 for text that is not a number, so an empty or unreadable field fails the
        // range check below as well.
        const int value = field->property("text").toString().toInt();
        QVERIFY2(value >= 1 && value <= 1000, qPrintable(spin));
        QVERIFY(field->property("valid").toBool());
    }
    QCOMPARE(m_form->rootObject()->findChildren<QQuickItem*>(QRegularExpression("Combo$")).size(), combos);
    QVERIFY(Find("saveButton")->property("enabled").toBool());
}

void tst_IndicatorForms::kindsWithoutForm_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("MACD histogram") << "MACD histogram";
    QTest::newRow("Volume") << "Volume";
    QTest::newRow("Bollinger") << "Bollinger";
}

void tst_IndicatorForms::kindsWithoutForm()
{
    QFETCH(QString, kind);
    // Kept in a local variable and under another slot than Open() uses; cleanup() still finds it,
    // because it walks the whole Item array.
    CBaseIndicator* indicator = Create(kind, &Item[1]);
    QVERIFY(indicator);
    QVERIFY(!indicator->GetIndicatorPropertyWidget(nullptr, indicator->GetType()));
    // No dialog runs: the call comes back at once.
    QCOMPARE(indicator->ShowPropertyDialog(nullptr), 1);
}

// Both limits are inclusive: 1 and 1000 can be saved, while 0 and 1001, their neighbours outside,
// cannot. An empty text counts as invalid too.
void tst_IndicatorForms::periodBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saves");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1001") << "1001" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("1000") << "1000" << true;
}

void tst_IndicatorForms::periodBounds()
{
    QFETCH(QString, text);
    QFETCH(bool, saves);
    QVERIFY(Open("MACD"));
    // The text goes into the input inside the spin control, where typing would put it, and has to
    // travel outwards to the control's "valid" and on to the Save button.
    QObject* field = Find("period2Spin")->findChild<QObject*>("spinField");
    QVERIFY(field);
    QVERIFY(field->setProperty("text", text));
    QCOMPARE(Find("saveButton")->property("enabled").toBool(), saves);
    QCOMPARE(Find("period2Spin")->property("valid").toBool(), saves);
    // The other fields stay valid.
    QVERIFY(Find("period1Spin")->property("valid").toBool());
}

void tst_IndicatorForms::spinButtonsStopAtTheBounds()
{
    QVERIFY(Open("SMA"));
    QObject* spin = Find("periodSpin");
    QObject* up = spin->findChild<QObject*>("spinUp");
    QObject* down = spin->findChild<QObject*>("spinDown");
    QVERIFY(spin->setProperty("text", "999"));
    Click(up);
    QCOMPARE(spin->property("text").toString(), QString("1000"));
    QVERIFY(!up->property("enabled").toBool());
    QVERIFY(down->property("enabled").toBool());
    // The button is disabled by now, yet Click() still delivers the signal: the handler itself has
    // to hold the limit, so 1000 stays 1000. The second click on the lower button does the same at
    // 1.
    Click(up);
    QCOMPARE(spin->property("text").toString(), QString("1000"));
    QVERIFY(spin->setProperty("text", "2"));
    Click(down);
    QCOMPARE(spin->property("text").toString(), QString("1"));
    QVERIFY(!down->property("enabled").toBool());
    QVERIFY(up->property("enabled").toBool());
    Click(down);
    QCOMPARE(spin->property("text").toString(), QString("1"));
}

void tst_IndicatorForms::saveApplies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("spin");   // the field given a new value; empty: none
    QTest::addColumn<QString>("combo");  // the colour chosen blue
    QTest::addColumn<int>("line");       // the reported line the colour reaches
    QTest::addColumn<QString>("params"); // the parameter text after Save
    QTest::newRow("SMA colour only") << "SMA"
                                     << ""
                                     << "indexColorCombo" << 0 << "";
    QTest::newRow("SMA period") << "SMA"
                                << "periodSpin"
                                << "indexColorCombo" << 0 << "7";
    QTest::newRow("MACD signal") << "MACD"
                                 << "period3Spin"
                                 << "indexColor2Combo" << 1 << "";
    QTest::newRow("ATR period") << "ATR"
                                << "periodSpin"
                                << "indexColorCombo" << 0 << "7";
    QTest::newRow("ATR colour only") << "ATR"
                                     << ""
                                     << "indexColorCombo" << 0 << "";
    QTest::newRow("Alligator teeth shift") << "Alligator"
                                           << "offset2Spin"
                                           << "indexColor2Combo" << 1 << "";
    QTest::newRow("Alligator lips colour") << "Alligator"
                                           << ""
                                           << "indexColor3Combo" << 2 << "";
    QTest::newRow("RSI period") << "RSI"
                                << "periodSpin"
                                << "indexColorCombo" << 0 << "";
    QTest::newRow("Price Channel period") << "Price Channel"
                                          << "periodSpin"
                                          << "indexColorCombo" << 1 << "7";
    QTest::newRow("Stochastic slowing") << "Stochastic"
                                        << "period2Spin"
                                        << "indexColor2Combo" << 1 << "";
    QTest::newRow("Ichimoku P3") << "Ichimoku"
                                 << "period3Spin"
                                 << "indexColor5Combo" << 4 << "";
}

void tst_IndicatorForms::saveApplies()
{
    QFETCH(QString, kind);
    QFETCH(QString, spin);
    QFETCH(QString, combo);
    QFETCH(int, line);
    QFETCH(QString, params);
    QVERIFY(Open(kind));
    const QString before = ParamsText(m_indicator);
    // The pointer is kept across Save, so a recalculation must refill this line object and not
    // replace it.
    const auto* out = m_indicator->GetOutLines()[size_t(line)];
    // A bar the indicator has not been told of: only a recalculation takes it in.
    m_bars.appendBar();
    // Read after the bar was appended but before Save, so it is still the count without that bar.
    const int points = out->getCount();
    QSignalSpy accepted(m_form.get(), &Gui::BaseQmlForm::Accept);
    // For a row with a spin, 7 has to differ from the kind's default, or the text stays the same.
    // The point count must change too: a period raised by just one would cancel the added bar, as
    // 300 - 6 + 1 and 301 - 7 + 1 are both 295.
    if (!spin.isEmpty())
        QVERIFY(Find(spin)->setProperty("text", "7"));
    QVERIFY(Find(combo)->setProperty("indexSelected", 5));
    m_core.clear();
    Click(Find("saveButton"));
    QCOMPARE(accepted.count(), 1);
    const auto updates = m_core.take(CORE_UPDATE_DPA);
    QCOMPARE(int(updates.size()), 1);
    // A new colour alone asks for a redraw; a new parameter asks for a full update. The point
    // counts below confirm it from the other side: after a colour change the appended bar is still
    // not in the line.
    QCOMPARE(updates[0].as<coreTypeUpdateDpa>().kind, spin.isEmpty() ? ZQ_UPDATE_DISPLAY : ZQ_UPDATE_ALL);
    QCOMPARE(uint32_t(out->getDataPointArray()->colorUp), Model::GetColorForOffset(5));
    QCOMPARE(uint32_t(out->getDataPointArray()->colorDown), Model::GetColorForOffset(5));
    if (spin.isEmpty()) {
        QCOMPARE(ParamsText(m_indicator), before);
        QCOMPARE(out->getCount(), points);
    } else {
        QVERIFY(ParamsText(m_indicator) != before);
        QVERIFY(out->getCount() != points);
        // The parameter text is joined with "/", so the value is looked up as a whole part: "7"
        // must not be found inside "17".
        if (!params.isEmpty())
            QVERIFY2(
                ParamsText(m_indicator).split('/').contains(params), qPrintable(ParamsText(m_indicator)));
    }
}

void tst_IndicatorForms::periodBelowOneKeepsCurrent_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("not a number") << "x1";
}

// Past the form's own check: the setters take any text, and the indicator keeps its period.
void tst_IndicatorForms::periodBelowOneKeepsCurrent()
{
    QFETCH(QString, text);
    QVERIFY(Open("SMA"));
    const QString before = ParamsText(m_indicator);
    // The setter is called by name with the exact argument type; if the form had no such invokable
    // method, invokeMethod() would return false and the check would fail.
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "setPeriod", Q_ARG(QString, text)));
    // Gives Apply something valid to carry out. The single update must then be of the display
    // kind, which shows that the refused period did not start a recalculation.
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "setIndexColor", Q_ARG(int, 3)));
    m_core.clear();
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Apply"));
    QCOMPARE(ParamsText(m_indicator), before);
    const auto updates = m_core.take(CORE_UPDATE_DPA);
    QCOMPARE(int(updates.size()), 1);
    QCOMPARE(updates[0].as<coreTypeUpdateDpa>().kind, ZQ_UPDATE_DISPLAY);
    QCOMPARE(
        uint32_t(m_indicator->GetOutLines()[0]->getDataPointArray()->colorUp), Model::GetColorForOffset(3));
}

void tst_IndicatorForms::deleteWaitsForTheEventLoop()
{
    QVERIFY(Open("RSI"));
    QSignalSpy rejected(m_form.get(), &Gui::BaseQmlForm::Reject);
    // Discards delete requests recorded so far, so that the counts below belong to this click.
    m_core.take(CORE_DEL_INDICATOR);
    Click(Find("deleteButton"));
    QCOMPARE(rejected.count(), 1);
    // Only the delete button stays on while the form closes.
    QVERIFY(!Find("saveButton")->property("enabled").toBool());
    QVERIFY(!Find("cancelButton")->property("enabled").toBool());
    QCOMPARE(m_core.count(CORE_DEL_INDICATOR), 0);
    // The form is destroyed while the deletion is still pending: the posted event must be able to
    // run without it.
    m_form.reset();
    QVERIFY(Module()->GetIndicators().isMyIndicator(m_indicator));
    // Delivers the events posted to this one receiver right away, without running an event loop,
    // so nothing else that is pending can interfere with the check.
    QCoreApplication::sendPostedEvents(&Module()->GetDeletionReceiver());
    const auto asks = m_core.take(CORE_DEL_INDICATOR);
    QCOMPARE(int(asks.size()), 1);
    const auto system = asks[0].as<CORE_OBJECT_SYSTEM>();
    QCOMPARE(system.m_if, m_core.interfaceOf("ZQINDICATORS"));
    QCOMPARE(system.m_object, static_cast<void*>(&Item[0]));
}

void tst_IndicatorForms::dialogAnswersWhetherApplied_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Save") << "saveButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
}

// The dialog run as the chart runs it for a new indicator: 1 when the user saves the form, 0 only
// when the user cancels it.
void tst_IndicatorForms::dialogAnswersWhetherApplied()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    m_indicator = Create("SMA", &Item[0]);
    QVERIFY(m_indicator);
    Bind(m_indicator, m_bars.array());
    // Shows that the answer came from the button: a dialog that ended by itself could also return
    // the expected number.
    bool clicked = false;
    // The form's button pressed once the dialog runs.
    std::function<void()> press = [&] {
        // Null until the dialog is running, as is the root object until the QML has loaded. In
        // either case the lambda schedules itself again in 10 ms. It captures locals by reference,
        // which holds because ShowPropertyDialog() below does not return while the dialog is open.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QQuickWidget*>() : nullptr;
        QObject* target
            = view && view->rootObject() ? view->rootObject()->findChild<QObject*>(button) : nullptr;
        if (!target) {
            QTimer::singleShot(10, press);
            return;
        }
        clicked = QMetaObject::invokeMethod(target, "clicked");
    };
    // Must be set before the next call, which blocks in the dialog's own event loop; the timer
    // fires inside that loop.
    QTimer::singleShot(0, press);
    QCOMPARE(m_indicator->ShowPropertyDialog(nullptr), answer);
    QVERIFY(clicked);
}

QTEST_MAIN(tst_IndicatorForms)
#include "tst_indicatorforms.moc"
