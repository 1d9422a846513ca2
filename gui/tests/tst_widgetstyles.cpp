/*
 * Paints the library's widget styles into small off-screen images, or asks them for sizes and
 * rectangles, and compares the results with expected pixels and numbers. A typical case fills a
 * style option by hand, calls the style directly and reads the image once the painter is gone; the
 * group box and tab widget cases also put the style on a real widget and grab it. The helper
 * pictures are flat colours, one per piece or state, so a single pixel tells which picture was
 * used and where it landed. The table case compares with pictures from the resources instead.
 */
#include "gui/bars/menubarstyle.h"
#include "gui/bars/tabwidgetstyle.h"
#include "gui/styles/contextmenustyle.h"
#include "gui/styles/groupboxstyle.h"
#include "gui/views/comboboxitemviewstyle.h"
#include "gui/views/comboboxstyle.h"
#include "gui/views/splitterstyle.h"
#include "gui/views/treeviewstyle.h"
#include "guitestmodule.h"
#include "pixeltools.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using namespace GuiStyles;
using namespace PixelTools;

namespace {

// Nine pieces in frame order, each its own colour: 15-pixel frame, a centre `centreHeight` high.
QList<QPixmap> NinePieces(int centreHeight)
{
    QList<QPixmap> pieces;
    for (int i = 0; i < 8; ++i) {
        // Indices run clockwise from the top-left corner: 0 top left, 1 top, 2 top right, 3 right,
        // 4 bottom right, 5 bottom, 6 bottom left, 7 left. Only the two sides, 3 and 7, are as
        // high as the centre.
        const bool side = i == 3 || i == 7;
        // Hues are 40 degrees apart, from 0 to 280, so no two frame pieces share a colour.
        pieces << Solid(15, side ? centreHeight : 15, QColor::fromHsv(i * 40, 255, 255));
    }
    // The centre comes last, at index 8. It is 15 wide, while a 60-pixel box leaves 30 columns
    // between its sides, so the style has to spread it sideways too.
    pieces << Solid(15, centreHeight, QColor(10, 20, 30));
    return pieces;
}

// Repeats the colour formula of NinePieces for index i; a change to the hue step or the centre
// colour has to be made in both places.
QColor PieceColour(int i)
{
    return i == 8 ? QColor(10, 20, 30) : QColor::fromHsv(i * 40, 255, 255);
}

// The order is normal, hover, pressed, and the expected indices in menuBarItem_data rely on it.
// Fully bright colours still give three different pictures: lighter() then lowers the saturation,
// and darker(200) halves the brightness.
QList<QPixmap> ThreeStates(const QColor& base)
{
    return { Solid(10, 20, base), Solid(10, 20, base.lighter(150)), Solid(10, 20, base.darker(200)) };
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row, so the two names must stay paired.
class tst_WidgetStyles : public QObject
{
    Q_OBJECT

private slots:
    void groupBoxCentreFillsTheWholeHeight_data();
    void groupBoxCentreFillsTheWholeHeight();
    void groupBoxDrawsNoTitleOrFrame();
    void contextMenuFrameAndEmptyArea();
    void menuBarItem_data();
    void menuBarItem();
    void tabWidgetLayout_data();
    void tabWidgetLayout();
    void tabWidgetPagesSitBesideTheStrip();
    void comboBoxShowsOnlyItsBackgroundWithoutFixedTitle();
    void comboBoxItemView();
    void splitterStyleDrawsNoControl();
    void tableHeaderAndRows();
};

void tst_WidgetStyles::groupBoxCentreFillsTheWholeHeight_data()
{
    QTest::addColumn<int>("height");
    // 15 + 448 + 15 = 478: the frame and the centre picture fit without any adjustment.
    QTest::newRow("exact") << 478;
    // Leaves 270 rows for a centre picture of 448, which must not run over the bottom edge.
    QTest::newRow("lower") << 300;
    // Leaves 670 rows, 222 more than the centre picture has, so a single copy at its own size
    // would leave a gap.
    QTest::newRow("taller") << 700;
}

void tst_WidgetStyles::groupBoxCentreFillsTheWholeHeight()
{
    QFETCH(int, height);
    GroupBoxStyle style(NinePieces(448));
    QStyleOptionGroupBox option;
    option.rect = QRect(0, 0, 60, height);
    QImage image = Canvas(60, height);
    {
        // The inner scope ends the painter before the image is read; the same pattern is used for
        // the other images below.
        QPainter painter(&image);
        style.drawComplexControl(QStyle::CC_GroupBox, &option, &painter);
    }
    const int H = height;
    QVERIFY(Same(image.pixel(0, 0), PieceColour(0)));
    QVERIFY(Same(image.pixel(59, 0), PieceColour(2)));
    QVERIFY(Same(image.pixel(59, H - 1), PieceColour(4)));
    QVERIFY(Same(image.pixel(0, H - 1), PieceColour(6)));
    QVERIFY(Same(image.pixel(30, 0), PieceColour(1)));
    QVERIFY(Same(image.pixel(30, H - 1), PieceColour(5)));
    QVERIFY(Same(image.pixel(0, H / 2), PieceColour(7)));
    QVERIFY(Same(image.pixel(59, H / 2), PieceColour(3)));
    // Every row between the top and bottom edges shows the centre, and the bottom edge stays visible.
    for (int y = 15; y < H - 15; ++y)
        QVERIFY2(Same(image.pixel(30, y), PieceColour(8)), qPrintable(QString::number(y)));
    // H - 15 is the first row of the bottom edge, row 463 for a height of 478, so the centre has
    // to stop exactly one row above it.
    QVERIFY(Same(image.pixel(30, H - 15), PieceColour(5)));
}

void tst_WidgetStyles::groupBoxDrawsNoTitleOrFrame()
{
    const QList<QPixmap> pieces = NinePieces(30);
    // The titled variant is also checkable, so a title or a check box drawn by the style would
    // make its image differ from the plain one.
    auto grab = [&](bool titled) {
        // The style is declared before the box because setStyle() takes no ownership: the box must
        // be destroyed first, while its style still exists.
        GroupBoxStyle style(pieces);
        QGroupBox box(titled ? QStringLiteral("Account") : QString());
        box.setCheckable(titled);
        box.setStyle(&style);
        box.setFixedSize(60, 60);
        return box.grab().toImage();
    };
    const QImage plain = grab(false);
    // Shows that the style painted at all; otherwise two equally blank images would pass the
    // comparison.
    QVERIFY(Same(plain.pixel(30, 30), PieceColour(8)));
    QCOMPARE(grab(true), plain);
}

void tst_WidgetStyles::contextMenuFrameAndEmptyArea()
{
    ContextMenuStyle style;
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 20, 10);
    frame.palette.setColor(QPalette::Window, Qt::white);
    frame.palette.setColor(QPalette::Dark, Qt::darkGray);
    // The canvas is two pixels larger than the frame each way, so painting outside the option's
    // rectangle can be seen at x = 20.
    QImage image = Canvas(22, 12);
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter);
    }
    QVERIFY(Same(image.pixel(0, 0), Qt::darkGray));
    QVERIFY(Same(image.pixel(19, 9), Qt::darkGray));
    QVERIFY(Same(image.pixel(10, 5), Qt::white));
    QCOMPARE(qAlpha(image.pixel(20, 5)), 0);

    QStyleOptionMenuItem empty;
    empty.rect = QRect(0, 0, 20, 10);
    empty.palette.setColor(QPalette::Window, Qt::yellow);
    QImage area = Canvas(20, 10);
    {
        QPainter painter(&area);
        style.drawControl(QStyle::CE_MenuEmptyArea, &empty, &painter);
        // A frame option of the wrong kind is not drawn.
        style.drawPrimitive(QStyle::PE_FrameMenu, &empty, &painter);
    }
    // These are corners that a menu frame would have coloured, so yellow here shows both that the
    // area was filled and that the second call left it alone.
    QVERIFY(Same(area.pixel(0, 0), Qt::yellow));
    QVERIFY(Same(area.pixel(19, 9), Qt::yellow));
}

