// The shell's own QML controls offscreen: the toggle buttons, the radio button and check box
// labels, the input's validity and the table's empty rows and closing line.

#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

#include "shellformtest.h"

// Q_INIT_RESOURCE declares an external function where it is expanded, so it cannot stand inside a
// namespace; this wrapper therefore stays at global scope, ahead of the anonymous namespace.
static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace {

// The tests find these controls by objectName and click them by position, so a rename or an
// overlap breaks them. "tipped" has free room below it for its tool tip. Each table has a 120 high
// area with a 20 high header, which leaves 100 for the body, or five rows of 20.
const char* kControls = R"(
import QtQuick 2.15
import ZqComponent 1.0

Item {
    width: 640
    height: 480
    property var rows: ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"]

    CheckableButton { objectName: "toggled"; x: 0; y: 0; isToggled: true }
    CheckableButton { objectName: "plain"; x: 110; y: 0 }
    CheckableButton { objectName: "tipped"; x: 400; y: 380; width: 120; textToolTip: "Show the news" }
    SimpleCheckableButton { objectName: "simple"; x: 220; y: 0; width: 60; isToggled: true }
    BaseRadioButton { objectName: "radio"; x: 300; y: 0; text: "All news" }
    BaseCheckBox { objectName: "box"; x: 300; y: 30; text: "Show banners" }
    BaseCheckBox { objectName: "closedBox"; x: 300; y: 60; text: "Remember password"; checkEnabled: false }
    MainTextInput {
        objectName: "port"; x: 0; y: 40
        validator: QmlIntValidator { bottom: 0; top: 65535 }
        validState: QmlIntValidator.State_Acceptable
    }
    MainTextInput { objectName: "free"; x: 0; y: 70 }
    StandartTable {
        objectName: "fewRows"; x: 0; y: 100; width: 300; height: 120
        heightHeader: 20; heightBodyRow: 20; isFillEmptyRow: true
        model: ["x", "y"]; textBodyArray: ["length"]; widthColumnArray: [100]
    }
    StandartTable {
        objectName: "fewRowsNoFill"; x: 320; y: 100; width: 300; height: 120
        heightHeader: 20; heightBodyRow: 20
        model: ["x", "y"]; textBodyArray: ["length"]; widthColumnArray: [100]
    }
    StandartTable {
        objectName: "manyRows"; x: 0; y: 240; width: 300; height: 120
        heightHeader: 20; heightBodyRow: 20; isFillEmptyRow: true
        model: rows; textBodyArray: ["length"]; widthColumnArray: [100]
    }
}
)";

} // namespace

// All tests share one view and one set of controls, and nothing resets them in between. A test
// that presses or fills a control has to restore it, or set its own starting state, if another
// test relies on it.
class tst_ShellControls : public QObject
{
    Q_OBJECT

private:
    QQuickWidget* m_view = nullptr;

    // Callers use the result without a null check, so the name must match an objectName in
    // kControls.
    QQuickItem* Item(const char* name)
    {
        return ShellTest::FindItem(m_view->rootObject(), QString::fromLatin1(name));
    }
    // The point is in the item's own coordinates. For "simple", placed at x 220, (10, 10) becomes
    // (230, 10) in the scene, which is also the position in the widget.
    void Click(QQuickItem* item, QPointF at)
    {
        QTest::mouseClick(m_view, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }
    // Counts matching descendants at any depth, whether visible or not. The table itself is not
    // counted.
    int EmptyRows(QQuickItem* table)
    {
        int count = 0;
        // A lambda cannot name itself when declared with auto, so the recursion goes through a
        // std::function captured by reference.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->objectName() == QLatin1String("emptyRow"))
                    ++count;
                walk(child);
            }
        };
        walk(table);
        return count;
    }

