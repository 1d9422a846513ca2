/*
 * Tests the colour form of the two line kinds by opening it through the module's own messages and
 * checking what the line and the recording core hold afterwards. Sending CORE_SHOW_PROPERTY_DIALOG
 * does not return while the form is up, so a test first arranges an answer: a polling timer finds
 * the modal form and runs a callback that inspects it and presses a button. Findings come back in
 * a plain record on the caller's stack. The tests share one started fixture and one bar series,
 * and the cleanup between them deletes the lines and then the recorded messages.
 */
#include "api/dataitemmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/combo/qmlbasecombobox.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/palette/palette.h"
#include "gui/qml/baseqmlformdialog.h"
#include "modules/linestudies/forms/baselspropertywidget.h"
#include "modules/linestudies/hline/clshline.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "modules/linestudies/trendline/clsline.h"
#include "testsupport/serializerfile.h"

#include <QApplication>
#include <QQuickItem>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

constexpr long long kStart = 1700000000;
constexpr int kHour = 3600;

using Answer = std::function<void(Gui::BaseLSPropertyWidget*)>;

// Answers the next modal colour form once it is up.
void WhenFormShows(Answer answer)
{
    // The timer has no parent; it frees itself once it has found a form, so it outlives this
    // function.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // No modal widget, or one of another class, makes both casts yield null, and the next tick
        // tries again.
        auto* dialog = qobject_cast<Gui::BaseQmlFormDialog*>(QApplication::activeModalWidget());
        auto* form = dialog ? qobject_cast<Gui::BaseLSPropertyWidget*>(dialog->GetForm()) : nullptr;
        if (!form)
            return;
        // Stopped before the answer runs, so that an event loop turning inside the answer cannot
        // tick again and answer the form twice. deleteLater is needed because this code runs
        // inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        answer(form);
    });
    timer->start();
}

QQuickItem* Find(Gui::BaseLSPropertyWidget* form, const char* name)
{
    // A form whose QML failed to load has no root object; the result is then null and a click on
    // it does nothing.
    return form->rootObject() ? form->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

// Calls "clicked" by name instead of sending a mouse press, so this helper never looks at the
// item's position or enabled flag. That lets a test press a disabled button and see how the form
// takes it.
void Click(Gui::BaseLSPropertyWidget* form, const char* button)
{
    if (QQuickItem* item = Find(form, button))
        QMetaObject::invokeMethod(item, "clicked");
}

// What the form showed when it came up.
struct Shown
{
    // The defaults are what a form that never came up leaves behind: ready is false, selected is
    // -1 and state is empty, and each test that reads this record rejects at least one of them.
    bool ready = false;
    QString errors;
    qreal width = 0;
    int rows = 0;
    int selected = -1;
    bool deleteEnabled = false;
    QString state;
};

} // namespace

class tst_DrawingForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void opensWithTheLinesColour_data();
    void opensWithTheLinesColour();
    void saveTakesThePaletteColour_data();
    void saveTakesThePaletteColour();
    void colourOutsideThePaletteOpensRed();
    void deleteIsPostedAfterTheFormCloses_data();
    void deleteIsPostedAfterTheFormCloses();
    void noDeleteWithoutASeries();
    void deletedWhileTheFormIsUp();

private:
    void* create(const QByteArray& kind) { return DrawingFixture::create(kind.constData(), &m_series); }
    // 3211 for the object; the form answered by pressing `button`, after picking row `pick`.
    Shown open(void* object, const char* button, int pick = -1);
    QColor colour(void* object, const QByteArray& kind) const
    {
        // The pointer carries no type, so `kind` must be the name the object was created with:
        // anything but "Line" is cast to the horizontal line.
        return kind == "Line" ? static_cast<CLSLine*>(object)->lineColor()
                              : static_cast<CLSHLine*>(object)->lineColor();
    }

    DrawingFixture m_fixture;
    BarSeries m_series { 'I', 60, 4 };
};

void tst_DrawingForms::initTestCase()
{
    m_series.fill(50, kStart, kHour, 1.1, 0.0001);
    QVERIFY(m_fixture.start());
}

void tst_DrawingForms::cleanup()
{
    // Walks a copy of the list, because each delete takes an object off the module's own list and
    // would upset the iteration.
    for (CBaseClassLS* object : std::vector<CBaseClassLS*>(DrawingFixture::module()->objects()))
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    // Comes after the deletes, so that messages they cause are not counted in the next test.
    m_fixture.core().clear();
}

