/*
 * Checks the value arithmetic of a range model by direct calls, and the wheel area, style item and
 * menu types through small QML documents held as text. A document can import these types only
 * after RegisterDesktopComponents has run, so each test with a document calls it first; the call
 * therefore has to bear being repeated in one process. Input is sent or triggered from C++, and
 * the outcome is read both from the C++ objects and from counters that the QML handlers keep.
 */
#include "gui/quick/qmltypes.h"
#include "gui/quick/qrangemodel.h"
#include "gui/quick/qstyleitem.h"
#include "gui/quick/qtmenu.h"
#include "gui/quick/qtmenubar.h"
#include "gui/quick/qtmenuitem.h"
#include "gui/quick/qwheelarea.h"
#include "qmltestmodule.h"

#include <QAction>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QtTest>

class tst_QmlComponents : public QObject
{
    Q_OBJECT

private slots:
    void rangeModelMapsValueAndPosition_data();
    void rangeModelMapsValueAndPosition();
    void rangeModelKeepsValueInRange();
    void wheelAreaReportsTurns();
    void styleItemPaintsFromQml();
    void menusFromQml();
    void menuItemTextsAndPopup();
};

// Values 0 to 100 lie on positions 10 to 110, so the position is 10 plus the value, or 110 minus
// the value when inverted: 25 gives 85. The offset of 10 exposes a mapping that forgets where the
// positions begin.
void tst_QmlComponents::rangeModelMapsValueAndPosition_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("position");
    QTest::newRow("start") << false << 0.0 << 10.0;
    QTest::newRow("middle") << false << 50.0 << 60.0;
    QTest::newRow("end") << false << 100.0 << 110.0;
    QTest::newRow("inverted start") << true << 0.0 << 110.0;
    QTest::newRow("inverted quarter") << true << 25.0 << 85.0;
}

void tst_QmlComponents::rangeModelMapsValueAndPosition()
{
    QFETCH(bool, inverted);
    QFETCH(qreal, value);
    QFETCH(qreal, position);
    QRangeModel model;
    // Only the maximum is set; the rows rely on the minimum being 0 by default.
    model.setMaximum(100);
    model.setPositionAtMinimum(10);
    model.setPositionAtMaximum(110);
    model.setInverted(inverted);
    model.setValue(value);
    QCOMPARE(model.position(), position);
    // The mapping is checked in both directions: valueForPosition only calculates, while
    // setPosition below has to change the value. The value is put back to 0 in between, so that a
    // setPosition without effect shows in the rows with other values.
    QCOMPARE(model.valueForPosition(position), value);
    model.setValue(0);
    model.setPosition(position);
    QCOMPARE(model.value(), value);
}

void tst_QmlComponents::rangeModelKeepsValueInRange()
{
    QRangeModel model;
    model.setMaximum(10);
    model.setStepSize(2);
    QSignalSpy changed(&model, &QRangeModel::valueChanged);
    // Out of range input is cut to the maximum, 25 to 10. Other input goes to the nearest step:
    // 3.2 is 1.6 steps of 2, which rounds to 2 steps, so 4.
    model.setValue(25);
    QCOMPARE(model.value(), 10.0);
    model.setValue(3.2);
    QCOMPARE(model.value(), 4.0);
    model.increaseSingleStep();
    QCOMPARE(model.value(), 6.0);
    model.toMinimum();
    // The value is already at the minimum, so this step changes nothing and sends no signal. The
    // four signals counted below belong to the values 10, 4, 6 and 0.
    model.decreaseSingleStep();
    QCOMPARE(model.value(), 0.0);
    QCOMPARE(changed.count(), 4);
    // The maximum stays reachable when it is not on a step.
    model.setMaximum(5);
    // The steps around 5 are 4 and 6, so rounding to a step here would stop short of the maximum
    // or pass it.
    model.toMaximum();
    QCOMPARE(model.value(), 5.0);
}

void tst_QmlComponents::wheelAreaReportsTurns()
{
    Gui::QmlTypes::RegisterDesktopComponents();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The document counts the signals itself, which shows that they reach a QML handler and not
    // only C++ code.
    component.setData(R"(
        import QtQuick 2.15
        import WheelArea 1.0
        WheelArea {
            width: 100; height: 100
            verticalMinimumValue: 0
            verticalMaximumValue: 200
            property int moves: 0
            onVerticalWheelMoved: moves++
        })",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* area = qobject_cast<QWheelArea*>(object.get());
    QVERIFY(area);
    // One wheel notch is 120 units. Turned towards the user it gives a delta of -20, and the value
    // moves against the sign of the delta, from 0 to 20.
    QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    // sendEvent delivers at once and leaves the event with the caller, so the event can live on
    // the stack and the item needs no window.
    QCoreApplication::sendEvent(area, &down);
    QCOMPARE(area->verticalDelta(), -20.0);
    QCOMPARE(area->verticalValue(), 20.0);
    QCOMPARE(object->property("moves").toInt(), 1);
    // Three notches the other way would take the value from 20 to -40, so it must stop at the
    // minimum of 0.
    QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 360), Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &up);
    QCOMPARE(area->verticalValue(), 0.0);
}

