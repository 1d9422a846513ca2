/*
 * Checks a ribbon tool button's size hint, icon limit, split geometry, hover tracking and disabled
 * state. The layout tests are table driven: a data slot fills rows, and its partner builds a fresh
 * button per row and compares it with a size worked out in the test. The hover and click tests
 * share a fixture that sends events straight to the button and counts its paint events. State
 * therefore changes within each send, while repaints have to be flushed before they are counted.
 */
#include "gui/ribbon/ribbontoolbutton.h"
#include "gui/ribbon/ribbontoolbuttonproxystyle.h"
#include "guitestmodule.h"

#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

QIcon Icon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // Goes up with each paint and is set back to zero by SplitButton::Painted(), so a reading
    // covers the time since the last one.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the button still paints itself and counting does
        // not alter what is tested.
        return false;
    }
};

// A 60 x 54 split button (button part above, menu strip below) in a shown window.
struct SplitButton
{
    SplitButton()
    {
        button.setStyle(&style);
        button.setMenu(&menu);
        button.setPopupMode(QToolButton::MenuButtonPopup);
        // The fixed size makes the part rectangles exact: 34 rows of button plus 20 rows of menu
        // strip fill the 54 pixels.
        button.setFixedSize(60, 54);
        window.resize(100, 100);
        window.show();
        button.installEventFilter(&paints);
    }

    void Enter(const QPoint& pos)
    {
        // The real cursor is moved along with the event, so code that asks QCursor for the
        // position finds the same point as code that reads the event.
        QCursor::setPos(button.mapToGlobal(pos));
        QEnterEvent enter { QPointF(pos), QPointF(pos), QPointF(button.mapToGlobal(pos)) };
        QCoreApplication::sendEvent(&button, &enter);
    }
    // No button is held in this event, so it is a pure hover move. It leaves the real cursor where
    // Enter() put it.
    void Move(const QPoint& pos)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(button.mapToGlobal(pos)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
    }
    // The paint events after the pending updates were carried out.
    int Painted()
    {
        // update() merely posts a request, so the event loop must run before the count means
        // anything. The second pass picks up work that was posted during the first.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int count = paints.count;
        paints.count = 0;
        return count;
    }

    // Declaration order matters here. The style and the menu come before the button, which keeps
    // pointers to them, so they outlive it. The button also follows its parent window and is
    // destroyed first; otherwise the window would try to delete a child that is not on the heap.
    GuiStyles::RibbonToolButtonProxyStyle style;
    QMenu menu;
    QWidget window;
    Gui::RibbonToolButton button { &window };
    PaintCounter paints;
};

} // namespace

// Qt Test runs the private slots as test functions, with initTestCase() first. A slot ending in
// _data supplies the rows for the slot of the same name, which then runs once per row.
class tst_RibbonToolButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeHint_data();
    void sizeHint();
    void maximalIconSize_data();
    void maximalIconSize();
    void activePartHoldsItsEdges();
    void repaintsOnlyWhenTheCursorCrossesParts();
    void disabledClickDoesNothing();

private:
    // Set in initTestCase() and used both for the button and for the expected text size, so the
    // two are measured alike.
    QFont m_font;
};

void tst_RibbonToolButton::initTestCase()
{
    // addApplicationFont() returns -1 on failure. Stopping here avoids a substitute font, with
    // other metrics, being used unnoticed.
    QVERIFY(
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        >= 0);
    m_font = QFont(QStringLiteral("DejaVu Sans"));
    m_font.setPixelSize(11);
    // A pixmap that fails to load has width 0, which would quietly falsify the expected widths of
    // the menu rows in sizeHint().
    QVERIFY(!QPixmap(QStringLiteral(":/ToolButtonMenuArrow.png")).isNull());
}

void tst_RibbonToolButton::sizeHint_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("maximumHeight");
    // Gives eight rows: two positions, each with and without menu and icon. The maximum height in
    // them is too large to clip anything.
    for (int position :
        { int(Gui::RibbonToolButton::TextUnderIcon), int(Gui::RibbonToolButton::TextBesideIcon) })
        for (bool menu : { false, true })
            for (bool icon : { false, true })
                QTest::addRow("%s, %s, %s", position == 1 ? "under" : "beside", menu ? "menu" : "no menu",
                    icon ? "icon" : "no icon")
                    << position << menu << icon << 16777215;
    // The icon (32) and the fixed 16 already make 48 before any text height is added, so this row
    // must be cut to 40.
    QTest::newRow("under, limited height") << 1 << false << true << 40;
}

void tst_RibbonToolButton::sizeHint()
{
    QFETCH(int, position);
    QFETCH(bool, withMenu);
    QFETCH(bool, withIcon);
    QFETCH(int, maximumHeight);
    QMenu menu;
    Gui::RibbonToolButton button;
    button.setFont(m_font);
    button.setText(QStringLiteral("Change Limits"));
    button.SetTextPosition(Gui::RibbonToolButton::TextPositions(position));
    button.setMaximumHeight(maximumHeight);
    // The expected value below relies on this side length, and the 32 pixel test pixmap is large
    // enough for both cases.
    const int iconSide = position == 1 ? 32 : 12;
    button.setIconSize(QSize(iconSide, iconSide));
    if (withIcon)
        button.setIcon(Icon(32));
    if (withMenu) {
        button.setMenu(&menu);
        button.setPopupMode(QToolButton::MenuButtonPopup);
    }

    const QRect bounds = QFontMetrics(m_font).boundingRect(QStringLiteral("Change Limits"));
    int textWidth = bounds.width() + 1;
    // The arrow widens the text and not the icon. With the text under the icon it therefore counts
    // just when text and arrow together are wider than the icon.
    if (withMenu)
        textWidth += QPixmap(QStringLiteral(":/ToolButtonMenuArrow.png")).width() + 4;
    const int icon = withIcon ? iconSide : 0;
    // Under the icon, the wider of the two sets the width and the heights add up. Beside it, the
    // widths add up and the taller one sets the height. A 12 pixel icon beside the text gives text
    // width + 12 + 12 + 6, and without an icon the gap of 6 goes too.
    QSize expected = position == 1
        ? QSize(std::max(icon, textWidth) + 12, bounds.height() + icon + 16)
        : QSize(icon + textWidth + 12 + (withIcon ? 6 : 0), std::max(icon, bounds.height()) + 12);
    expected.setHeight(std::min(expected.height(), maximumHeight));
    QCOMPARE(button.sizeHint(), expected);
}