void tst_WidgetStyles::menuBarItem_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expected");
    // Kept as an int because the column type is int; the test turns it back into state flags.
    const int on = QStyle::State_Enabled;
    QTest::newRow("normal") << on << 0;
    QTest::newRow("hover") << int(on | QStyle::State_MouseOver) << 1;
    // Without State_Enabled the mouse has no effect and the normal picture is expected.
    QTest::newRow("disabled hover") << int(QStyle::State_MouseOver) << 0;
    QTest::newRow("sunken") << int(on | QStyle::State_Sunken) << 2;
    // An open menu shows the pressed picture even though State_Enabled is not set in this row.
    QTest::newRow("open") << int(QStyle::State_On) << 2;
}

void tst_WidgetStyles::menuBarItem()
{
    QFETCH(int, state);
    QFETCH(int, expected);
    const QList<QPixmap> pieces = ThreeStates(Qt::red);
    // The same three pictures serve as left, middle and right part, so the colour depends on the
    // state alone and not on the column that is read.
    MenuBarStyle style(std::make_shared<MenuBarPainter>(pieces, pieces, pieces), QSize(70, 22));
    QStyleOptionMenuItem option;
    option.state = QStyle::State(state);
    option.rect = QRect(40, 0, 30, 20);
    // The size given to the constructor wins over the contents, both for a tiny item and for the
    // long title below.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(5, 5)), QSize(70, 22));
    option.text = QStringLiteral("A very long menu title");
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(300, 15)), QSize(70, 22));
    // Text would add ink of its own and could cover the pixel that is compared.
    option.text.clear();
    QImage image = Canvas(80, 20);
    {
        QPainter painter(&image);
        style.drawControl(QStyle::CE_MenuBarItem, &option, &painter);
    }
    // An item without text shows only its background, at its own place in the bar.
    QCOMPARE(InkBounds(image), QRect(40, 0, 30, 20));
    // x = 55 is the middle of the item, which spans columns 40 to 69.
    QVERIFY(Same(image.pixel(55, 10), pieces[expected].toImage().pixel(0, 0)));
}

