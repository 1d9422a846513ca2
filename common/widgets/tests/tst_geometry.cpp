/*
 * Tests the Common widget helpers with real widgets, scenes and views. Screen positions are
 * compared with what Qt's mapToGlobal gives for a point worked out by hand, so the results do not
 * depend on where the window system puts the window. Tests that show a top-level window wait for
 * it to be exposed before they compare. QTEST_MAIN runs the private slots as tests, and
 * centreRectangle takes its rows from the slot of the same name with _data.
 */
#include "common/widgets/actions/actions.h"
#include "common/widgets/geometry/geometry.h"
#include "common/widgets/position/maptoglobal.h"
#include "common/widgets/position/positionmapper.h"
#include "framework/module/moduleexports.h"
#include "testsupport/testmetadata.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

namespace {
// A module stub whose handlers do nothing and return 0.
class GeometryTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("GeometryTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

} // namespace

ZQ_DECLARE_MODULE(GeometryTestModule)

// Centring, tiling, command-id actions and the screen position of embedded widgets.
class tst_Geometry : public QObject
{
    Q_OBJECT

private slots:
    void centreRectangle_data();
    void centreRectangle();
    void moveWidgets();
    void tileBackground();
    void actionIds();
    void plainWidgetMapsAsQtDoes();
    void widgetInAProxy();
    void twoLevelsOfNesting();
    void sceneWithoutViewsKeepsThePoint();
    void viewWhoseParentIsEmbedded();
    void fractionalPositionsRound();
    void quickItemInAQuickWidget();
};

void tst_Geometry::centreRectangle_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QRect>("expected");
    // A centred axis is half the outer size less half the inner: 100 / 2 - 20 / 2 = 40 and 50 / 2
    // - 10 / 2 = 20. An axis not chosen keeps 0.
    QTest::newRow("both") << true << true << QRect(40, 20, 20, 10);
    QTest::newRow("horizontal") << true << false << QRect(40, 0, 20, 10);
    QTest::newRow("vertical") << false << true << QRect(0, 20, 20, 10);
    QTest::newRow("none") << false << false << QRect(0, 0, 20, 10);
}

void tst_Geometry::centreRectangle()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QRect, expected);
    // Built anew for each row, because setCenterCoord changes it in place.
    QRect inner(0, 0, 20, 10);
    QCOMPARE(Common::setCenterCoord(QRect(0, 0, 100, 50), inner, horizontal, vertical), expected);
}

void tst_Geometry::moveWidgets()
{
    QWidget widget;
    widget.resize(20, 10);
    QVERIFY(Common::MoveWidgetToRectangleCenter(&widget, QRect(10, 10, 100, 50), QPoint(0, 0)));
    // The area's own corner counts: 10 + 50 - 10 = 50 and 10 + 25 - 5 = 30.
    QCOMPARE(widget.pos(), QPoint(50, 30));
    QVERIFY(!Common::MoveWidgetToRectangleCenter(nullptr, QRect(), QPoint()));
    QWidget other;
    other.setGeometry(100, 200, 60, 40);
    QVERIFY(Common::MoveWidgetToAnotherCenter(&widget, &other, QPoint(1, 2)));
    // The offset is added to the centre, which gives (121, 217).
    QCOMPARE(widget.pos(), QPoint(100 + 1 + 30 - 10, 200 + 2 + 20 - 5));
    QVERIFY(!Common::MoveWidgetToAnotherCenter(&widget, nullptr, QPoint()));
}

void tst_Geometry::tileBackground()
{
    // A picture whose top-left pixel marks each copy.
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    QImage target(140, 60, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&target);
        Common::TileBackData(painter, QRect(0, 0, 100, 30), QPixmap::fromImage(picture));
        // The null pixmap must return at once and draw nothing, although this area covers the
        // whole target.
        Common::TileBackData(painter, QRect(0, 0, 140, 60), QPixmap());
    }
    // Copies start at x 0, 30, 60, 90 and y 0, 20, the multiples of the picture's size that lie
    // inside 100 by 30.
    for (int x : { 0, 30, 60, 90 }) {
        QCOMPARE(target.pixel(x, 0), qRgb(255, 0, 0));
        QCOMPARE(target.pixel(x, 20), qRgb(255, 0, 0));
    }
    // The last column of copies ends at 90 + 30 = 120 and the last row at 20 + 20 = 40, so these
    // are the first pixels left transparent.
    QCOMPARE(qAlpha(target.pixel(120, 0)), 0);
    QCOMPARE(qAlpha(target.pixel(0, 40)), 0);
}

