/*
 * Paints single tabs into off-screen images and checks the pixels, and compares the style's tab
 * sizes with those of Qt's Fusion style. Some tests build a TabBarStyle from plain coloured
 * pieces, so that one pixel tells which piece was drawn there; others take the finished style from
 * a factory. TabOption describes a tab, Paint draws it with no widget behind it, and InkBounds or
 * single pixels of the result are compared. The last test puts the factory's style on a real
 * QTabBar instead.
 */
#include "gui/bars/tabbarstyle.h"
#include "gui/factories/stylesfactory.h"
#include "gui/factories/winstylesfactory.h"
#include "guitestmodule.h"
#include "pixeltools.h"

#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QtTest>

using namespace GuiStyles;
using namespace PixelTools;

namespace {

// Left, middle and right piece in three shades of one colour: red 255 gives about 170 for the
// middle and 128 for the right, so a pixel tells which piece it came from.
QList<QPixmap> Pieces(const QColor& colour)
{
    return { Solid(10, 24, colour), Solid(10, 24, colour.darker(150)), Solid(10, 24, colour.darker(200)) };
}

// A right piece whose top half differs from its bottom half, to see it turned upside down.
QList<QPixmap> TwoToneRightPieces()
{
    QList<QPixmap> pieces;
    // The three pieces are alike, so the picture does not depend on which one the tab's state
    // picks.
    for (int i = 0; i < 3; ++i) {
        QPixmap piece = Solid(10, 24, Qt::blue);
        QPainter p(&piece);
        // Rows 12 to 23 become cyan and rows 0 to 11 stay blue.
        p.fillRect(0, 12, 10, 12, Qt::cyan);
        pieces << piece;
    }
    return pieces;
}

// The text is left empty, so only the background is drawn until a test sets one. The palette
// colour is set without a group and so holds for enabled and disabled tabs alike.
QStyleOptionTab TabOption(QStyleOptionTab::TabPosition position, QStyle::State state, const QRect& rect)
{
    QStyleOptionTab option;
    option.rect = rect;
    option.position = position;
    option.state = state;
    option.shape = QTabBar::RoundedNorth;
    option.palette.setColor(QPalette::Text, Qt::black);
    return option;
}

// The default canvas is larger than the tab rectangles used here, so that ink spilling over a
// rectangle's edge is kept and can be measured.
QImage Paint(const QStyle& style, const QStyleOption& option, int w = 100, int h = 30)
{
    QImage image = Canvas(w, h);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_TabBarTab, &option, &painter);
    return image;
}

} // namespace

class tst_TabBarStyle : public QObject
{
    Q_OBJECT

private slots:
    void sizeHintAddsMarginsAndFixesHeight_data();
    void sizeHintAddsMarginsAndFixesHeight();
    void tabsOverlapTheirNeighbours_data();
    void tabsOverlapTheirNeighbours();
    void stateChoosesThePieces_data();
    void stateChoosesThePieces();
    void southTabIsUpsideDownWithEndsSwapped();
    void southTitleSitsHigher();
    void sideTabsHaveNoBackground();
    void hoveredTabOfTheFactoryShowsOnlyItsTitle();
    void realTabBarUsesTheFactoryHeight();
};

void tst_TabBarStyle::sizeHintAddsMarginsAndFixesHeight_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("height");
    // The extra width comes on top of Fusion's own width, while the height replaces Fusion's.
    QTest::newRow("mac") << false << 42 << 24;
    QTest::newRow("windows") << true << 0 << 25;
}

void tst_TabBarStyle::sizeHintAddsMarginsAndFixesHeight()
{
    QFETCH(bool, windows);
    QFETCH(int, extraWidth);
    QFETCH(int, height);
    // The Windows factory is a temporary that is gone after this statement; the shared pointer
    // keeps the style it made.
    const std::shared_ptr<QStyle> style = windows ? WinStylesFactory().CreateTabBarStyle()
                                                  : StylesFactory::GetInstance()->CreateTabBarStyle();
    QStyleOptionTab option = TabOption(QStyleOptionTab::Middle, QStyle::State_Enabled, QRect(0, 0, 60, 20));
    option.text = QStringLiteral("Quotes");
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's size is measured here rather than written as a number, so the test does not depend
    // on Fusion's own tab padding.
    const QSize base = fusion->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(50, 16));
    const QSize size = style->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(50, 16));
    QCOMPARE(size, QSize(base.width() + extraWidth, height));
    // A plain QStyleOption carries no tab data, so the style has to give back Fusion's size with
    // nothing added.
    QStyleOption plain;
    QCOMPARE(style->sizeFromContents(QStyle::CT_TabBarTab, &plain, QSize(50, 16)),
        fusion->sizeFromContents(QStyle::CT_TabBarTab, &plain, QSize(50, 16)));
}