void tst_WidgetStyles::tabWidgetLayout_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("background");
    QTest::addColumn<int>("element");
    QTest::addColumn<QRect>("expected");
    // 300 x 200 frame, tab bar 120 x 20, corners 16 x 10 (left) and 24 x 12 (right), margin 5.
    const int g = 32;
    // x is the left corner's 16 plus the margin of 5, which is 21. The bar stands on the lower
    // edge of the 32-pixel strip, so y = 32 - 20 = 12 and it touches the contents.
    QTest::newRow("top bar") << true << true << int(QStyle::SE_TabWidgetTabBar) << QRect(21, g - 20, 120, 20);
    // The pane is the strip that holds the tabs, not the page area, which is reported as the
    // contents.
    QTest::newRow("top pane") << true << true << int(QStyle::SE_TabWidgetTabPane) << QRect(0, 0, 300, g);
    QTest::newRow("top contents") << true << true << int(QStyle::SE_TabWidgetTabContents)
                                  << QRect(0, g, 300, 200 - g);
    QTest::newRow("top left corner") << true << true << int(QStyle::SE_TabWidgetLeftCorner)
                                     << QRect(0, 0, 16, 10);
    QTest::newRow("top right corner")
        << true << true << int(QStyle::SE_TabWidgetRightCorner) << QRect(276, 0, 24, 12);
    // With the strip at the bottom the bar hangs from its upper edge, y = 200 - 32 = 168, so it
    // touches the contents again.
    QTest::newRow("bottom bar") << false << true << int(QStyle::SE_TabWidgetTabBar)
                                << QRect(21, 200 - g, 120, 20);
    QTest::newRow("bottom pane") << false << true << int(QStyle::SE_TabWidgetTabPane)
                                 << QRect(0, 200 - g, 300, g);
    QTest::newRow("bottom contents") << false << true << int(QStyle::SE_TabWidgetTabContents)
                                     << QRect(0, 0, 300, 200 - g);
    QTest::newRow("bottom left corner")
        << false << true << int(QStyle::SE_TabWidgetLeftCorner) << QRect(0, 200 - g, 16, 10);
    QTest::newRow("bottom right corner")
        << false << true << int(QStyle::SE_TabWidgetRightCorner) << QRect(276, 200 - g, 24, 12);
    // Without a picture to give the strip its height, 30 pixels are expected: 200 - 30 = 170.
    QTest::newRow("null background strip")
        << false << false << int(QStyle::SE_TabWidgetTabContents) << QRect(0, 0, 300, 170);
}

