/*
 * Tests the QML wrappers around the combo boxes and the context menu, in a form whose combo boxes
 * take their model from the context property "items". init() fills a model, hands it to a new view
 * and loads the form; the tests then click in the window, trigger menu actions or write
 * properties. They check the item's title, index and size against the menu behind it, and count
 * signals to catch duplicates. The types must be registered before the first form is loaded. The
 * view is normally deleted before the model, and one test reverses that order on purpose.
 */
#include "gui/combo/basecombobox.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/combo/qmlcontextmenu.h"
#include "gui/combo/qmliconcombobox.h"
#include "gui/models/comboboxmodel.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/quick/qmltypes.h"
#include "guitestmodule.h"

#include <QAction>
#include <QMenu>
#include <QQmlContext>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using Gui::QmlBaseComboBox;

namespace {

// The combo box "early" is given its index as a plain value, which is set before the binding to
// items is evaluated, so the index arrives without a model. The picks array records the id carried
// by each change signal of "combo".
const char* const kForm = R"(
import QtQuick
import ZqComponent 1.0
Item {
    width: 320; height: 200
    property var picks: []
    QmlComboBox {
        objectName: "combo"; x: 20; y: 30; width: 150
        model: items
        onIndexSelectedChanged: picks.push(id)
    }
    QmlIconComboBox { objectName: "icons"; x: 20; y: 80; model: items }
    QmlComboBox { objectName: "early"; x: 200; y: 30; indexSelected: 1; model: items }
    QmlContextMenu { objectName: "menu" }
}
)";

} // namespace

class tst_ComboQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickOpensMenuUnderTheItem();
    void pickIsReportedOnceAfterSecondModel();
    void anyItemModelWithTheRolesFillsTheMenu();
    void writingIndexAlwaysReports();
    void fixedTitleKeepsFace();
    void sizeFollowsTheItem();
    void indexWrittenBeforeModelShowsOnFace();
    void modelDestroyedBeforeTheFormIsLetGo();
    void contextMenuSkipsNullTextAndReportsRows();
    void contextMenuRebuildDoesNotDuplicate();
    void contextMenuPopsAtRoundedScenePoint();

private:
    // Searches by the base class, which fits both combo box types, so the object name decides
    // which one is found.
    QmlBaseComboBox* Combo() const { return m_view->rootObject()->findChild<QmlBaseComboBox*>("combo"); }
    Gui::QmlContextMenu* Menu() const
    {
        return m_view->rootObject()->findChild<Gui::QmlContextMenu*>("menu");
    }

    QTemporaryDir m_dir;
    // Owned by the test: a context property does not take ownership. It is null once a test has
    // deleted the model itself.
    Model::ZQComboBoxModel* m_items = nullptr;
    QQuickView* m_view = nullptr;
};

void tst_ComboQml::initTestCase()
{
    Gui::QmlTypes::Register<Gui::QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    Gui::QmlTypes::Register<Gui::QmlIconComboBox>("ZqComponent", 1, 0, "QmlIconComboBox");
    Gui::QmlTypes::Register<Gui::QmlContextMenu>("ZqComponent", 1, 0, "QmlContextMenu");
}

// The ids equal the row numbers here, so id 2 is the entry "two".
void tst_ComboQml::init()
{
    m_items = new Model::ZQComboBoxModel;
    m_items->AddItem(0, QStringLiteral("zero"), QString());
    m_items->AddItem(1, QStringLiteral("one"), QString());
    m_items->AddItem(2, QStringLiteral("two"), QString());
    m_view = new QQuickView;
    // Set before setSource(), so that the form's bindings find the model on their first
    // evaluation.
    m_view->rootContext()->setContextProperty(QStringLiteral("items"), m_items);
    QFile form(m_dir.filePath(QStringLiteral("form.qml")));
    QVERIFY(form.open(QIODevice::WriteOnly));
    form.write(kForm);
    form.close();
    m_view->setSource(QUrl::fromLocalFile(form.fileName()));
    QVERIFY2(m_view->status() == QQuickView::Ready,
        qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->setPosition(60, 40);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_ComboQml::cleanup()
{
    // The view goes first, so the form never sees its model disappear during a normal cleanup.
    // Deleting a null model afterwards does nothing.
    delete m_view;
    delete m_items;
}

// The item lies at (20, 30) and is 22 high, so its menu has to open at (20, 52) in the view,
// mapped to the screen. The click at (30, 40) falls 10 pixels inside it both ways.
void tst_ComboQml::clickOpensMenuUnderTheItem()
{
    QmlBaseComboBox* combo = Combo();
    QSignalSpy opened(combo, &QmlBaseComboBox::menuActivated);
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(opened.count(), 1);
    QMenu* menu = combo->Box()->Menu();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), m_view->mapToGlobal(QPoint(20, 30 + 22)));
    QCOMPARE(menu->actions().size(), 3);
    menu->hide();

    // The two top pixel rows of the face are no hit.
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(opened.count(), 1);
}