// The callback may hold `shown` by reference because the send below returns only after the form
// has closed.
Shown tst_DrawingForms::open(void* object, const char* button, int pick)
{
    Shown shown;
    WhenFormShows([&shown, button, pick](Gui::BaseLSPropertyWidget* form) {
        shown.ready = form->status() == QQuickWidget::Ready;
        for (const QQmlError& error : form->errors())
            shown.errors += error.toString() + QLatin1Char('\n');
        QQuickItem* root = form->rootObject();
        QQuickItem* combo = Find(form, "colorCombo");
        QQuickItem* remove = Find(form, "deleteButton");
        // Even a broken form must be closed here, or the send that opened it would never return.
        if (!root || !combo || !remove) {
            shown.errors += QStringLiteral("items missing");
            form->Cancel();
            return;
        }
        shown.width = root->width();
        shown.rows = form->colors()->rowCount();
        // Read before `pick` is applied, so it tells which row the form chose by itself.
        shown.selected = combo->property("indexSelected").toInt();
        shown.deleteEnabled = remove->isEnabled();
        if (pick >= 0)
            combo->setProperty("indexSelected", pick);
        Click(form, button);
        shown.state = root->state();
        // A press that closes nothing leaves the form up; the test closes it.
        if (QApplication::activeModalWidget())
            form->Cancel();
    });
    lsPropertyDialog request { DrawingFixture::module()->interfaceHandle(), object, nullptr };
    DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, P(&request));
    return shown;
}

void tst_DrawingForms::opensWithTheLinesColour_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Line") << QByteArray("Line");
    QTest::newRow("Horizontal Line") << QByteArray("Horizontal Line");
}

// The form loads without errors, lists the seven colours with the line's blue selected, and
// Cancel changes nothing.
void tst_DrawingForms::opensWithTheLinesColour()
{
    QFETCH(QByteArray, kind);
    void* object = create(kind);
    const QColor before = colour(object, kind);
    const Shown shown = open(object, "cancelButton");
    QVERIFY2(shown.ready, qPrintable(shown.errors));
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    QCOMPARE(shown.width, 320.0);
    QCOMPARE(shown.rows, 7);
    QCOMPARE(shown.selected, 5);
    QVERIFY(shown.deleteEnabled);
    QCOMPARE(shown.state, QStringLiteral("CloseFormProcess"));
    QCOMPARE(colour(object, kind), before);
    // Cancel must also stay silent: no update may reach the core.
    QCOMPARE(m_fixture.updates(), 0);
}

void tst_DrawingForms::saveTakesThePaletteColour_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("row");
    // Rows 0 and 6 are the two ends of the seven-colour palette; row 3 lies in between.
    QTest::newRow("Line, red") << QByteArray("Line") << 0;
    QTest::newRow("Line, purple") << QByteArray("Line") << 6;
    QTest::newRow("Horizontal Line, green") << QByteArray("Horizontal Line") << 3;
}

// Save gives the line the palette colour of the chosen row, and the next exchange keeps the
// place the line had when the form opened.
void tst_DrawingForms::saveTakesThePaletteColour()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, row);
    void* object = create(kind);
    const bool trend = kind == "Line";
    // The trend line exchanges two points through `line`, the horizontal line one point through
    // `price`, which reads from `a` and writes to `b`. One pointer, `exchange`, then serves both
    // kinds.
    LineExchange line;
    line.set(0, 1, m_series.time(10), 10, 1.2);
    line.set(1, 1, m_series.time(20), 20, 1.3);
    lsPointShape a { 1, m_series.time(10), 10, 1.2, 0 };
    lsPointShape b {};
    lsControlPointsShapes price {};
    price.countPoints = 1;
    price.points = &a;
    price.outPoints = &b;
    lsControlPointsShapes* exchange = trend ? &line.record : &price;
    DrawingFixture::send(LS_GET_LIST_CONTROL_POINTER, P(object), reinterpret_cast<ZQ_LPARAM>(exchange));
    // Placing the line may cause messages of its own; dropping them makes the single update below
    // belong to Save.
    m_fixture.core().clear();

    const Shown shown = open(object, "saveButton", row);
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    QCOMPARE(shown.state, QStringLiteral("SaveProcess"));
    QCOMPARE(colour(object, kind).rgb(), QColor::fromRgb(Model::GetColorForOffset(row)).rgb());
    QCOMPARE(m_fixture.updates(), 1);

    // The chart offers other places; the line stays where it was.
    line.set(0, 1, m_series.time(30), 30, 1.5);
    line.set(1, 1, m_series.time(40), 40, 1.6);
    // Assigned in place: `price` still points at `a`, so the same record can be sent again.
    a = lsPointShape { 1, m_series.time(30), 30, 1.5, 0 };
    DrawingFixture::send(LS_GET_LIST_CONTROL_POINTER, P(object), reinterpret_cast<ZQ_LPARAM>(exchange));
    if (trend) {
        // Index 10 and value 1.3 come from the first exchange, not the 30 and 1.6 just offered.
        // The unary plus hands QCOMPARE a temporary value, since it takes its arguments by
        // reference.
        QCOMPARE(+(line.b[0].index), 10);
        QCOMPARE(+(line.b[1].value), 1.3);
        QCOMPARE(uint32_t(line.shape.color), QColor::fromRgb(Model::GetColorForOffset(row)).rgba());
    } else {
        QCOMPARE(+(b.value), 1.2);
    }
}

