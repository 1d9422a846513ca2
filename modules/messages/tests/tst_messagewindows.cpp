// The store's tip windows on the kit's fake core: the pointed-object adapters, where a tip sits
// for each pointer side, the frame drawers (pixel probes of renders), and the tip requests
// 7510, 7511, 7512 and 7521 with the "Tips window event" a closed tip raises.

#include "modules/messages/tests/mailboxfixture.h"

#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "framework/tips/msgstoretipwindow.h"
#include "gui/combo/qmlcontextmenu.h"
#include "gui/quick/qmltypes.h"
#include "modules/messages/windows/bottomlefttooltipdrawer.h"
#include "modules/messages/windows/bottomrighttooltipdrawer.h"
#include "modules/messages/windows/ctipswindowmanager.h"
#include "modules/messages/windows/lefttooltipdrawer.h"
#include "modules/messages/windows/messagewidgetdrawer.h"
#include "modules/messages/windows/qmlitemwrapper.h"
#include "modules/messages/windows/qwidgetwrapper.h"
#include "modules/messages/windows/righttooltipdrawer.h"
#include "modules/messages/windows/tooltipdrawersfactory.h"
#include "modules/messages/windows/tooltipwidget.h"
#include "modules/messages/windows/toplefttooltipdrawer.h"
#include "modules/messages/windows/toprighttooltipdrawer.h"
#include "services/web/qmlwebview.h"
#include "testsupport/qmllint.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

#include <vector>

namespace {

// A widget at a known place inside a top-level window at the screen's origin.
struct Scene
{
    // The window is placed but not shown, so a test that needs visibility shows it itself. The
    // geometry is in window coordinates, and with the window at (0, 0) these serve as screen
    // coordinates too.
    Scene(const QRect& geometry)
    {
        window.setGeometry(0, 0, 800, 600);
        pointed = new QWidget(&window);
        pointed->setGeometry(geometry);
    }
    QWidget window;
    // A child of the window, which deletes it at the end. A test may delete it earlier, since a
    // dying child takes itself off its parent's list, but must not use the pointer afterwards.
    QWidget* pointed;
};

// Paints the border first and the pointer over it, on an image of exactly the tip's size, so pixel
// coordinates in the tests are the drawer's own coordinates.
QImage Render(const MsgGui::AbstractDrawer& drawer, const QSize& size, bool pointer = true)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it makes alpha 0 mean that the drawer painted
    // nothing there, which the probes rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect r(QPoint(0, 0), size);
    drawer.DrawBorder(r, painter);
    if (pointer)
        drawer.DrawPointer(r, painter);
    return image;
}

std::vector<void*> g_noHandles;