void tst_ComboQml::pickIsReportedOnceAfterSecondModel()
{
    QmlBaseComboBox* combo = Combo();
    // The form has already bound this same model. If setting it again connected the menu a second
    // time, the single pick below would be counted twice.
    combo->setModel(QVariant::fromValue(static_cast<QObject*>(m_items)));
    QSignalSpy changed(combo, &QmlBaseComboBox::isIndexSelectedChanged);
    combo->Box()->FindActionForId(2)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 2);
    QCOMPARE(combo->property("indexSelected").toInt(), 2);
    QCOMPARE(m_view->rootObject()->property("picks").toList(), QVariantList({ 2 }));
    QCOMPARE(combo->title(), QStringLiteral("two"));

    // Something that is not a combo box model keeps the model in use.
    QObject other;
    combo->setModel(QVariant::fromValue(&other));
    QCOMPARE(combo->model().value<QObject*>(), m_items);
}

// The model is recognised by its IdRole and TextRole data and not by its class, so a plain
// QStandardItemModel has to fill the menu and work for picks too.
void tst_ComboQml::anyItemModelWithTheRolesFillsTheMenu()
{
    // As a form of another plug-in hands it: an item model that is not this library's class.
    QStandardItemModel names;
    for (const char* name : { "EUR/USD", "GBP/USD" }) {
        auto* item = new QStandardItem;
        // rowCount() is read before the row is appended, so the ids come out as 0 and 1. The model
        // takes ownership of the items.
        item->setData(names.rowCount(), Gui::BaseComboBox::IdRole);
        item->setData(QString::fromLatin1(name), Gui::BaseComboBox::TextRole);
        names.appendRow(item);
    }
    QmlBaseComboBox* combo = Combo();
    combo->setModel(QVariant::fromValue(static_cast<QObject*>(&names)));
    QCOMPARE(combo->model().value<QObject*>(), &names);
    QStringList texts;
    for (QAction* action : combo->Box()->Menu()->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({ "EUR/USD", "GBP/USD" }));
    QSignalSpy changed(combo, &QmlBaseComboBox::isIndexSelectedChanged);
    combo->Box()->FindActionForId(1)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(combo->title(), QStringLiteral("GBP/USD"));
    // The local model ends with this function while the combo box lives on until cleanup(), so the
    // shared model is put back first.
    combo->setModel(QVariant::fromValue(static_cast<QObject*>(m_items)));
}

// Unlike an ordinary property, indexSelected signals on every write, even when the value stays 1.
// An id without an entry, such as 9, is stored as well; the title then keeps its last text and no
// action stays checked.
void tst_ComboQml::writingIndexAlwaysReports()
{
    QmlBaseComboBox* combo = Combo();
    QSignalSpy changed(combo, &QmlBaseComboBox::isIndexSelectedChanged);
    QVERIFY(combo->setProperty("indexSelected", 1));
    QVERIFY(combo->setProperty("indexSelected", 1));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(combo->title(), QStringLiteral("one"));
    combo->setIndexSelected(9);
    QCOMPARE(combo->indexSelected(), 9);
    QCOMPARE(combo->title(), QStringLiteral("one"));
    for (QAction* action : combo->Box()->Menu()->actions())
        QVERIFY(!action->isChecked());
}

// Once the title has been written, it stays. A pick still changes the index and is still reported,
// but its text no longer replaces "Add".
void tst_ComboQml::fixedTitleKeepsFace()
{
    QmlBaseComboBox* combo = Combo();
    QVERIFY(combo->setProperty("title", QStringLiteral("Add")));
    QSignalSpy changed(combo, &QmlBaseComboBox::isIndexSelectedChanged);
    combo->Box()->FindActionForId(1)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(combo->indexSelected(), 1);
    QCOMPARE(combo->title(), QStringLiteral("Add"));
}