private slots:
    void initTestCase()
    {
        // The resources and the QML types must be registered before the component is created
        // below, because that is when the document's imports and type names are resolved.
        InitShellQml();
        Gui::QmlTypes::RegisterComponents();
        Gui::QmlTypes::RegisterValidators();
        m_view = new QQuickWidget;
        // Defining the names with a null value makes a QML lookup of them give null instead of
        // raising a ReferenceError.
        m_view->rootContext()->setContextProperty(
            QStringLiteral("fontModel"), QVariant::fromValue<QObject*>(nullptr));
        m_view->rootContext()->setContextProperty(
            QStringLiteral("translate"), QVariant::fromValue<QObject*>(nullptr));
        // The document sits beside the shell's controls, so it finds them by name.
        auto* component = new QQmlComponent(m_view->engine(), m_view);
        // The text comes from kControls; the URL only serves as the base for resolving names.
        component->setData(kControls, QUrl(QStringLiteral("qrc:/tst_controls.qml")));
        QObject* root = component->create(m_view->rootContext());
        // create() returns null when the document has errors, and the error string then tells
        // which line or type failed.
        QVERIFY2(root, qPrintable(component->errorString()));
        m_view->setContent(QUrl(QStringLiteral("qrc:/tst_controls.qml")), component, root);
        m_view->resize(640, 480);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    // The component is a child of the view and is deleted with it.
    void cleanupTestCase() { delete m_view; }

    // A toggled member of a group stays down when clicked again; a plain one comes up.
    void toggleButtons()
    {
        for (const char* name : { "toggled", "plain", "simple" }) {
            QQuickItem* button = Item(name);
            const bool toggled = button->property("isToggled").toBool();
            Click(button, QPointF(10, 10));
            QVERIFY2(button->property("isPressed").toBool(), name);
            Click(button, QPointF(10, 10));
            // After the second click isPressed must equal isToggled: true for "toggled" and
            // "simple", false for "plain".
            QCOMPARE(button->property("isPressed").toBool(), toggled);
        }
    }

    // Down, the button shows its three pressed pictures: the ends at their widths, the middle
    // stretched between them, all at the button's height.
    void toggleButtonPictures()
    {
        QQuickItem* button = Item("tipped");
        QQuickItem* face = ShellTest::FindItem(button, QStringLiteral("pressedFace"));
        QVERIFY(face);
        // Needs the button to be up at the start, which is why the test ends with a second click
        // that raises it again.
        QVERIFY(!face->isVisible());
        Click(button, QPointF(10, 10));
        QVERIFY(button->property("isPressed").toBool());
        QVERIFY(face->isVisible());
        const char* names[] = { "pressedLeft", "pressedMiddle", "pressedRight" };
        const char* sources[] = { "qrc:/LeftToggleButtonPressed.png", "qrc:/MiddleToggleButtonPressed.png",
            "qrc:/RightToggleButtonPressed.png" };
        QQuickItem* parts[3] = {};
        for (int i = 0; i < 3; ++i) {
            parts[i] = ShellTest::FindItem(face, QString::fromLatin1(names[i]));
            QVERIFY(parts[i]);
            QCOMPARE(parts[i]->property("source").toUrl(), QUrl(QString::fromLatin1(sources[i])));
            // Loading may finish later than the click, so the status is polled rather than read
            // once.
            QTRY_COMPARE(parts[i]->property("status").toInt(), 1); // loaded
            QCOMPARE(parts[i]->height(), button->height());
        }
        QCOMPARE(parts[0]->x(), 0.0);
        QCOMPARE(parts[0]->width(), 6.0);
        QCOMPARE(parts[1]->x(), 6.0);
        // With the button 120 wide, the left end covers 0 to 6, the middle is 108 wide from 6, and
        // the right end starts at 114.
        QCOMPARE(parts[1]->width(), button->width() - 12);
        QCOMPARE(parts[2]->x(), button->width() - 6);
        QCOMPARE(parts[2]->width(), 6.0);
        Click(button, QPointF(10, 10));
        QVERIFY(!face->isVisible());
    }

    // Resting the mouse on a button shows its tool tip; leaving hides it.
    void toggleButtonToolTip()
    {
        QQuickItem* button = Item("tipped");
        QQuickItem* tip = ShellTest::FindItem(button, QStringLiteral("toolTip"));
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());
        QTest::mouseMove(m_view, button->mapToScene(QPointF(20, 10)).toPoint());
        QTest::mouseMove(m_view, button->mapToScene(QPointF(22, 12)).toPoint());
        // The tip need not appear at once, so its visibility is polled.
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(tip->childItems().first()->property("text").toString(), QStringLiteral("Show the news"));
        QVERIFY(tip->y() >= button->height());
        // This point is near the bottom left corner of the view, well away from the button, which
        // starts at x 400.
        QTest::mouseMove(m_view, QPoint(5, 470));
        QTRY_VERIFY(!tip->isVisible());
    }

    // Each click lands 5 pixels inside the control's right edge, so the label's end has to react
    // as well. "closedBox" has checkEnabled false and must stay unchecked after the same click.
    void labelsToggleTheirControls()
    {
        QQuickItem* radio = Item("radio");
        Click(radio, QPointF(radio->width() - 5, radio->height() / 2));
        QVERIFY(radio->property("checked").toBool());
        QQuickItem* box = Item("box");
        Click(box, QPointF(box->width() - 5, 8));
        QVERIFY(box->property("checked").toBool());
        QQuickItem* closed = Item("closedBox");
        Click(closed, QPointF(closed->width() - 5, 8));
        QVERIFY(!closed->property("checked").toBool());
    }

    void inputValidity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a port") << "8080" << true;
        QTest::newRow("nothing") << "" << false;
        // As a number 080 lies within 0 to 65535, so this row shows that the written form counts
        // too.
        QTest::newRow("a leading zero") << "080" << false;
    }

    // An input is valid when its validator's verdict is the one asked for; one without a
    // validator always is.
    void inputValidity()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QQuickItem* port = Item("port");
        // Every row starts from the text "1". The click gives the input focus, End puts the cursor
        // behind the digit whatever the click chose, and Backspace empties the field. The row
        // "nothing" then types no keys and checks the field emptied by editing.
        port->setProperty("text", QStringLiteral("1"));
        Click(port, QPointF(10, 10));
        QTest::keyClick(m_view, Qt::Key_End);
        QTest::keyClick(m_view, Qt::Key_Backspace);
        QTest::keyClicks(m_view, typed);
        QCOMPARE(port->property("isValidInput").toBool(), valid);
        // Nothing is typed into "free", so it is valid even while empty, unlike "port" in the row
        // "nothing".
        QVERIFY(Item("free")->property("isValidInput").toBool());
    }

    // Rows that do not fill the area leave room for empty rows only when asked; rows that
    // overflow it get no empty rows and a closing line.
    void tableRows()
    {
        // The body has room for five rows and the model has two, which leaves three empty ones. In
        // "manyRows" twelve rows need 240 of the 100 available, so none are added.
        QCOMPARE(EmptyRows(Item("fewRows")), 3);
        QCOMPARE(EmptyRows(Item("fewRowsNoFill")), 0);
        QCOMPARE(EmptyRows(Item("manyRows")), 0);
        QVERIFY(ShellTest::FindItem(Item("manyRows"), QStringLiteral("closingLine"))->isVisible());
        // The line must exist in this table too, only hidden, since the result of the search is
        // used directly.
        QVERIFY(!ShellTest::FindItem(Item("fewRows"), QStringLiteral("closingLine"))->isVisible());
        QCOMPARE(Item("manyRows")->property("rowCount").toInt(), 12);
    }
};

// Supplies main() with the application object and runs the private slots in their declared order,
// with inputValidity once per data row. The moc file is included because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(tst_ShellControls)
#include "tst_shellcontrols.moc"