// Fills a request for a tip with number 2. The record only borrows the text, so the caller's
// string must outlive the record; a temporary string would leave the pointer dangling.
MsgStoreTipWindow Request(QObject* pointed, const std::u16string& text, WindowPointerType pointer = TopLeft)
{
    MsgStoreTipWindow record;
    record.pointed = pointed;
    record.classType = QWidgetClass;
    record.width = 100;
    record.height = 50;
    record.number = 2;
    record.text = text.c_str();
    // The length counts the terminating null: "Hint" gives 4 + 1 = 5.
    record.textLength = int32_t(text.size()) + 1;
    record.pointer = pointer;
    return record;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one fixture and one main
// window. The login state and the open tips therefore carry over from slot to slot, so moving a
// slot can change its result.
class tst_MessageWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The record is copied while the event is being sent, because the memory behind its
        // pointers need not outlive the call.
        m_fixture.core().copyRecord(CORE_EMIT_EVENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
            const auto* event = reinterpret_cast<const ZQEvent*>(p2);
            // This is a byte copy, so pointers inside the copied event still name the sender's
            // memory. Later checks read the appended count instead of following the data pointer.
            QByteArray record(reinterpret_cast<const char*>(event), sizeof(ZQEvent));
            // The open count travels behind the pointer with a length of 0.
            if (event->code == 3015 && event->data)
                record.append(reinterpret_cast<const char*>(event->data), sizeof(int));
            return record;
        });
        QVERIFY(m_fixture.start());
        void* window = m_fixture.core().addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        // The module asks the main window's peer for its widget. The answer is written through the
        // first parameter, and 0 reports success.
        m_fixture.core().answer(window, MWI_GET_WINDOW_HANDLE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<QWidget**>(p1) = &m_main;
            return 0;
        });
        m_main.setGeometry(0, 0, 900, 700);
        m_main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_main));
        // This message comes after the peer and its answer are in place. The check that follows
        // proves the module then holds m_main, which the store's tips get as their parent.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
        QCOMPARE(m_fixture.module()->GetMainWindow(), &m_main);
    }

    void wrappers()
    {
        // No object gives no adapter at all. That differs from an object of the wrong kind, which
        // below gives an adapter that is not alive.
        QVERIFY(!MsgGui::Wrapper::Create(nullptr, WindowClassType(2)));
        Scene scene(QRect(100, 200, 40, 20));
        std::unique_ptr<MsgGui::Wrapper> widget(MsgGui::Wrapper::Create(scene.pointed, QWidgetClass));
        QVERIFY(qobject_cast<MsgGui::QWidgetWrapper*>(widget.get()));
        QCOMPARE(widget->mapToGlobal(QPoint(1, 2)), scene.pointed->mapToGlobal(QPoint(1, 2)));
        QCOMPARE(widget->frameSize(), QSize(40, 20));
        // The bounding rectangle is that of the whole top-level window in screen coordinates, not
        // that of the pointed widget.
        QCOMPARE(widget->GetBoundingRect(), QRect(scene.window.mapToGlobal(QPoint(0, 0)), QSize(800, 600)));
        // Show and hide of the widget are reported.
        QSignalSpy visible(widget.get(), &MsgGui::Wrapper::VisibleChanged);
        // The pointed widget was created before its window is shown, so showing the window shows
        // it as well and gives the first report.
        scene.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        QVERIFY(widget->IsVisible());
        scene.pointed->hide();
        QVERIFY(!widget->IsVisible());
        // One report for the show and one for the hide are the minimum; further ones are
        // tolerated.
        QVERIFY(visible.count() >= 2);
        // A QObject that is no widget gives an adapter on nothing.
        QObject plain;
        std::unique_ptr<MsgGui::Wrapper> none(MsgGui::Wrapper::Create(&plain, QWidgetClass));
        QVERIFY(!none->IsAlive());
        QCOMPARE(none->frameSize(), QSize(0, 0));
        QCOMPARE(none->mapToGlobal(QPoint(3, 3)), QPoint(0, 0));
        // The widget going away is seen, and nothing reads it again.
        QSignalSpy gone(widget.get(), &MsgGui::Wrapper::PointedDestroyed);
        // The signal must arrive during the delete itself, because the count is read without
        // running the event loop.
        delete scene.pointed;
        QCOMPARE(gone.count(), 1);
        QVERIFY(!widget->IsAlive());
        QCOMPARE(widget->frameSize(), QSize(0, 0));
    }

    void qmlItemWrapper()
    {
        QQuickWidget view;
        view.setGeometry(0, 0, 300, 200);
        view.setResizeMode(QQuickWidget::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("data:text/plain,")));
        QQmlComponent component(view.engine());
        // The fractions are there to test rounding: 30.6 x 15.2 becomes 31 x 15, and the place
        // (10.5, 20.4) becomes (11, 20).
        component.setData("import QtQuick\nItem { Item { objectName: 'child'; x: 10.5; y: 20.4; width: 30.6; "
                          "height: 15.2 } }",
            QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setSize(QSizeF(300, 200));
        // This sets only the visual parent, which puts the item in the view's scene. Ownership
        // stays with the unique_ptr, so the reset further down really destroys the item.
        root->setParentItem(view.quickWindow()->contentItem());
        auto* child = root->findChild<QQuickItem*>(QStringLiteral("child"));
        QVERIFY(child);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Items of a QQuickWidget live in an offscreen window, so the view is passed along to turn
        // scene points into screen points.
        std::unique_ptr<MsgGui::Wrapper> item(MsgGui::Wrapper::Create(child, QDeclarativeItemClass, &view));
        QVERIFY(item->IsAlive());
        QCOMPARE(item->frameSize(), QSize(31, 15));
        QCOMPARE(item->mapToGlobal(QPoint(0, 0)), view.mapToGlobal(QPoint(11, 20)));
        QCOMPARE(item->GetBoundingRect(), QRect(0, 0, 300, 200));
        QSignalSpy visible(item.get(), &MsgGui::Wrapper::VisibleChanged);
        child->setVisible(false);
        QCOMPARE(visible.count(), 1);
        QVERIFY(!item->IsVisible());
        // A widget given as a QML item is not one.
        std::unique_ptr<MsgGui::Wrapper> wrong(MsgGui::Wrapper::Create(&view, QDeclarativeItemClass));
        QVERIFY(!wrong->IsAlive());
        QSignalSpy gone(item.get(), &MsgGui::Wrapper::PointedDestroyed);
        // The child is a QObject child of the root and dies with it, so the adapter hears of its
        // item's end without the child being deleted directly.
        root.reset();
        QCOMPARE(gone.count(), 1);
        QCOMPARE(item->frameSize(), QSize(0, 0));
    }

    // The object's centre is (120, 210). With a top pointer the tip starts at the object's bottom
    // less 5: 220 - 5 = 215. With a bottom pointer it starts at 200 + 5 - 120 = 85. For the side
    // pointers it is centred: 210 - 60 = 150.
    void placement_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QPoint>("position");
        // An object at (100, 200), 40 x 20, and a tip of 288 x 120.
        QTest::newRow("top left") << 0 << QPoint(89, 215);
        // The x is the object's centre less the pointer's offset in the tip: 120 - 266 = -146
        // here, 120 - 31 = 89 for the left variants and 120 - 258 = -138 for bottom right.
        // Negative places are expected, as the computation does not clamp.
        QTest::newRow("top right") << 1 << QPoint(-146, 215);
        QTest::newRow("bottom left") << 2 << QPoint(89, 85);
        QTest::newRow("bottom right") << 3 << QPoint(-138, 85);
        // A left pointer puts the tip to the right of the object, 6 px past its edge: 140 + 6 =
        // 146. A right pointer puts it on the other side by its full width: 100 - 288 = -188.
        QTest::newRow("left") << 4 << QPoint(146, 150);
        QTest::newRow("right") << 5 << QPoint(-188, 150);
        QTest::newRow("none") << 6 << QPoint(0, 0);
    }
    void placement()
    {
        QFETCH(int, pointer);
        QFETCH(QPoint, position);
        Scene scene(QRect(100, 200, 40, 20));
        // Parent and scene window both start at the screen's origin, so screen and parent
        // coordinates are the same numbers. Being declared after the scene, the parent dies first
        // and takes the tip with it while the pointed object still exists.
        QWidget parent;
        parent.setGeometry(0, 0, 800, 600);
        auto* tip = new MsgGui::TooltipWidget(MsgGui::Wrapper::Create(scene.pointed, QWidgetClass), &parent);
        tip->SetPointerType(WindowPointerType(pointer));
        QCOMPARE(tip->ComputeNewPosition(QSize(288, 120)), position);
        // Values 0 to 5 have a drawer; 6 stands for no pointer and leaves the tip without one.
        QCOMPARE(bool(tip->Drawer()), pointer < 6);
        // Without an object the place is the origin.
        MsgGui::TooltipWidget alone(nullptr, nullptr);
        alone.SetPointerType(WindowPointerType(pointer));
        QCOMPARE(alone.ComputeNewPosition(QSize(288, 120)), QPoint(0, 0));
    }

    void tipNarrowsAndFollowsItsObject()
    {
        Scene scene(QRect(200, 300, 40, 20));
        scene.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        auto* tip
            = new MsgGui::TooltipWidget(MsgGui::Wrapper::Create(scene.pointed, QWidgetClass), &scene.window);
        // The type is set before the spy is attached, so the second, equal call is the one
        // watched. Setting the same type again must not emit.
        tip->SetPointerType(Right);
        QSignalSpy changed(tip, &MsgGui::AbstractTooltipWidget::PointerTypeWasChanged);
        tip->SetPointerType(Right);
        QCOMPARE(changed.count(), 0);
        tip->SetContent(QStringLiteral("  \n Trimmed text\n  "));
        QCOMPARE(tip->GetContent(), QStringLiteral("Trimmed text"));
        // The object starts at x 200, so a 288 px tip on its left would start at 200 - 288 = -88.
        // The call also shows the tip, which nothing has shown until now.
        tip->UpdatePosition();
        // 88 px stuck out on the left: narrowed to 200 and placed again at 0.
        QCOMPARE(tip->width(), 200);
        QCOMPARE(tip->x(), 0);
        QVERIFY(tip->isVisible());
        // The tip follows its object's visibility.
        scene.pointed->hide();
        QVERIFY(!tip->isVisible());
        scene.pointed->show();
        QVERIFY(tip->isVisible());
        // Placed above the window's top: hidden until a later placement fits.
        tip->SetPointerType(BottomLeft);
        // The tip's top would be 10 + 5 less its height, which is above the window.
        scene.pointed->move(200, 10);
        tip->UpdatePosition();
        QVERIFY(!tip->isVisible());
        scene.pointed->move(200, 400);
        // The size has to differ from the 800 x 600 before, since Qt sends no resize event for an
        // unchanged size. This resize, not a call to UpdatePosition, is what brings the tip back.
        scene.window.resize(801, 600);
        QVERIFY(tip->isVisible());
        // The narrowing is not kept: there is room now (200 + 20 - 31 = 189, and 189 + 288 = 477),
        // so the full width returns.
        QCOMPARE(tip->width(), 288);
        // Its object destroyed, the tip closes and is gone.
        QPointer<MsgGui::TooltipWidget> watched(tip);
        // The spy is an object of its own, so its count can still be read after the tip is
        // destroyed.
        QSignalSpy closed(tip, qOverload<QWidget*>(&MsgGui::AbstractTooltipWidget::closed));
        delete scene.pointed;
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(closed.count(), 1);
    }

    void drawerClasses()
    {
        using Factory = MsgGui::TooltipDrawersFactory;
        // A value outside 0 to 5, on either side, gives a null pointer, so a caller has to check
        // before drawing.
        QVERIFY(!Factory::CreateDrawer(WindowPointerType(6)));
        QVERIFY(!Factory::CreateDrawer(WindowPointerType(-1)));
        QVERIFY(std::dynamic_pointer_cast<MsgGui::TopLeftTooltipDrawer>(Factory::CreateDrawer(TopLeft)));
        QVERIFY(std::dynamic_pointer_cast<MsgGui::TopRightTooltipDrawer>(Factory::CreateDrawer(TopRight)));
        QVERIFY(
            std::dynamic_pointer_cast<MsgGui::BottomLeftTooltipDrawer>(Factory::CreateDrawer(BottomLeft)));
        QVERIFY(
            std::dynamic_pointer_cast<MsgGui::BottomRightTooltipDrawer>(Factory::CreateDrawer(BottomRight)));
        QVERIFY(std::dynamic_pointer_cast<MsgGui::LeftTooltipDrawer>(Factory::CreateDrawer(Left)));
        QVERIFY(std::dynamic_pointer_cast<MsgGui::RightTooltipDrawer>(Factory::CreateDrawer(Right)));
    }

    // Each drawer paints its pointer where its tip points from, and no other drawer paints there.
    void tipPointers_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QPoint>("probe");
        // The x values 31, 266 and 258 are the offsets at which the placement puts the object's
        // centre, so drawing and placing have to change together. The probes lie 4 px inside the
        // top and bottom edges, and y 59 is the middle of the 120 px height.
        QTest::newRow("top left") << 0 << QPoint(31, 4);
        QTest::newRow("top right") << 1 << QPoint(266, 4);
        QTest::newRow("bottom left") << 2 << QPoint(31, 116);
        QTest::newRow("bottom right") << 3 << QPoint(258, 116);
        QTest::newRow("left") << 4 << QPoint(3, 59);
        QTest::newRow("right") << 5 << QPoint(285, 59);
    }
    void tipPointers()
    {
        QFETCH(int, pointer);
        QFETCH(QPoint, probe);
        // Each row renders all six drawers: its own must paint the probe and the other five must
        // leave it transparent.
        for (int type = 0; type < 6; ++type) {
            const QImage image = Render(
                *MsgGui::TooltipDrawersFactory::CreateDrawer(WindowPointerType(type)), QSize(288, 120));
            QCOMPARE(qAlpha(image.pixel(probe)) > 0, type == pointer);
        }
    }

    void tipFrame()
    {
        const MsgGui::TopLeftTooltipDrawer drawer;
        const QImage image = Render(drawer, QSize(288, 120));
        const QRgb border = qRgb(176, 144, 64);
        const QRgb fill = qRgb(252, 244, 182);
        // The corner at (3, 0): its left border at x 10, the badge around (33, 30).
        QCOMPARE(image.pixel(10, 60), border);
        QCOMPARE(qAlpha(image.pixel(9, 60)), 0);
        QCOMPARE(image.pixel(33, 30), qRgb(62, 98, 150));
        // The top edge from x 53 over 197 px, the top-right corner from 250.
        QCOMPARE(image.pixel(53, 10), border);
        QCOMPARE(image.pixel(249, 30), fill);
        QCOMPARE(image.pixel(150, 30), fill);
        // The bottom corners from y 96, their line at 110; the right border at 287 - 4.
        QCOMPARE(image.pixel(20, 110), border);
        QCOMPARE(image.pixel(270, 110), border);
        QCOMPARE(image.pixel(150, 110), border);
        QCOMPARE(image.pixel(283, 60), border);
        QCOMPARE(qAlpha(image.pixel(150, 115)), 0);
        // The inside is the background's.
        QCOMPARE(qAlpha(image.pixel(150, 60)), 0);

        // Number 0 draws nothing; 12 writes inside the badge (8, 6, 50 x 49) only.
        QFont font;
        // A pixel size keeps the digits the same on screens of any resolution, so they stay within
        // the badge.
        font.setPixelSize(20);
        // QImage shares its data until it is written to. Painting on the copy detaches it, so the
        // original stays as the reference.
        QImage blank = image;
        {
            // The inner scope ends the painter before the image is compared.
            QPainter painter(&blank);
            drawer.DrawNumber(0, font, QRect(0, 0, 288, 120), painter);
        }
        QCOMPARE(blank, image);
        QImage numbered = image;
        {
            QPainter painter(&numbered);
            drawer.DrawNumber(12, font, QRect(0, 0, 288, 120), painter);
        }
        QVERIFY(numbered != image);
        // The rectangle covers x 8 to 57 and y 6 to 54. A changed pixel outside it fails, and its
        // coordinates are printed.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 288; ++x)
                if (numbered.pixel(x, y) != image.pixel(x, y))
                    QVERIFY2(QRect(8, 6, 50, 49).contains(x, y),
                        qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // Every frame has its number badge in the top-left corner, whatever its pointer side.
    void tipBadges_data()
    {
        QTest::addColumn<int>("pointer");
        for (int type = 0; type < 6; ++type)
            QTest::addRow("%d", type) << type;
    }
    void tipBadges()
    {
        QFETCH(int, pointer);
        const QImage image = Render(
            *MsgGui::TooltipDrawersFactory::CreateDrawer(WindowPointerType(pointer)), QSize(288, 120));
        int badge = 0;
        // Each comparison adds 0 or 1, so this counts pixels of exactly the badge's colour in the
        // top-left 70 x 70. The bound of 300 asks for a solid patch and leaves the digits and
        // edges free.
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 70; ++x)
                badge += image.pixel(x, y) == qRgb(62, 98, 150);
        QVERIFY2(badge > 300, qPrintable(QString::number(badge)));
    }

    void messageFrame()
    {
        MsgGui::MessageWidgetDrawer drawer;
        // The pointer is centred on the x given here: its piece starts 9 px to the left, at 291.
        drawer.SetPointerPosition(QPoint(300, 0));
        QImage image = Render(drawer, QSize(370, 200));
        {
            QPainter painter(&image);
            drawer.DrawHorizontalLine(QRect(0, 0, 370, 200), painter);
        }
        const QRgb line = qRgb(150, 150, 150);
        // The pointer piece at (291, 187), its tip at x 300.
        QVERIFY(qAlpha(image.pixel(300, 195)) > 0);
        QCOMPARE(qAlpha(image.pixel(250, 195)), 0);
        // The separator from (6, 24) over 358 px.
        QCOMPARE(image.pixel(6, 24), qRgb(205, 205, 205));
        // The line covers 6 to 6 + 358 - 1 = 363, so 364 is the first pixel without it.
        QCOMPARE(image.pixel(363, 24), qRgb(205, 205, 205));
        QVERIFY(image.pixel(364, 24) != qRgb(205, 205, 205));
        // The frame ends 5 px above the bottom: the bottom edge's line at y 192, the sides' at 3.
        QCOMPARE(image.pixel(100, 192), line);
        QCOMPARE(image.pixel(3, 100), line);
        QCOMPARE(image.pixel(366, 100), line);
        QCOMPARE(image.pixel(100, 2), line);
        QCOMPARE(qAlpha(image.pixel(100, 196)), 0);
    }

    // Tips are an account's: logged out, the store refuses them.
    void tipsNeedAnAccount()
    {
        // This slot has to stay ahead of the one that logs in first, because nothing here logs
        // out.
        QWidget pointed(&m_main);
        const std::u16string text = u"Hint";
        MsgStoreTipWindow record = Request(&pointed, text);
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW, P(&record), P(&handle)), 1);
        QVERIFY(!handle);
        // The -1 shows that a refused request leaves the output untouched; a written 0 would be
        // noticed.
        int32_t count = -1;
        QCOMPARE(m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count)), 1);
        QCOMPARE(count, -1);
    }

    void tipThroughTheStore()
    {
        // The login is left in place for the slots that follow, which send their requests without
        // logging in again. The final cleanup logs out.
        m_fixture.login("tipper");
        auto* pointed = new QPushButton(QStringLiteral("Deal"), &m_main);
        pointed->setGeometry(300, 400, 80, 30);
        pointed->show();
        auto* splitter = new QSplitter(&m_main);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        const std::u16string text = u"  Press here to deal  ";
        MsgStoreTipWindow record = Request(pointed, text, TopLeft);
        // The shift is added to the computed place: x is 300 + 40 - 31 + 4 = 313 and y is 400 + 30
        // - 5 - 2 = 423.
        record.shiftX = 4;
        record.shiftY = -2;
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW, P(&record), P(&handle)), 0);
        // The handle is read back as a QWidget first and then narrowed with a checked cast,
        // because a void pointer must not be turned straight into a derived class.
        auto* tip = qobject_cast<MsgGui::TooltipWidget*>(static_cast<QWidget*>(handle));
        QVERIFY(tip);
        QCOMPARE(tip->parentWidget(), &m_main);
        QCOMPARE(tip->GetContent(), QStringLiteral("Press here to deal"));
        QCOMPARE(tip->GetNumber(), 2u);
        QCOMPARE(tip->GetShift(), QPoint(4, -2));
        QVERIFY(tip->isVisible());
        // The requested 100 x 50 gives way to the tip's width; placed below the button's centre.
        QCOMPARE(tip->width(), 288);
        QCOMPARE(tip->pos(), QPoint(300 + 40 - 31 + 4, 400 + 30 - 5 - 2));
        QVERIFY(QTest::qWaitForWindowExposed(&m_main));
        const QImage shot = tip->grab().toImage();
        // A grab is in device pixels, so on a scaled screen it is larger than the widget's own
        // size.
        QCOMPARE(shot.size(), tip->size() * tip->devicePixelRatioF());
        int32_t count = 0;
        QCOMPARE(m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count)), 0);
        QCOMPARE(count, 1);
        // A moved splitter places the tip again.
        pointed->move(320, 400);
        // The signal is emitted by hand, since no handle is dragged. The move above has already
        // changed the object's place, and the expected x becomes 320 + 40 - 31 + 4 = 333.
        emit splitter->splitterMoved(10, 1);
        QCOMPARE(tip->x(), 320 + 40 - 31 + 4);

        // Closed by its button: "Tips window event" 3015 with the count left.
        m_fixture.core().clear();
        QPointer<MsgGui::TooltipWidget> watched(tip);
        tip->CloseButton()->click();
        // The tip is not yet gone when the click returns, so the event loop has to run before the
        // event is looked for.
        QTRY_VERIFY(watched.isNull());
        const auto events = m_fixture.core().take(CORE_EMIT_EVENT);
        QCOMPARE(int(events.size()), 1);
        const QByteArray& raised = events.front().record;
        ZQEvent event;
        std::memcpy(static_cast<void*>(&event), raised.constData(), sizeof event);
        QCOMPARE(event.code, 3015);
        QCOMPARE(QByteArray(event.text), QByteArray("Tips window event"));
        QCOMPARE(event.length, 0);
        // The event gives its length as 0 although an int lies behind its data pointer. The
        // recorder appended that int, so the size shows that the count was there.
        QCOMPARE(raised.size(), int(sizeof(ZQEvent) + sizeof(int)));
        // Starting from -1 makes sure the 0 checked below was read from the record.
        int left = -1;
        std::memcpy(&left, raised.constData() + sizeof(ZQEvent), sizeof left);
        QCOMPARE(left, 0);
        QCOMPARE(m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count)), 0);
        QCOMPARE(count, 0);
        delete pointed;
        delete splitter;
    }

    // A tip written as HTML shows its text, not its tags.
    void tipOfHtml()
    {
        auto* pointed = new QPushButton(QStringLiteral("Deal"), &m_main);
        pointed->setGeometry(300, 400, 80, 30);
        pointed->show();
        const std::u16string text = u"<p><b>Deal</b></p>";
        MsgStoreTipWindow record = Request(pointed, text, TopLeft);
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW, P(&record), P(&handle)), 0);
        auto* tip = qobject_cast<MsgGui::TooltipWidget*>(static_cast<QWidget*>(handle));
        QVERIFY(tip);
        auto* label = tip->findChild<QLabel*>();
        QVERIFY(label);
        // The same words shown as plain text leave far more ink.
        QLabel plain;
        plain.setFont(label->font());
        plain.setWordWrap(true);
        plain.setTextFormat(Qt::PlainText);
        plain.setText(label->text());
        plain.resize(label->size());
        // Counts the pixels with a grey value below 100, which takes in the dark text and leaves
        // out light backgrounds.
        auto ink = [](QWidget* widget) {
            const QImage image = widget->grab().toImage();
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 100;
            return dark;
        };
        const int shown = ink(label);
        // Some ink is required so that a blank label cannot pass, and the factor of 2 leaves room
        // for the bold letters.
        QVERIFY2(shown > 0 && shown * 2 < ink(&plain),
            qPrintable(QStringLiteral("%1 %2").arg(shown).arg(ink(&plain))));
        // The tip is closed and gone before the slot ends, because the next slot expects an exact
        // count of open tips.
        QPointer<MsgGui::TooltipWidget> watched(tip);
        tip->CloseButton()->click();
        QTRY_VERIFY(watched.isNull());
        delete pointed;
    }

    void tipListAndHide()
    {
        auto* first = new QWidget(&m_main);
        first->setGeometry(100, 300, 40, 20);
        first->show();
        // A child created after its parent was shown stays hidden until it is shown itself, which
        // is why this object is hidden.
        auto* third = new QWidget(&m_main);
        third->setGeometry(500, 300, 40, 20);
        // The third object is hidden: its tip exists but is not shown.
        QObject notAWidget;
        const std::u16string text = u"tip";
        MsgStoreTipWindow records[]
            = { Request(first, text), Request(&notAWidget, text), Request(third, text) };
        records[1].number = 0;
        void* handles[3] = { nullptr, nullptr, nullptr };
        MsgStoreTipWindowList list { records, 3 };
        MsgStoreHandleList out { handles };
        // One bad entry makes the whole request return 1, yet the entries before and after it are
        // still opened. A caller has to look at each handle, not just at the result.
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW_LIST, P(&list), P(&out)), 1);
        QVERIFY(handles[0] && !handles[1] && handles[2]);
        QVERIFY(static_cast<QWidget*>(handles[0])->isVisible());
        QVERIFY(!static_cast<QWidget*>(handles[2])->isVisible());
        int32_t count = 0;
        m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count));
        // The count takes in the tip that exists but is hidden.
        QCOMPARE(count, 2);
        third->show();
        QVERIFY(static_cast<QWidget*>(handles[2])->isVisible());
        // A null text and a text of length 0 both give an empty tip.
        MsgStoreTipWindow empty = Request(first, text);
        // The record keeps its length of 4 here, so a null text has to be handled whatever the
        // length says.
        empty.text = nullptr;
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW, P(&empty), P(&handle)), 0);
        QCOMPARE(
            qobject_cast<MsgGui::TooltipWidget*>(static_cast<QWidget*>(handle))->GetContent(), QString());
        // Hidden by the store: deleted at once, no event, the count 0.
        m_fixture.core().clear();
        QPointer<QWidget> kept(static_cast<QWidget*>(handles[0]));
        QCOMPARE(m_fixture.send(MSG_STORE_HIDE_HINT_WINDOWS), 0);
        // Checked without running the event loop: unlike a tip closed by its button, these must be
        // destroyed before the request returns.
        QVERIFY(kept.isNull());
        QCOMPARE(m_fixture.core().count(CORE_EMIT_EVENT), 0);
        m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count));
        QCOMPARE(count, 0);
        // With no tip open, updating the positions still succeeds.
        QCOMPARE(m_fixture.send(MSG_STORE_UPDATE_HINT_WINDOW_POSITIONS), 0);
        delete first;
        delete third;
    }

    // The last tip's close is seen by the count even when the pointed widget went first.
    void tipOfADestroyedWidget()
    {
        auto* pointed = new QWidget(&m_main);
        pointed->setGeometry(100, 300, 40, 20);
        pointed->show();
        const std::u16string text = u"gone";
        MsgStoreTipWindow record = Request(pointed, text);
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_HINT_WINDOW, P(&record), P(&handle)), 0);
        QPointer<QWidget> tip(static_cast<QWidget*>(handle));
        // The tip is not closed by hand. It notices the loss of its object and goes away once the
        // event loop runs.
        delete pointed;
        QTRY_VERIFY(tip.isNull());
        int32_t count = -1;
        m_fixture.send(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, P(&count));
        QCOMPARE(count, 0);
    }

    // The message list window's form.
    void listFormLint()
    {
        // A missing tool fails the test instead of skipping it, so the check cannot drop out
        // unnoticed.
        if (ZqTest::QmlLint::Program().isEmpty())
            QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
        Gui::QmlTypes::RegisterComponents();
        // qmllint runs as a separate program and does not know types registered from C++ in this
        // process, so their meta-objects are handed over for description.
        const ZqTest::QmlLint lint(
            { { &Common::QmlWebView::staticMetaObject, "QmlWebView", "QQuickItem", true },
                { &Gui::QmlContextMenu::staticMetaObject, "QmlContextMenu", "QQuickItem", true } });
        const QString source = QStringLiteral(ZQ_MAILBOX_QML_DIR);
        const QStringList files = ZqTest::QmlLint::Documents(source);
        // Makes sure the form is really among the files, since a wrong directory would otherwise
        // leave nothing to check and pass.
        QVERIFY(files.contains(QDir(source).filePath(QStringLiteral("MessageListWindow.qml"))));
        QByteArray output;
        QVERIFY2(lint.Run(files, { source }, &output), output.constData());
    }

    void cleanupTestCase() { m_fixture.logout(); }

private:
    MailboxFixture m_fixture;
    // Tips and pointed widgets become its children, so a slot that creates such widgets deletes
    // them itself to leave nothing for the next one.
    QWidget m_main;
};

// The macro creates the application before the test object, which the widget member needs. The moc
// file is included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_MessageWindows)
#include "tst_messagewindows.moc"