void tst_WidgetStyles::tabWidgetLayout()
{
    QFETCH(bool, top);
    QFETCH(bool, background);
    QFETCH(int, element);
    QFETCH(QRect, expected);
    // The picture's height of 32 is the g of the data rows; the two have to change together.
    TabWidgetStyle style(background ? Solid(8, 32, Qt::gray) : QPixmap());
    style.SetLeftMarginTabBar(5);
    QStyleOptionTabWidgetFrame option;
    option.rect = QRect(0, 0, 300, 200);
    option.shape = top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth;
    option.tabBarSize = QSize(120, 20);
    option.leftCornerWidgetSize = QSize(16, 10);
    option.rightCornerWidgetSize = QSize(24, 12);
    QCOMPARE(style.subElementRect(QStyle::SubElement(element), &option, nullptr), expected);
}

void tst_WidgetStyles::tabWidgetPagesSitBesideTheStrip()
{
    TabWidgetStyle style(Solid(8, 32, QColor(40, 80, 120)));
    QTabWidget tabs;
    tabs.setStyle(&style);
    tabs.setTabPosition(QTabWidget::South);
    auto* page = new QWidget;
    tabs.addTab(page, QStringLiteral("One"));
    tabs.resize(300, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The page's parent is the stacked widget inside the tab widget, and its geometry is the
    // contents rectangle: 200 - 32 = 168 rows above the strip. It is read after the window is
    // exposed, when the layout has been applied.
    QCOMPARE(page->parentWidget()->geometry(), QRect(0, 0, 300, 168));
    const QImage image = tabs.grab().toImage();
    // The strip below the pages is the tiled background.
    QVERIFY(Same(image.pixel(299, 199), QColor(40, 80, 120)));
}

void tst_WidgetStyles::comboBoxShowsOnlyItsBackgroundWithoutFixedTitle()
{
    ComboBoxStyle style(ThreeStates(Qt::red), ThreeStates(Qt::green), ThreeStates(Qt::blue));
    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 60, 20);
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    option.currentText = QStringLiteral("EURUSD");
    option.palette.setColor(QPalette::Text, Qt::black);
    QImage image = Canvas(60, 20);
    {
        QPainter painter(&image);
        style.drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    }
    // Each part is 10 wide, so x = 1 lies in the left part, 30 in the middle and 58 in the right
    // one. All three have to show the hover picture.
    QVERIFY(Same(image.pixel(1, 10), QColor(Qt::red).lighter(150)));
    QVERIFY(Same(image.pixel(30, 10), QColor(Qt::green).lighter(150)));
    QVERIFY(Same(image.pixel(58, 10), QColor(Qt::blue).lighter(150)));

    QImage label = Canvas(60, 20);
    {
        QPainter painter(&label);
        style.drawControl(QStyle::CE_ComboBoxLabel, &option, &painter);
    }
    // The option carries a current text, yet no label is painted until a fixed title is set. The
    // still empty image can then be used again.
    QVERIFY(InkBounds(label).isEmpty());
    style.SetFixedTitleComboBox(QStringLiteral("Period"));
    style.SetLeftMarginTitle(12);
    {
        QPainter painter(&label);
        style.drawControl(QStyle::CE_ComboBoxLabel, &option, &painter);
    }
    QVERIFY(InkBounds(label).left() >= 12);
}

