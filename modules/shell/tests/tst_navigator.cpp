// The add-component navigator offscreen over a desk page of the shell's real main window on the
// kit's fake core: where its arrows sit, the inner group over the frame under the cursor, and
// the clicks that place the new frame and end the mode.

#include "api/modulemessages.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/desks/emptymariganewidget.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/navigator/mariganeinnerbuttongroup.h"
#include "modules/shell/navigator/mariganenavigator.h"
#include "modules/shell/navigator/mariganenavigatorbutton.h"
#include "testsupport/fakecore.h"

#include <QLabel>
#include <QtTest>

ZQ_DECLARE_MODULE(ShellModule)

class tst_Navigator : public QObject
{
    Q_OBJECT
private:
    ZqTest::FakeCore m_core;
    void* m_component = nullptr;

    ShellModule& Shell() { return *ShellModule::Instance(); }

private slots:
    void initTestCase()
    {
        m_component = m_core.addPeer("Windowcomponent", "QUORVEL", "NavigatorFixture");
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
    }
    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void buttons()
    {
        Shell().GetMainWindow()->resize(1100, 760);
        Shell().GetMainWindow()->show();
        Marigane::MariganeNavigator navigator(nullptr, Shell().GetMainWindow());
        QVERIFY(!navigator.isWindow());
        navigator.SetVisibleNavigator(true);
        QVERIFY(navigator.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(navigator.windowFlags() & Qt::X11BypassWindowManagerHint, Qt::WindowFlags());
        navigator.setFixedSize(800, 600);
        QList<QPoint> outer;
        for (Marigane::MariganeNavigatorButton* button : navigator.OuterButtons()) {
            QCOMPARE(button->size(), QSize(35, 35));
            outer << button->pos();
        }
        QCOMPARE(outer, QList<QPoint>({ { 0, 283 }, { 383, 0 }, { 765, 283 }, { 383, 565 } }));
        Marigane::MariganeInnerButtonGroup* group = navigator.InnerGroup();
        QCOMPARE(group->size(), QSize(107, 107));
        QList<QPoint> inner;
        QList<QPair<Qt::Orientation, int>> places;
        for (auto* button : group->findChildren<Marigane::MariganeNavigatorButton*>()) {
            inner << button->pos();
            places << button->Place();
        }
        QCOMPARE(inner, QList<QPoint>({ { 0, 36 }, { 36, 0 }, { 72, 36 }, { 36, 72 }, { 36, 36 } }));
        QCOMPARE(places.last(), qMakePair(Qt::Orientation(0), 1));
    }

    // Over a frame the group sits on its centre; the central button only over an empty cell; a
    // point within 8 pixels of the target keeps it; the clicks place a frame and end the mode.
    void overTheDesk()
    {
        Gui::MainWindow* window = Shell().GetMainWindow();
        window->resize(1100, 760);
        window->show();
        auto* tabs = new Gui::TabWidget(window);
        tabs->setGeometry(0, 0, 900, 700);
        Marigane::MariganeNavigator navigator(tabs, window);
        auto* root = new Marigane::RootMariganeSplitter;
        auto* frame
            = new Marigane::MariganeWidget(new QLabel(QStringLiteral("component")), root, "label", false);
        auto* empty = new Marigane::EmptyMariganeWidget(root);
        root->addWidget(frame);
        root->addWidget(empty);
        tabs->addTab(root, QStringLiteral("desk"));
        QCOMPARE(navigator.Root(), root);
        tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(frame->width() > 100 && empty->width() > 100);

        window->RunAddingComponentMode(m_component);
        navigator.SetVisibleNavigator(true);
        QVERIFY(navigator.isVisible() && navigator.hasMouseTracking());
        QCOMPARE(navigator.size(), tabs->GetTabWidgetSize());
        const QPoint frameCentre = frame->mapToGlobal(frame->rect().center());
        navigator.RecalculatePositionInnerButtonGroup(frameCentre);
        QCOMPARE(navigator.Target(), frame);
        Marigane::MariganeInnerButtonGroup* group = navigator.InnerGroup();
        QVERIFY(group->isVisible());
        QVERIFY(!group->CentralButton()->isVisible());
        QCOMPARE(group->mapToGlobal(QPoint(53, 53)),
            frame->mapToGlobal(QPoint(frame->width() / 2 - 53 + 53, frame->height() / 2 - 53 + 53)));
        navigator.RecalculatePositionInnerButtonGroup(frame->mapToGlobal(QPoint(frame->width() + 5, 40)));
        QCOMPARE(navigator.Target(), frame);
        navigator.RecalculatePositionInnerButtonGroup(empty->mapToGlobal(empty->rect().center()));
        QCOMPARE(navigator.Target(), empty);
        QVERIFY(group->CentralButton()->isVisible());
        navigator.RecalculatePositionInnerButtonGroup(QPoint(-5000, -5000));
        QVERIFY(!navigator.Target());
        QVERIFY(!group->isVisible());

        // Without a target the inner group does nothing; an outer arrow adds along the desk's edge.
        navigator.OnInnerButtonClicked(Qt::Horizontal, 1);
        QVERIFY(window->IsAddingComponentMode());
        QTest::mouseClick(navigator.OuterButtons().at(2), Qt::LeftButton);
        QVERIFY(!window->IsAddingComponentMode());
        QCOMPARE(root->findChildren<Marigane::MariganeWidget*>().size(), 3);

        // The central button fills the empty cell.
        window->RunAddingComponentMode(m_component);
        navigator.RecalculatePositionInnerButtonGroup(empty->mapToGlobal(empty->rect().center()));
        QPointer<Marigane::MariganeWidget> cell(empty);
        QTest::mouseClick(group->CentralButton(), Qt::LeftButton);
        QVERIFY(!window->IsAddingComponentMode());
        QTRY_VERIFY(!cell);
        navigator.SetVisibleNavigator(false);
        delete tabs;
    }
};

QTEST_MAIN(tst_Navigator)
#include "tst_navigator.moc"