// A line whose colour is none of the seven shows red selected; Save then makes it red.
void tst_DrawingForms::colourOutsideThePaletteOpensRed()
{
    void* object = create("Horizontal Line");
    const QString path = m_fixture.core().root() + QStringLiteral("/odd.xml");
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        // The odd colour gets in the way a saved one would, through a "LineStudies" node that the
        // line loads. The inner scope ends the nodes and the file before the form opens.
        std::unique_ptr<CXMLWorkData> ls(root->createNode("LineStudies", 0));
        ls->writeColor("Color", QColor(1, 2, 3));
        ls->writeParameters();
        static_cast<CLSHLine*>(object)->serializeLS(root.get(), FormLoad);
    }
    QCOMPARE(static_cast<CLSHLine*>(object)->lineColor(), QColor(1, 2, 3));
    // No row is picked, so Save writes the preselected row 0 and the loaded colour is lost.
    const Shown shown = open(object, "saveButton");
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    QCOMPARE(shown.selected, 0);
    QCOMPARE(colour(object, "Horizontal Line").rgb(), QColor::fromRgb(Model::GetColorForOffset(0)).rgb());
}

void tst_DrawingForms::deleteIsPostedAfterTheFormCloses_data()
{
    opensWithTheLinesColour_data();
}

// Remove closes the form first; the core hears of the deletion when the event loop turns.
void tst_DrawingForms::deleteIsPostedAfterTheFormCloses()
{
    QFETCH(QByteArray, kind);
    void* object = create(kind);
    // Must be set before the form opens: the request arrives as a pointer, and its bytes are read
    // only later.
    m_fixture.core().copyRecord(CORE_DEL_LS_FROM_MODULE, sizeof(coreDelLsFromModule));
    const Shown shown = open(object, "deleteButton");
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    QCOMPARE(shown.state, QStringLiteral("DeleteProcess"));
    QVERIFY(!QApplication::activeModalWidget());
    // These checks must stand before QTRY_COMPARE, which runs the event loop and so delivers the
    // posted deletion.
    QVERIFY(DrawingFixture::module()->find(P(object)));
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS_FROM_MODULE), 0);
    QTRY_COMPARE(m_fixture.core().count(CORE_DEL_LS_FROM_MODULE), 1);
    const auto request = m_fixture.core().take(CORE_DEL_LS_FROM_MODULE)[0].as<coreDelLsFromModule>();
    QCOMPARE(+(request.object), object);
    QCOMPARE(+(request.item), m_series.item());
    QCOMPARE(+(request.drawingInterface), DrawingFixture::module()->interfaceHandle());
}

// A line without a series keeps Remove disabled and the form in "Normal".
void tst_DrawingForms::noDeleteWithoutASeries()
{
    void* object = DrawingFixture::create("Horizontal Line", nullptr);
    const Shown shown = open(object, "deleteButton");
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    QVERIFY(!shown.deleteEnabled);
    QCOMPARE(shown.state, QStringLiteral("Normal"));
    // A deletion would be posted, not sent, so the queue has to run before a count of 0 means
    // anything.
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS_FROM_MODULE), 0);
}

// The chart deletes the line while its form is up: the line goes when the form has closed and
// takes nothing from it.
void tst_DrawingForms::deletedWhileTheFormIsUp()
{
    void* object = create("Horizontal Line");
    // Starts as true so that the test fails if the form never came up.
    bool listed = true;
    WhenFormShows([object, &listed](Gui::BaseLSPropertyWidget* form) {
        // The delete happens while the send that opened the form is still running. Save is pressed
        // afterwards, and the update count of 0 shows that it no longer reaches the line.
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
        listed = DrawingFixture::module()->find(P(object)) != nullptr;
        Click(form, "saveButton");
    });
    lsPropertyDialog request { DrawingFixture::module()->interfaceHandle(), object, nullptr };
    DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, P(&request));
    QVERIFY(!listed);
    QVERIFY(!DrawingFixture::module()->find(P(object)));
    QCOMPARE(m_fixture.updates(), 0);
}

QTEST_MAIN(tst_DrawingForms)
#include "tst_drawingforms.moc"