void tst_TabBarStyle::tabsOverlapTheirNeighbours_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rectLeft");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("lastX");
    // States and positions travel through the table as int and are cast back in the test.
    const int on = QStyle::State_Enabled;
    // The tab rectangle spans 40 pixels from rectLeft.
    QTest::newRow("middle") << int(QStyleOptionTab::Middle) << on << 20 << 16 << 63;
    // An end with no neighbour stays inside the rectangle: the first tab starts at 20, not at 16,
    // and the last one ends at 59, not at 63.
    QTest::newRow("first") << int(QStyleOptionTab::Beginning) << on << 20 << 20 << 63;
    QTest::newRow("last") << int(QStyleOptionTab::End) << on << 20 << 16 << 59;
    QTest::newRow("only one") << int(QStyleOptionTab::OnlyOneTab) << on << 20 << 20 << 59;
    // A pressed middle tab whose rectangle starts at 0 is drawn without any overlap, from 0 to 39.
    // The next row moves the same tab to 20, and it overlaps on both sides again.
    QTest::newRow("sunken middle at the left edge")
        << int(QStyleOptionTab::Middle) << int(on | QStyle::State_Sunken) << 0 << 0 << 39;
    QTest::newRow("sunken middle inside")
        << int(QStyleOptionTab::Middle) << int(on | QStyle::State_Sunken) << 20 << 16 << 63;
}

void tst_TabBarStyle::tabsOverlapTheirNeighbours()
{
    QFETCH(int, position);
    QFETCH(int, state);
    QFETCH(int, rectLeft);
    QFETCH(int, firstX);
    QFETCH(int, lastX);
    const QList<QPixmap> pieces = Pieces(Qt::red);
    TabBarStyle style(24, 0.9, { pieces[0] }, { pieces[1] }, { pieces[2] });
    // These 4 pixels are the overlap in the table: a middle tab over 20 to 59 is painted from 16
    // to 63.
    style.SetMarginsTabButton(4, 4);
    const QImage image = Paint(style,
        TabOption(QStyleOptionTab::TabPosition(position), QStyle::State(state), QRect(rectLeft, 0, 40, 24)));
    const QRect ink = InkBounds(image);
    QCOMPARE(ink.left(), firstX);
    QCOMPARE(ink.right(), lastX);
    QCOMPARE(ink.height(), 24);
    QVERIFY(Same(image.pixel(firstX, 5), pieces[0].toImage().pixel(0, 0)));
    QVERIFY(Same(image.pixel(lastX, 5), pieces[2].toImage().pixel(0, 0)));
    // The midpoint is clear of both 10 pixel ends: for 16 to 63 it is 39, between the left piece's
    // last column 25 and the right piece's first column 54.
    QVERIFY(Same(image.pixel((firstX + lastX) / 2, 5), pieces[1].toImage().pixel(0, 0)));
}

void tst_TabBarStyle::stateChoosesThePieces_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expected");
    const int on = QStyle::State_Enabled;
    QTest::newRow("normal") << on << 0;
    QTest::newRow("hover") << int(on | QStyle::State_MouseOver) << 1;
    // Hovering counts only on an enabled tab, and in the rows below selection wins over hovering.
    QTest::newRow("disabled hover") << int(QStyle::State_MouseOver) << 0;
    QTest::newRow("selected") << int(on | QStyle::State_Selected) << 2;
    QTest::newRow("selected hover") << int(on | QStyle::State_Selected | QStyle::State_MouseOver) << 2;
}

void tst_TabBarStyle::stateChoosesThePieces()
{
    QFETCH(int, state);
    QFETCH(int, expected);
    const QColor colours[3] = { Qt::red, Qt::green, Qt::blue };
    QList<QPixmap> left, middle, right;
    // The three pieces of a state share a colour, so the pixel tells the state and not the
    // position.
    for (const QColor& c : colours) {
        left << Solid(10, 24, c);
        middle << Solid(10, 24, c);
        right << Solid(10, 24, c);
    }
    TabBarStyle style(24, 0.9, left, middle, right);
    const QImage image
        = Paint(style, TabOption(QStyleOptionTab::OnlyOneTab, QStyle::State(state), QRect(0, 0, 40, 24)));
    QVERIFY(Same(image.pixel(20, 10), colours[expected]));
}