void tst_Geometry::actionIds()
{
    QMenu menu;
    QAction* text = menu.addAction("text");
    // Text that is no number, so the action has no id.
    text->setData(QStringLiteral("abc"));
    QAction* level = menu.addAction("level");
    level->setData(5);
    QMenu* sub = menu.addMenu("more");
    QAction* deep = sub->addAction("deep");
    deep->setData(9);

    int id = -1;
    QVERIFY(!Common::GetActionId(text, id));
    QVERIFY(!Common::GetActionId(nullptr, id));
    QVERIFY(Common::GetActionId(level, id));
    QCOMPARE(id, 5);
    // Id 9 lies only in the sub-menu, so this needs the recursive search.
    QCOMPARE(Common::FindAction(menu.actions(), 9), deep);
    QCOMPARE(Common::FindAction(menu.actions(), 4), nullptr);
    QVERIFY(Common::SetActionCheckable(menu.actions(), 9, true));
    QVERIFY(deep->isCheckable());
    QVERIFY(!Common::SetActionCheckable(menu.actions(), 4, true));

    QActionGroup group(nullptr);
    auto* a = new QAction("a", &menu);
    a->setData(1);
    group.addAction(a);
    menu.addAction(a);
    QVERIFY(Common::IsExistAction(&group, 1));
    QVERIFY(!Common::IsExistAction(&group, 2));
    // An unknown id must leave the group as it is.
    Common::RemoveAction(&group, 2);
    QCOMPARE(group.actions().size(), 1);
    Common::RemoveAction(&group, 1);
    QVERIFY(group.actions().isEmpty());
    // The action is already deleted here; contains() compares only the pointer value.
    QVERIFY(!menu.actions().contains(a));
}

void tst_Geometry::plainWidgetMapsAsQtDoes()
{
    QWidget top;
    top.setGeometry(100, 120, 200, 100);
    auto* child = new QWidget(&top);
    child->setGeometry(10, 20, 50, 50);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    auto mapper = Common::PositionMapper::Create(child);
    QVERIFY(!Common::PositionMapper::ContainedAtQml(child));
    // No proxy is found among the parents, so the plain mapper must agree with Qt.
    QCOMPARE(mapper->MapToGlobal(QPoint(3, 4)), child->mapToGlobal(QPoint(3, 4)));
}

void tst_Geometry::widgetInAProxy()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.setGeometry(50, 60, 300, 200);
    auto* embedded = new QWidget;
    embedded->resize(40, 40);
    auto* inside = new QWidget(embedded);
    inside->move(5, 5);
    // The scene takes ownership of the parentless widget through the proxy.
    QGraphicsProxyWidget* proxy = scene.addWidget(embedded);
    proxy->setPos(30, 40);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The child has no proxy of its own; it is found one parent up.
    QCOMPARE(Common::PositionMapper::GetGraphicsProxyWidget(inside), proxy);
    QVERIFY(Common::PositionMapper::ContainedAtQml(inside));
    auto mapper = Common::PositionMapper::Create(embedded);
    // The proxy's position is added: (1 + 30, 2 + 40).
    QCOMPARE(mapper->MapToGlobal(QPoint(1, 2)), view.mapToGlobal(QPoint(31, 42)));
    QCOMPARE(
        Common::PositionMapper::Create(proxy)->MapToGlobal(QPoint(1, 2)), view.mapToGlobal(QPoint(31, 42)));
    // The cast picks one of the three Create overloads; a bare nullptr would be ambiguous.
    QCOMPARE(Common::PositionMapper::Create(static_cast<QGraphicsProxyWidget*>(nullptr))
                 ->MapToGlobal(QPoint(1, 2)),
        QPoint(1, 2));
}