void tst_WidgetStyles::comboBoxItemView()
{
    ComboBoxItemViewStyle style;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 22);
    option.text = QStringLiteral("M15");
    option.features = QStyleOptionViewItem::HasDisplay;
    // The row height is the style's own, 22 at first and then whatever was set, not the 16 of the
    // contents.
    QCOMPARE(style.sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(40, 16)).height(), 22);
    style.SetHeightComboBoxItem(30);
    QCOMPARE(style.sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(40, 16)).height(), 30);
    QImage image = Canvas(100, 22);
    {
        QPainter painter(&image);
        style.drawControl(QStyle::CE_ItemViewItem, &option, &painter);
    }
    const QRect text = InkBounds(image);
    QVERIFY(!text.isEmpty());
    // Text begins about 8 pixels in; the range up to 10 leaves room for the blank space at the
    // left of the first glyph.
    QVERIFY(text.left() >= 8);
    QVERIFY(text.left() <= 10);
}

void tst_WidgetStyles::splitterStyleDrawsNoControl()
{
    SplitterStyle style;
    QStyleOption option;
    option.rect = QRect(0, 0, 10, 10);
    option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    QImage image = Canvas(10, 10);
    {
        QPainter painter(&image);
        style.drawControl(QStyle::CE_Splitter, &option, &painter);
        // A second element, with the same option, shows that the blank result is not limited to
        // the splitter handle.
        style.drawControl(QStyle::CE_RubberBand, &option, &painter);
    }
    QVERIFY(InkBounds(image).isEmpty());
}

void tst_WidgetStyles::tableHeaderAndRows()
{
    TreeViewStyle style;
    const QImage header = QPixmap(QStringLiteral(":/backgroundHeaderTable.png")).toImage();
    const QImage divider = QPixmap(QStringLiteral(":/backgroundHeaderSeparator.png")).toImage();
    const QImage row = QPixmap(QStringLiteral(":/backgroundCurrentRowTable.png")).toImage();
    QVERIFY(!header.isNull() && !divider.isNull() && !row.isNull());

    QStandardItemModel model(1, 2);
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Symbol"));
    QHeaderView view(Qt::Horizontal);
    view.setModel(&model);
    QImage image = Canvas(100, 19);
    {
        QPainter painter(&image);
        for (int section = 0; section < 2; ++section) {
            QStyleOptionHeader option;
            option.rect = QRect(section * 50, 0, 50, 19);
            option.section = section;
            style.drawControl(QStyle::CE_Header, &option, &painter, &view);
        }
    }
    const int middle = divider.height() / 2;
    // The first section has no divider at its left edge; the second one has.
    QVERIFY(Same(image.pixel(0, middle), QColor::fromRgba(header.pixel(0, middle))));
    QVERIFY(Same(image.pixel(50, middle), QColor::fromRgba(divider.pixel(0, middle))));
    // Makes the previous check meaningful: if the divider and the header background had the same
    // colour here, a missing divider would go unnoticed.
    QVERIFY(!Same(image.pixel(50, middle), QColor::fromRgba(header.pixel(0, middle))));

    QStyleOptionViewItem item;
    item.rect = QRect(0, 0, 60, 20);
    item.state = QStyle::State_Selected | QStyle::State_Enabled;
    // The text is set on purpose: if the style drew it, the uniform row of pixels checked below
    // would be broken.
    item.text = QStringLiteral("EURUSD");
    QImage cells = Canvas(60, 20);
    {
        QPainter painter(&cells);
        style.drawControl(QStyle::CE_ItemViewItem, &item, &painter);
    }
    QVERIFY(Same(cells.pixel(0, 0), QColor("#e2e2e2")));
    QVERIFY(Same(cells.pixel(59, 19), QColor("#e2e2e2")));
    // Inside the grid: the current-row background and no text of the style's own.
    for (int x = 1; x < 59; ++x)
        QVERIFY(Same(cells.pixel(x, 10), QColor::fromRgba(row.pixel(0, 10))));
    item.state = QStyle::State_Enabled;
    // Clears the selected row's paint, so that the transparent pixel below proves an unselected
    // row gets no background.
    cells.fill(Qt::transparent);
    {
        QPainter painter(&cells);
        style.drawControl(QStyle::CE_ItemViewItem, &item, &painter);
    }
    QCOMPARE(qAlpha(cells.pixel(30, 10)), 0);
}

// Provides main() with a QApplication, which the widgets and pixmaps above need. The .moc include
// has to follow because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_WidgetStyles)
#include "tst_widgetstyles.moc"
