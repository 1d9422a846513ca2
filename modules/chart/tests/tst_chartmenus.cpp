/*
 * Checks where CRMenu places actions, separators and sub-menus, how it hands out ids and finds
 * them again in both directions, and what the free helpers leave behind on action lists, widgets
 * and palettes. Each test builds its own menus and widgets on the stack, so the tests share
 * nothing but the counter raised by the triggered slot. The placement test takes its rows from the
 * data function of the same name and runs each row through three insertion paths.
 */
#include "modules/chart/toolbar/crmenu.h"
#include "modules/chart/toolbar/qtutility.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

// Menus whose actions carry ids, and the small widget helpers beside them.
class tst_ChartMenus : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void idsAndLookups();
    void insertAnyReusesTheSubMenu();
    void setActionChecked();
    void hideWidgetAndItsChildren();
    void palettes();
    // As a private slot without parameters this is also run by Qt Test as a test, in declaration
    // order. Standing last keeps the counter at 0 until idsAndLookups expects exactly 1.
    void triggered() { ++m_triggered; }

private:
    int m_triggered = 0;
};

// The index is what the caller asks for, the position where the entry lands in a menu of five. Any
// negative index, and any index past the end, appends: 7 and -3 both give 5.
void tst_ChartMenus::placement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::newRow("before the third") << 2 << 2;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("past the end") << 7 << 5;
    QTest::newRow("at the end") << 5 << 5;
    QTest::newRow("append") << -1 << 5;
    QTest::newRow("other negative") << -3 << 5;
}

void tst_ChartMenus::placement()
{
    QFETCH(int, index);
    QFETCH(int, position);
    // A new menu for each kind, so that every path starts from the same five entries.
    for (int kind = 0; kind < 3; ++kind) {
        CRMenu menu;
        // Ids 100 to 104 stay clear of the 42 and 43 used below, and appending keeps the entries
        // in id order.
        for (int id = 0; id < 5; ++id)
            menu.insertItem(new QAction(QString::number(id), &menu), 100 + id, -1);
        QAction* placed = nullptr;
        if (kind == 0) {
            placed = new QAction(QStringLiteral("new"), &menu);
            QCOMPARE(menu.insertItem(placed, 42, index), 42);
        } else if (kind == 1) {
            // A separator gets no id, so the only way to find it is by the expected position. The
            // isSeparator check is then what proves the placement.
            QCOMPARE(menu.insertSeparator(index), -1);
            placed = menu.actions()[position];
            QVERIFY(placed->isSeparator());
        } else {
            const QString text = QStringLiteral("any");
            // insertAny makes the action itself and returns only the id, so the action has to be
            // looked up.
            QCOMPARE(menu.insertAny(nullptr, &text, nullptr, nullptr, nullptr, nullptr, 43, index), 43);
            placed = menu.findActionForId(43);
            QCOMPARE(placed->text(), text);
        }
        QCOMPARE(menu.actions().size(), 6);
        QCOMPARE(menu.actions().indexOf(placed), position);
    }
}

void tst_ChartMenus::idsAndLookups()
{
    CRMenu menu;
    QCOMPARE(menu.findActionForId(0), nullptr);
    QCOMPARE(menu.findIdForAction(nullptr), -1);
    auto* plain = new QAction(QStringLiteral("plain"), &menu);
    menu.addAction(plain);
    // An action added without an id must give -1 and not 0, since 0 is a valid id.
    QCOMPARE(menu.findIdForAction(plain), -1);
    auto* sub = new CRMenu(&menu);
    auto* deep = new QAction(QStringLiteral("deep"), sub);
    sub->insertItem(deep, 5, -1);
    menu.addMenu(sub);
    // The lookup goes down into sub-menus: id 5 was given in sub, not in menu.
    QCOMPARE(menu.findActionForId(5), deep);
    auto* top = new QAction(QStringLiteral("top"), &menu);
    menu.insertItem(top, 5, -1);
    // The top level wins over a sub-menu.
    QCOMPARE(menu.findActionForId(5), top);
    QCOMPARE(menu.findIdForAction(top), 5);
    // Drawn ids are free and non-negative.
    QSet<int> ids { 5 };
    for (int i = 0; i < 50; ++i) {
        auto* action = new QAction(&menu);
        const int id = menu.insertItem(action, -1, -1);
        QVERIFY(id >= 0);
        QVERIFY(!ids.contains(id));
        ids.insert(id);
        QCOMPARE(menu.findActionForId(id), action);
    }
    const QString text = QStringLiteral("slot");
    const QKeySequence shortcut(QStringLiteral("Ctrl+K"));
    // The id is drawn here too, and the slot and the shortcut must both reach the new action.
    const int id = menu.insertAny(nullptr, &text, this, SLOT(triggered()), &shortcut, nullptr, -1, -1);
    QVERIFY(id >= 0 && !ids.contains(id));
    QAction* any = menu.findActionForId(id);
    QCOMPARE(any->shortcut(), shortcut);
    any->trigger();
    QCOMPARE(m_triggered, 1);
}