// The size set on the QML item is passed on to the widget and its menu. Without a height in the
// form, both kinds of combo box come out 22 high; qRound() is there because item sizes are real
// numbers.
void tst_ComboQml::sizeFollowsTheItem()
{
    QmlBaseComboBox* combo = Combo();
    QCOMPARE(combo->Box()->width(), 150);
    QCOMPARE(combo->Box()->Menu()->minimumWidth(), 150);
    QCOMPARE(qRound(combo->height()), 22);
    combo->setWidth(200);
    combo->setHeight(26);
    QCOMPARE(combo->Box()->width(), 200);
    QCOMPARE(combo->Box()->height(), 26);
    QCOMPARE(qRound(combo->width()), 200);
    auto* icons = m_view->rootObject()->findChild<QmlBaseComboBox*>("icons");
    QCOMPARE(qRound(icons->height()), 22);
}

// The index has to be kept until the model arrives and then be looked up in it, so the title reads
// "one" without a further write.
void tst_ComboQml::indexWrittenBeforeModelShowsOnFace()
{
    auto* early = m_view->rootObject()->findChild<QmlBaseComboBox*>("early");
    QCOMPARE(early->indexSelected(), 1);
    QCOMPARE(early->title(), QStringLiteral("one"));
}

void tst_ComboQml::modelDestroyedBeforeTheFormIsLetGo()
{
    QmlBaseComboBox* combo = Combo();
    // The form's binding hands the dying model back; nothing may read it any more.
    delete m_items;
    // Set to null so that cleanup() does not delete the model a second time.
    m_items = nullptr;
    QVERIFY(!combo->model().value<QObject*>());
    QVERIFY(combo->Box()->Menu()->actions().isEmpty());
    // A click without a model still opens the menu, now empty, and must not fail.
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(30, 40));
    QVERIFY(combo->Box()->Menu()->isVisible());
    combo->Box()->Menu()->hide();
}

// A row with null text gets no action, so positions in the menu and rows in the model drift apart.
// Of four rows three actions remain, and the second one must report model row 2, not its own
// position 1.
void tst_ComboQml::contextMenuSkipsNullTextAndReportsRows()
{
    Model::ComboBoxModel rows;
    rows.AppendItem(QStringLiteral("first"), QString(), true, {});
    rows.AppendItem(QString(), QString(), true, {});
    rows.AppendItem(QStringLiteral("third"), QString(), true, {});
    rows.AppendItem(QStringLiteral("off"), QString(), false, {});
    Gui::QmlContextMenu* menu = Menu();
    menu->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&rows)));
    const QList<QAction*> actions = menu->Menu()->actions();
    QCOMPARE(actions.size(), 3);
    QVERIFY(!actions.at(2)->isEnabled());
    QSignalSpy selected(menu, &Gui::QmlContextMenu::itemSelected);
    actions.at(1)->trigger();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 2);

    QObject other;
    // The context menu drops its model and empties itself when given something that is no model,
    // whereas the combo box keeps the one it has.
    menu->setModel(QVariant::fromValue(&other));
    QVERIFY(menu->Menu()->actions().isEmpty());
    QVERIFY(!menu->model().value<QObject*>());
}

// Setting the same model twice must rebuild the menu and not add to it: two actions, not four.
void tst_ComboQml::contextMenuRebuildDoesNotDuplicate()
{
    Model::ComboBoxModel rows;
    rows.AppendItem(QStringLiteral("a"), QString(), true, {});
    rows.AppendItem(QStringLiteral("b"), QString(), true, {});
    Gui::QmlContextMenu* menu = Menu();
    const QVariant value = QVariant::fromValue(static_cast<QObject*>(&rows));
    menu->setModel(value);
    menu->setModel(value);
    QCOMPARE(menu->Menu()->actions().size(), 2);
}

// The point is rounded, so 10.4 and 20.6 become 10 and 21. invokeMethod() calls showPopup by name,
// as QML does, so the method must stay invokable with two real arguments.
void tst_ComboQml::contextMenuPopsAtRoundedScenePoint()
{
    Model::ComboBoxModel rows;
    rows.AppendItem(QStringLiteral("a"), QString(), true, {});
    Gui::QmlContextMenu* menu = Menu();
    menu->setModel(QVariant::fromValue(static_cast<QObject*>(&rows)));
    QVERIFY(QMetaObject::invokeMethod(menu, "showPopup", Q_ARG(qreal, 10.4), Q_ARG(qreal, 20.6)));
    QVERIFY(menu->Menu()->isVisible());
    QCOMPARE(menu->Menu()->pos(), m_view->mapToGlobal(QPoint(10, 21)));
    QVERIFY(!menu->Menu()->activeAction());
    menu->Menu()->hide();
}

QTEST_MAIN(tst_ComboQml)
#include "tst_comboqml.moc"