void tst_Geometry::twoLevelsOfNesting()
{
    QGraphicsScene outerScene;
    QGraphicsView outerView(&outerScene);
    outerView.setGeometry(10, 10, 400, 300);
    QGraphicsScene innerScene;
    auto* innerView = new QGraphicsView(&innerScene);
    innerView->resize(200, 150);
    QGraphicsProxyWidget* outerProxy = outerScene.addWidget(innerView);
    outerProxy->setPos(100, 50);
    auto* leaf = new QWidget;
    leaf->resize(20, 20);
    QGraphicsProxyWidget* innerProxy = innerScene.addWidget(leaf);
    innerProxy->setPos(7, 9);
    outerView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outerView));
    // One climb, from the inner view through its proxy: (2 + 100, 3 + 50).
    QCOMPARE(Common::MapToGlobal(innerView, QPoint(2, 3)), outerView.mapToGlobal(QPoint(102, 53)));
    // Two levels: (1 + 7, 1 + 9) in the inner scene, then (100, 50) added in the outer one.
    QCOMPARE(Common::PositionMapper::Create(leaf)->MapToGlobal(QPoint(1, 1)),
        outerView.mapToGlobal(QPoint(108, 60)));
}

void tst_Geometry::sceneWithoutViewsKeepsThePoint()
{
    QGraphicsScene scene;
    // Without a view there is no screen position to reach, so the point comes back unchanged.
    QCOMPARE(Common::MapToGlobal(&scene, QPoint(4, 5)), QPoint(4, 5));
    QCOMPARE(Common::MapToGlobal(static_cast<const QGraphicsItem*>(nullptr), QPoint(4, 5)), QPoint(4, 5));
    auto* item = scene.addRect(0, 0, 5, 5);
    QCOMPARE(Common::MapToGlobal(item, QPoint(4, 5)), QPoint(4, 5));
}

void tst_Geometry::viewWhoseParentIsEmbedded()
{
    QGraphicsScene outerScene;
    QGraphicsView outerView(&outerScene);
    outerView.setGeometry(20, 30, 400, 300);
    auto* holder = new QWidget;
    holder->resize(200, 200);
    QGraphicsScene innerScene;
    auto* innerView = new QGraphicsView(&innerScene, holder);
    innerView->move(10, 10);
    outerScene.addWidget(holder)->setPos(50, 60);
    outerView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outerView));
    // The holder's proxy is used; the view's offset inside its holder is not added.
    QCOMPARE(Common::MapToGlobal(innerView, QPoint(1, 1)), outerView.mapToGlobal(QPoint(51, 61)));
}

void tst_Geometry::fractionalPositionsRound()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.setGeometry(0, 0, 200, 200);
    auto* embedded = new QWidget;
    QGraphicsProxyWidget* proxy = scene.addWidget(embedded);
    proxy->setPos(2.5, 3.4);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // 2.5 rounds up to 3 and 3.4 down to 3.
    QCOMPARE(
        Common::PositionMapper::Create(embedded)->MapToGlobal(QPoint(0, 0)), view.mapToGlobal(QPoint(3, 3)));
}

void tst_Geometry::quickItemInAQuickWidget()
{
    QWidget top;
    top.setGeometry(200, 150, 300, 300);
    auto* quick = new QQuickWidget(&top);
    quick->setGeometry(40, 30, 200, 200);
    quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The data URL carries the whole QML form, so the test needs no file beside it.
    quick->setSource(
        QUrl(QStringLiteral("data:text/plain,import QtQuick; Item { Item { objectName: \"inner\"; "
                            "x: 12; y: 7; width: 10; height: 10 } }")));
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QVERIFY(quick->rootObject());
    auto* inner = quick->rootObject()->findChild<QQuickItem*>(QStringLiteral("inner"));
    QVERIFY(inner);
    // The item's place in the form gives (1 + 12, 2 + 7); the mapper then goes through the window
    // that hosts the quick widget and must land on the same pixel.
    QCOMPARE(
        Common::PositionMapper::Create(inner)->MapToGlobal(QPoint(1, 2)), quick->mapToGlobal(QPoint(13, 9)));
}

QTEST_MAIN(tst_Geometry)
#include "tst_geometry.moc"