void tst_ChartMenus::insertAnyReusesTheSubMenu()
{
    CRMenu menu;
    QMenu sub(QStringLiteral("sub"));
    // With a sub-menu given, its own menuAction is inserted instead of a new action. It takes the
    // id as its data and keeps its text.
    const int id = menu.insertAny(nullptr, nullptr, nullptr, nullptr, nullptr, &sub, 9, -1);
    QCOMPARE(id, 9);
    QCOMPARE(menu.actions(), QList<QAction*>({ sub.menuAction() }));
    QCOMPARE(sub.menuAction()->data().toInt(), 9);
    QCOMPARE(sub.menuAction()->text(), QStringLiteral("sub"));
    menu.removeAction(sub.menuAction());
}

void tst_ChartMenus::setActionChecked()
{
    // The result says whether an action with the id was found, not whether its state changed.
    QVERIFY(!SetActionChecked({}, 1, true));
    QAction first;
    first.setData(1);
    QAction second;
    second.setData(2);
    // Qt ignores setChecked on an action that is not checkable, so the helper has to make the
    // match checkable first. The other action stays as it was.
    QVERIFY(SetActionChecked({ &first, &second }, 2, true));
    QVERIFY(second.isCheckable() && second.isChecked());
    QVERIFY(!first.isCheckable());
    QVERIFY(SetActionChecked({ &first, &second }, 2, false));
    QVERIFY(!second.isChecked());
    QVERIFY(!SetActionChecked({ &first, &second }, 3, true));
}

void tst_ChartMenus::hideWidgetAndItsChildren()
{
    QWidget alone;
    alone.show();
    QtUtility::HideWidgetAndItsChildren(&alone);
    QVERIFY(alone.isHidden());

    QWidget top;
    auto* child = new QWidget(&top);
    auto* grandChild = new QLabel(child);
    top.show();
    QtUtility::HideWidgetAndItsChildren(&top);
    // isHidden stays false for a child that is out of sight only because its parent is hidden, so
    // this shows that each widget was hidden itself.
    QVERIFY(top.isHidden() && child->isHidden() && grandChild->isHidden());
    // Each hid itself: showing the top brings none of them back.
    top.show();
    QVERIFY(!child->isVisible() && !grandChild->isVisible());
    QtUtility::HideWidgetAndItsChildren(nullptr);
}

void tst_ChartMenus::palettes()
{
    QGroupBox box;
    SetGroupBoxWithoutFrame(&box, QColor(Qt::red));
    QVERIFY(box.isFlat());
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(box.palette().color(group, QPalette::Dark), QColor(Qt::red));

    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Text, Qt::blue);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    // Copies one role from the named group to the other two, so the gray set for Disabled gives
    // way to the blue of Active.
    SetColorGroupToOthers(palette, QPalette::Text, QPalette::Active);
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Text), QColor(Qt::blue));

    QWidget widget;
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Disabled, QPalette::WindowText, Qt::green);
    colours.setColor(QPalette::Disabled, QPalette::LinkVisited, Qt::yellow);
    colours.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    widget.setPalette(colours);
    // Here a whole group is copied over the others. Two roles far apart are checked, and the black
    // set for Active must be overwritten.
    MakeAllColorsLikeColorGroup(&widget, QPalette::Disabled);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        QCOMPARE(widget.palette().color(group, QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(widget.palette().color(group, QPalette::LinkVisited), QColor(Qt::yellow));
    }
}

QTEST_MAIN(tst_ChartMenus)
#include "tst_chartmenus.moc"