void tst_RibbonToolButton::maximalIconSize_data()
{
    QTest::addColumn<int>("place"); // 0 alone, 1 on a tool bar, 2 in a group on a tool bar
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QSize>("buttonIconSize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("no icon") << 1 << false << QSize(32, 32) << QSize(0, 0);
    QTest::newRow("alone: the button's size") << 0 << true << QSize(24, 20) << QSize(24, 20);
    // The source pixmap is 32 x 32 and QIcon does not scale up, so asking for 48 yields 32.
    QTest::newRow("alone: the pixmap's size") << 0 << true << QSize(48, 48) << QSize(32, 32);
    QTest::newRow("tool bar limits") << 1 << true << QSize(32, 32) << QSize(16, 16);
    // The button's direct parent is a plain widget here, so the limit of 16 has to come from the
    // tool bar one level further up.
    QTest::newRow("tool bar of the group") << 2 << true << QSize(32, 32) << QSize(16, 16);
}

void tst_RibbonToolButton::maximalIconSize()
{
    QFETCH(int, place);
    QFETCH(bool, withIcon);
    QFETCH(QSize, buttonIconSize);
    QFETCH(QSize, expected);
    QToolBar bar;
    bar.setIconSize(QSize(16, 16));
    QWidget group(&bar);
    QWidget* parent = place == 0 ? nullptr : place == 1 ? static_cast<QWidget*>(&bar) : &group;
    auto* button = new Gui::RibbonToolButton(parent);
    // Without a parent nobody else would delete the button, so the pointer owns it in that case.
    // In the other two the parent does, and this stays null.
    std::unique_ptr<Gui::RibbonToolButton> alone(place == 0 ? button : nullptr);
    if (withIcon)
        button->setIcon(Icon(32));
    button->setIconSize(buttonIconSize);
    QCOMPARE(button->GetMaximalIconSize(), expected);
}

void tst_RibbonToolButton::activePartHoldsItsEdges()
{
    SplitButton f;
    QRect button, menu;
    f.button.GetPartRects(button, menu);
    QCOMPARE(button, QRect(0, 0, 60, 34));
    QCOMPARE(menu, QRect(0, 34, 60, 20));
    // Starts with a rectangle that matches neither part, so the first comparison passes only if
    // the call wrote to it.
    QRect rect(1, 2, 3, 4);
    // (59, 33) is the last pixel of the upper part and (0, 53) the lowest row of the strip, which
    // catches edges that are off by one.
    f.button.GetActivePartRect(QPoint(59, 33), rect);
    QCOMPARE(rect, button);
    f.button.GetActivePartRect(QPoint(0, 53), rect);
    QCOMPARE(rect, menu);
    // This point lies outside both parts, and the rectangle still holds the menu part from the
    // call before.
    f.button.GetActivePartRect(QPoint(70, 70), rect);
    QCOMPARE(rect, menu);
}

void tst_RibbonToolButton::repaintsOnlyWhenTheCursorCrossesParts()
{
    SplitButton f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.Enter(QPoint(30, 10));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 0, 60, 34));
    // Throws away the paints caused by showing the window and entering, so that the next count
    // belongs to the move alone.
    f.Painted();
    // Row 20 is still above the border at 34, so the hovered part stays the same and no repaint
    // may follow.
    f.Move(QPoint(40, 20));
    QCOMPARE(f.Painted(), 0);
    f.Move(QPoint(40, 44));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 34, 60, 20));
    QVERIFY(f.Painted() > 0);
    f.Move(QPoint(20, 50));
    QCOMPARE(f.Painted(), 0);
    f.Move(QPoint(20, 5));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 0, 60, 34));
    QVERIFY(f.Painted() > 0);

    // After leaving, moves before a new enter change nothing.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&f.button, &leave);
    QVERIFY(f.button.GetHoveredRect().isNull());
    f.Move(QPoint(30, 44));
    QVERIFY(f.button.GetHoveredRect().isNull());
}

void tst_RibbonToolButton::disabledClickDoesNothing()
{
    SplitButton f;
    // Without a menu and the split mode the whole area is one plain button, so a click in the
    // centre is an ordinary click.
    f.button.setPopupMode(QToolButton::DelayedPopup);
    f.button.setMenu(nullptr);
    f.button.setEnabled(false);
    QSignalSpy clicked(&f.button, &QAbstractButton::clicked);
    const QPoint centre(30, 27);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(f.button.mapToGlobal(centre)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter beeps and lets the event go on.
    QVERIFY(!f.button.eventFilter(&f.button, &press));
    QCoreApplication::sendEvent(&f.button, &press);
    QVERIFY(f.button.GetPressedRect().isNull());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), QPointF(f.button.mapToGlobal(centre)),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.button, &release);
    QCOMPARE(clicked.count(), 0);
    // The same click on the enabled button is the counter-check: it shows that the spy and the
    // position work, so the zero above means something.
    f.button.setEnabled(true);
    QTest::mouseClick(&f.button, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_RibbonToolButton)
#include "tst_ribbontoolbutton.moc"