void tst_QmlComponents::styleItemPaintsFromQml()
{
    Gui::QmlTypes::RegisterDesktopComponents();
    QQuickWidget view;
    // The component uses the engine of the view, so the item lives in the same engine as the scene
    // it is put into.
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick 2.15
        import QStyleItem 1.0
        Rectangle {
            width: 120; height: 40; color: "white"
            QStyleItem { objectName: "button"; anchors.fill: parent; elementType: "button"; text: "OK" }
        })",
        QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // This sets only the visual parent, which makes the item part of the scene but does not pass
    // on ownership. That is why the root is deleted by hand at the end, while the view still
    // exists.
    root->setParentItem(view.quickWindow()->contentItem());
    view.resize(120, 40);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* item = root->findChild<QStyleItem*>(QStringLiteral("button"));
    QVERIFY(item);
    QCOMPARE(item->elementType(), QStringLiteral("button"));
    QVERIFY(item->sizeFromContents(40, 14).width() >= 40);
    // The style's button face differs from the white under it somewhere.
    QTRY_VERIFY([&view] {
        // The row through the middle crosses the button, and the first pixel that is not white
        // settles the matter. An image without pixels skips the loop and gives false, so the check
        // is repeated with a fresh grab until a frame has been drawn.
        const QImage pixels = view.grabFramebuffer();
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixelColor(x, pixels.height() / 2) != QColor(Qt::white))
                return true;
        }
        return false;
    }());
    delete root;
}

void tst_QmlComponents::menusFromQml()
{
    Gui::QmlTypes::RegisterDesktopComponents();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.15
        import MenuBase 1.0
        import MenuBarBase 1.0
        import MenuItemBase 1.0
        MenuBarBase {
            property int opened: 0
            property bool lastChecked: false
            MenuBase {
                objectName: "file"
                text: "File"
                MenuItemBase { objectName: "open"; text: "Open"; shortcut: "Ctrl+O"; onTriggered: opened++ }
                MenuItemBase { objectName: "wrap"; text: "Wrap"; checkable: true; onToggled: lastChecked = checked }
                MenuBase { text: "Recent"; MenuItemBase { text: "a.qvd" } }
            }
            MenuBase { text: "Help"; MenuItemBase { text: "About"; enabled: false } }
        })",
        QUrl());
    // The object is declared after the engine and therefore destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* bar = qobject_cast<QtMenuBar*>(object.get());
    QVERIFY(bar);
    QCOMPARE(bar->menuList().size(), 2);
    QtMenu* file = bar->menuList().at(0);
    QCOMPARE(file->text(), QStringLiteral("File"));
    // The submenu counts as an entry beside the two items, and its own text serves as the entry's
    // text. Index 3 is one past the end and gives an empty string.
    QCOMPARE(file->count(), 3);
    QCOMPARE(file->itemTextAt(2), QStringLiteral("Recent"));
    QCOMPARE(file->itemTextAt(3), QString());
    // Disabling the item in QML must reach the QAction, because that is what the menu shows.
    QVERIFY(!bar->menuList().at(1)->menu()->actions().at(0)->isEnabled());

    auto* open = file->findChild<QtMenuItem*>(QStringLiteral("open"));
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QStringLiteral("Ctrl+O"));
    // Triggering an item also selects it in the menu that holds it: first index 0, then 1, hence
    // two signals.
    QSignalSpy selected(file, &QtMenu::selectedIndexChanged);
    open->trigger();
    QCOMPARE(object->property("opened").toInt(), 1);
    QCOMPARE(file->selectedIndex(), 0);
    auto* wrap = file->findChild<QtMenuItem*>(QStringLiteral("wrap"));
    // Triggering a checkable item flips its check mark first, so the toggled handler already reads
    // the new state.
    wrap->trigger();
    QVERIFY(wrap->checked());
    QVERIFY(object->property("lastChecked").toBool());
    QCOMPARE(file->selectedIndex(), 1);
    QCOMPARE(selected.count(), 2);
}

void tst_QmlComponents::menuItemTextsAndPopup()
{
    QtMenu menu;
    menu.addMenuItem(QStringLiteral("A"));
    menu.addMenuItem(QStringLiteral("B"));
    QCOMPARE(menu.count(), 2);
    QSignalSpy closed(&menu, &QtMenu::menuClosed);
    menu.showPopup(10, 10, 1);
    // The popup may need the event loop before it appears, so the check is retried.
    QTRY_VERIFY(menu.menu()->isVisible());
    // Triggering the action of the underlying QMenu stands in for a click by the user, and the
    // wrapper must pick up the index from it.
    menu.menu()->actions().at(1)->trigger();
    QCOMPARE(menu.selectedIndex(), 1);
    menu.hidePopup();
    QTRY_COMPARE(closed.count(), 1);
    menu.clearMenuItems();
    QCOMPARE(menu.count(), 0);
    // Without items no index is valid, so the selection falls back to -1.
    QCOMPARE(menu.selectedIndex(), -1);
    // The menu is empty and the index 5 names no item. Nothing is compared afterwards; the calls
    // only have to return.
    menu.showPopup(0, 0, 5);
    menu.hidePopup();
}

QTEST_MAIN(tst_QmlComponents)
#include "tst_qmlcomponents.moc"