void tst_TabBarStyle::southTabIsUpsideDownWithEndsSwapped()
{
    TabBarStyle style(
        24, 0.9, { Solid(10, 24, Qt::red) }, { Solid(10, 24, Qt::green) }, TwoToneRightPieces());
    QStyleOptionTab option
        = TabOption(QStyleOptionTab::OnlyOneTab, QStyle::State_Enabled, QRect(0, 0, 40, 24));
    option.shape = QTabBar::RoundedSouth;
    const QImage image = Paint(style, option);
    // The right piece now sits at the left end, its cyan half on top.
    QVERIFY(Same(image.pixel(2, 2), Qt::cyan));
    // Turned over, row 20 shows the piece's row 3, which is blue, and row 2 shows its row 21,
    // which is cyan.
    QVERIFY(Same(image.pixel(2, 20), Qt::blue));
    QVERIFY(Same(image.pixel(37, 10), Qt::red));
}

void tst_TabBarStyle::southTitleSitsHigher()
{
    // With no pieces only the title leaves ink, so InkBounds measures the text alone.
    TabBarStyle style(24, 1.0, {}, {}, {});
    QStyleOptionTab option
        = TabOption(QStyleOptionTab::OnlyOneTab, QStyle::State_Enabled, QRect(0, 0, 80, 24));
    option.text = QStringLiteral("Hx");
    const QRect north = InkBounds(Paint(style, option));
    option.shape = QTabBar::TriangularSouth;
    const QRect south = InkBounds(Paint(style, option));
    QVERIFY(!north.isEmpty());
    // The south shape moves the title up only, never sideways.
    QCOMPARE(south.left(), north.left());
    // Centred in a rectangle 3 pixels shorter: 1.5 pixels higher, rounded either way.
    QVERIFY(north.top() - south.top() >= 1 && north.top() - south.top() <= 2);
}

void tst_TabBarStyle::sideTabsHaveNoBackground()
{
    const QList<QPixmap> pieces = Pieces(Qt::red);
    TabBarStyle style(24, 0.9, { pieces[0] }, { pieces[1] }, { pieces[2] });
    QStyleOptionTab option
        = TabOption(QStyleOptionTab::OnlyOneTab, QStyle::State_Enabled, QRect(0, 0, 40, 24));
    option.shape = QTabBar::RoundedWest;
    // The style does have pieces and the option has no text, so an empty image means that the
    // background was left out.
    QVERIFY(InkBounds(Paint(style, option)).isEmpty());
}

void tst_TabBarStyle::hoveredTabOfTheFactoryShowsOnlyItsTitle()
{
    const std::shared_ptr<QStyle> style = StylesFactory::GetInstance()->CreateTabBarStyle();
    QStyleOptionTab option = TabOption(
        QStyleOptionTab::OnlyOneTab, QStyle::State_Enabled | QStyle::State_MouseOver, QRect(0, 0, 80, 24));
    // With no text a hovered tab of this style leaves no ink at all, so the ink measured next is
    // the title's.
    QVERIFY(InkBounds(Paint(*style, option)).isEmpty());
    option.text = QStringLiteral("IIII");
    const QImage image = Paint(*style, option);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
    QVERIFY(strongest > 200);
    // The title is black but not fully opaque: an alpha of 255 would fail here.
    QVERIFY(strongest <= 231);
    // The selected tab does have a background of its own.
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    option.text.clear();
    QVERIFY(InkBounds(Paint(*style, option)).height() >= 20);
}

void tst_TabBarStyle::realTabBarUsesTheFactoryHeight()
{
    const std::shared_ptr<QStyle> style = StylesFactory::GetInstance()->CreateTabBarStyle();
    QTabBar bar;
    // QWidget::setStyle does not take ownership. The style is declared before the bar, so it
    // outlives it.
    bar.setStyle(style.get());
    bar.addTab(QStringLiteral("Quotes"));
    bar.addTab(QStringLiteral("Charts"));
    QCOMPARE(bar.tabRect(0).height(), 24);
    // 42 is the width the style adds by itself; the title has to come on top.
    QVERIFY(bar.tabRect(0).width() > 42);
    bar.resize(bar.sizeHint());
    const QImage image = bar.grab().toImage();
    // The selected first tab shows its active middle piece.
    const QImage active = QPixmap(QStringLiteral(":/middleActiveTabBarButton.png")).toImage();
    QVERIFY(!active.isNull());
    const int x = bar.tabRect(0).center().x();
    QVERIFY(Same(image.pixel(x, 12), QColor::fromRgba(active.pixel(5, 12)), 3));
}

QTEST_MAIN(tst_TabBarStyle)
#include "tst_tabbarstyle.moc"
