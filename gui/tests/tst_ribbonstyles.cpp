/*
 * Checks the ribbon styles by comparing pixels, rectangles and picture names. A fixture joins a
 * fixed-size button to the style under test: events make the button record which part is hovered
 * or pressed, the style paints from an option taken from the button, and the result is compared
 * with panels drawn directly through the style's own background method. Further tests cover title
 * placement, the text rectangle, plain tool buttons and the tool bar background. Options are
 * copies, so they have to be taken after the events or setters whose effect is to be seen.
 */
#include "gui/ribbon/ribbontoolbarproxystyle.h"
#include "gui/ribbon/ribbontoolbutton.h"
#include "gui/ribbon/ribbontoolbuttonproxystyle.h"
#include "gui/widgets/styledwidget.h"
#include "guitestmodule.h"
#include "pixeltools.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QtTest>

using GuiStyles::RibbonToolButtonProxyStyle;
using namespace PixelTools;

namespace {

// Exposes the option the button paints with.
class Button : public Gui::RibbonToolButton
{
public:
    using Gui::RibbonToolButton::initStyleOption;
    using Gui::RibbonToolButton::RibbonToolButton;
};

// A 60 x 54 ribbon button with the style, optionally with a drop-down part.
struct Fixture
{
    // A separate drop-down part needs both a menu and the MenuButtonPopup mode. With united set,
    // the menu stays but the two parts share one rectangle.
    explicit Fixture(bool withMenu, bool united = false)
    {
        button.setStyle(&style);
        button.setAutoRaise(true);
        if (withMenu) {
            button.setMenu(&menu);
            button.setPopupMode(QToolButton::MenuButtonPopup);
        }
        button.SetIsUnited(united);
        button.setFixedSize(60, 54);
    }

    // Returns a snapshot; later changes to the button do not reach an option already taken.
    QStyleOptionToolButton Option() const
    {
        QStyleOptionToolButton option;
        button.initStyleOption(&option);
        return option;
    }

    // Moves the cursor into the button (real and as the button saw it) to a point of it.
    void Hover(const QPoint& pos)
    {
        // The real cursor is moved as well as the events sent, so code asking for the global
        // position and code reading the event agree. The events are sent directly and do not wait
        // for the window system.
        QCursor::setPos(button.mapToGlobal(pos));
        // Takes the local, window and global position. The button sits at the window's origin, so
        // the first two are the same point.
        QEnterEvent enter { QPointF(pos), QPointF(pos), QPointF(button.mapToGlobal(pos)) };
        QCoreApplication::sendEvent(&button, &enter);
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(button.mapToGlobal(pos)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
    }

    // Paints through the style instead of the button's own paint event, which lets a test alter
    // the state flags first. The button goes along as the widget because the style leaves other
    // tool buttons unpainted.
    QImage Paint(const QStyleOptionToolButton& option) const
    {
        QImage image = Canvas(60, 54);
        QPainter painter(&image);
        style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        return image;
    }

    // What the style draws for pieces of a part word and highlight word in a rectangle.
    QImage Expected(const QList<std::tuple<QRect, QString, QString, QString>>& panels) const
    {
        // Panels are drawn in list order on one canvas, so a panel listed twice is blended twice,
        // just as when the style paints it twice.
        QImage image = Canvas(60, 54);
        QPainter painter(&image);
        for (const auto& [rect, state, part, highlight] : panels)
            style.DrawBackground(&painter, rect, state, part, highlight);
        return image;
    }

    // The order of these members matters. The button is destroyed first and leaves its parent
    // window, then the window, menu and style go. Declared after the button, the window would be
    // destroyed before it and delete a member as its child. The button does not own its style, so
    // the style has to outlive it.
    RibbonToolButtonProxyStyle style;
    QMenu menu;
    QWidget window;
    Button button { &window };
};

QImage Region(const QImage& image, const QRect& rect)
{
    return image.copy(rect);
}

} // namespace

class tst_RibbonStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pixelMetrics_data();
    void pixelMetrics();
    void subControlRects_data();
    void subControlRects();
    void hoveredAndPressedPartsAreTracked();
    void pieceNames_data();
    void pieceNames();
    void hoverLightsThePartUnderTheMouse_data();
    void hoverLightsThePartUnderTheMouse();
    void buttonWithoutMenuPartUsesWholePieces();
    void unitedButtonIsOnePanel();
    void normalButtonShowsNoPanel();
    void piecesKeepTheirEdgeRows();
    void titleUnderTheIcon_data();
    void titleUnderTheIcon();
    void titleBesideTheIcon();
    void textBoundingRect();
    void otherToolButtonsAreNotPainted();
    void toolBarBackground();
};

void tst_RibbonStyles::initTestCase()
{
    // Makes sure the pictures are available to the program. Without them both sides of an image
    // comparison could be blank and still match.
    QVERIFY(!QPixmap(QStringLiteral(":/ToolButtonTopLeftTopHover.png")).isNull());
}

void tst_RibbonStyles::pixelMetrics_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("value");
    // This 20 is the height of the drop-down strip in the rectangles tested below.
    QTest::newRow("menu indicator") << int(QStyle::PM_MenuButtonIndicator) << 20;
    // Zero shifts keep the contents in place while the button is pressed.
    QTest::newRow("shift x") << int(QStyle::PM_ButtonShiftHorizontal) << 0;
    QTest::newRow("shift y") << int(QStyle::PM_ButtonShiftVertical) << 0;
    QTest::newRow("frame") << int(QStyle::PM_DefaultFrameWidth) << 0;
}

void tst_RibbonStyles::pixelMetrics()
{
    QFETCH(int, metric);
    QFETCH(int, value);
    RibbonToolButtonProxyStyle style;
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(metric)), value);
    // A metric the style does not set itself is expected to match Fusion's.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize), fusion->pixelMetric(QStyle::PM_ToolBarIconSize));
}

void tst_RibbonStyles::subControlRects_data()
{
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<bool>("united");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("menu");
    // The indicator metric is taken from the bottom: 54 - 20 leaves 34 rows for the button, and
    // the menu part starts at row 34.
    QTest::newRow("split") << true << false << QRect(0, 0, 60, 34) << QRect(0, 34, 60, 20);
    QTest::newRow("united") << true << true << QRect(0, 0, 60, 54) << QRect(0, 0, 60, 54);
    QTest::newRow("no menu") << false << false << QRect(0, 0, 60, 54) << QRect(0, 0, 60, 54);
}

void tst_RibbonStyles::subControlRects()
{
    QFETCH(bool, withMenu);
    QFETCH(bool, united);
    QFETCH(QRect, button);
    QFETCH(QRect, menu);
    Fixture f(withMenu, united);
    const QStyleOptionToolButton option = f.Option();
    // Also true for a united button, so this alone does not tell whether the rectangles are split.
    QCOMPARE(RibbonToolButtonProxyStyle::HasMenuPart(&option), withMenu);
    QCOMPARE(
        f.style.subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &f.button), button);
    QCOMPARE(
        f.style.subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &f.button), menu);
}

void tst_RibbonStyles::hoveredAndPressedPartsAreTracked()
{
    Fixture f(true);
    f.window.show();
    QVERIFY(f.button.GetHoveredRect().isNull());
    // Row 40 lies in the menu part, which covers rows 34 to 53; row 10 below lies in the button
    // part.
    f.Hover(QPoint(30, 40));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 34, 60, 20));
    f.Hover(QPoint(30, 10));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 0, 60, 34));
    QTest::mousePress(&f.button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QCOMPARE(f.button.GetPressedRect(), QRect(0, 0, 60, 34));
    QTest::mouseRelease(&f.button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    // Releasing clears the pressed part, while the hovered part stays until the leave event.
    QVERIFY(f.button.GetPressedRect().isNull());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&f.button, &leave);
    QVERIFY(f.button.GetHoveredRect().isNull());
}

void tst_RibbonStyles::pieceNames_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QString>("name");
    QTest::newRow("whole") << "Left"
                           << "Hover"
                           << ""
                           << ""
                           << ":/ToolButtonLeftHover.png";
    // The name is put together as part, piece, highlight, state: Top, Middle, Bottom and Pressed
    // give ToolButtonTopMiddleBottomPressed. The highlight names the part under the mouse and may
    // differ from the part being drawn.
    QTest::newRow("button part") << "Middle"
                                 << "Pressed"
                                 << "Top"
                                 << "Bottom"
                                 << ":/ToolButtonTopMiddleBottomPressed.png";
    QTest::newRow("normal") << "Right"
                            << ""
                            << "Bottom"
                            << "Top"
                            << ":/ToolButtonBottomRightTop.png";
}

void tst_RibbonStyles::pieceNames()
{
    QFETCH(QString, piece);
    QFETCH(QString, state);
    QFETCH(QString, part);
    QFETCH(QString, highlight);
    QFETCH(QString, name);
    QCOMPARE(RibbonToolButtonProxyStyle::GetBackgroundPixmapName(piece, state, part, highlight), name);
    // Without a state the name is still built but no such picture exists, which is why a button at
    // rest shows no panel.
    QCOMPARE(QPixmap(name).isNull(), state.isEmpty());
}

void tst_RibbonStyles::hoverLightsThePartUnderTheMouse_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("buttonHighlight");
    QTest::addColumn<QString>("menuHighlight");
    // Both panels carry the same highlight word, the part under the mouse: at row 44 even the Top
    // panel is drawn in its Bottom variant.
    QTest::newRow("over the menu part") << QPoint(30, 44) << "Bottom"
                                        << "Bottom";
    QTest::newRow("over the button part") << QPoint(30, 10) << "Top"
                                          << "Top";
}

void tst_RibbonStyles::hoverLightsThePartUnderTheMouse()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, buttonHighlight);
    QFETCH(QString, menuHighlight);
    Fixture f(true);
    f.window.show();
    f.Hover(pos);
    QStyleOptionToolButton option = f.Option();
    // The flags are set by hand so that the result does not depend on whether the platform reports
    // the mouse over the button.
    option.state |= QStyle::State_MouseOver | QStyle::State_Enabled;
    const QImage painted = f.Paint(option);
    const QRect buttonPart(0, 0, 60, 34);
    const QRect menuPart(0, 34, 60, 20);
    // The button part's panel is drawn once for the button and once more for the menu.
    const QImage expected = f.Expected({ { buttonPart, "Hover", "Top", buttonHighlight },
        { buttonPart, "Hover", "Top", buttonHighlight }, { menuPart, "Hover", "Bottom", menuHighlight } });
    // Guards against comparing two blank images, which would be equal.
    QVERIFY(!InkBounds(expected).isEmpty());
    QCOMPARE(Region(painted, buttonPart), Region(expected, buttonPart));
    // The drop-down arrow sits in the middle of the menu part; its ends are panel only.
    const QRect menuEnd(0, 34, 12, 20);
    QCOMPARE(Region(painted, menuEnd), Region(expected, menuEnd));
}

void tst_RibbonStyles::buttonWithoutMenuPartUsesWholePieces()
{
    Fixture f(false);
    f.window.show();
    f.Hover(QPoint(30, 30));
    QStyleOptionToolButton option = f.Option();
    option.state |= QStyle::State_MouseOver | QStyle::State_Enabled;
    const QRect whole(0, 0, 60, 54);
    // Without a menu part both name words stay empty, and one panel covers all 54 rows.
    QCOMPARE(f.Paint(option), f.Expected({ { whole, "Hover", "", "" } }));
    QTest::mousePress(&f.button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // Taken again after the press. The button has recorded its pressed rectangle by now, and the
    // option adds the sunken state and the active sub-control.
    option = f.Option();
    option.state |= QStyle::State_Sunken | QStyle::State_Enabled;
    option.activeSubControls = QStyle::SC_ToolButton;
    QCOMPARE(f.Paint(option), f.Expected({ { whole, "Pressed", "", "" } }));
    QTest::mouseRelease(&f.button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
}

void tst_RibbonStyles::unitedButtonIsOnePanel()
{
    Fixture f(true, true);
    f.window.show();
    // Row 44 would be the menu part of a split button; here the hovered rectangle is the whole
    // button.
    f.Hover(QPoint(30, 44));
    QCOMPARE(f.button.GetHoveredRect(), QRect(0, 0, 60, 54));
    QStyleOptionToolButton option = f.Option();
    option.state |= QStyle::State_MouseOver | QStyle::State_Enabled;
    option.text.clear();
    QImage painted = f.Paint(option);
    // Without a title, only the panel and the drop-down arrow at the middle of the bottom strip are drawn.
    const QImage expected = f.Expected({ { QRect(0, 0, 60, 54), "Hover", "", "" } });
    // Only the upper 34 rows are compared, because the arrow lies in the bottom 20.
    QCOMPARE(Region(painted, QRect(0, 0, 60, 34)), Region(expected, QRect(0, 0, 60, 34)));
}

void tst_RibbonStyles::normalButtonShowsNoPanel()
{
    Fixture f(true);
    QStyleOptionToolButton option = f.Option();
    // Assigned, not added, so a mouse-over flag left by the platform cannot bring a panel in.
    option.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
    QImage painted = f.Paint(option);
    // Only the drop-down arrow is left: no title, no icon, no panel.
    const QRect ink = InkBounds(painted);
    QVERIFY(ink.width() <= 7 && ink.height() <= 4);
    QVERIFY(QRect(0, 34, 60, 20).contains(ink));
    // Without the menu and its popup mode there is no menu part, so the arrow goes too and nothing
    // is drawn. The option has to be read again, since the old copy still describes the button
    // with its menu.
    f.button.setMenu(nullptr);
    f.button.setPopupMode(QToolButton::InstantPopup);
    option = f.Option();
    option.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
    QVERIFY(InkBounds(f.Paint(option)).isEmpty());
}

void tst_RibbonStyles::piecesKeepTheirEdgeRows()
{
    RibbonToolButtonProxyStyle style;
    const QImage left = QPixmap(QStringLiteral(":/ToolButtonLeftHover.png"))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // The pictures are as high as the fixture's button. Drawing into 40 rows forces a reduction,
    // which shows which rows are kept.
    QCOMPARE(left.height(), 54);
    QImage image = Canvas(60, 40);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        style.DrawBackground(&painter, QRect(0, 0, 60, 40), QStringLiteral("Hover"), QString(), QString());
    }
    // The two rows at each end are copied unscaled: rows 38 and 39 of the 40 come from rows 52 and
    // 53 of the 54. Only what lies between is squeezed, so the borders stay sharp at other
    // heights.
    for (int x = 0; x < 5; ++x) {
        for (int row : { 0, 1 })
            QVERIFY(Same(image.pixel(x, row), QColor::fromRgba(left.pixel(x, row))));
        QVERIFY(Same(image.pixel(x, 38), QColor::fromRgba(left.pixel(x, 52))));
        QVERIFY(Same(image.pixel(x, 39), QColor::fromRgba(left.pixel(x, 53))));
    }
    // The middle piece stretches across everything between the 5-pixel ends.
    const QImage middle = QPixmap(QStringLiteral(":/ToolButtonMiddleHover.png"))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(Same(image.pixel(30, 0), QColor::fromRgba(middle.pixel(5, 0))));
    // Target column 5 is the first one after the left end and takes column 0 of the middle
    // picture.
    QVERIFY(Same(image.pixel(5, 39), QColor::fromRgba(middle.pixel(0, 53))));
}

void tst_RibbonStyles::titleUnderTheIcon_data()
{
    QTest::addColumn<bool>("withMenu");
    QTest::newRow("no menu") << false;
    QTest::newRow("with menu") << true;
}

void tst_RibbonStyles::titleUnderTheIcon()
{
    QFETCH(bool, withMenu);
    Fixture f(withMenu);
    f.button.setText(QStringLiteral("Chart"));
    const QStyleOptionToolButton option = f.Option();
    const QFont font = f.button.font();
    QRect text = Gui::RibbonToolButton::GetTextBoudingRect(QStringLiteral("Chart"), font);
    // With a menu the title is centred as if the text were 11 columns wider.
    if (withMenu)
        text.setRight(text.right() + 11);
    const QRect title = f.style.GetButtonTitleRect(&option, &f.button, font, QStringLiteral("Chart"));
    // Centred in the bottom 20 rows by whole-pixel halves, one pixel higher.
    const int dx = (59 - text.right()) / 2;
    const int dy = (19 - text.bottom()) / 2;
    QCOMPARE(title, QRect(QPoint(dx, 34 + dy - 1), QPoint(59 - dx, 53 - dy - 1)));
    QVERIFY(title.width() - text.width() <= 1);
    // No extra row is allowed here, so 19 - text.bottom() must be even. With bottom() at 13, dy is
    // 3 and the title covers rows 36 to 49, 14 rows like the text.
    QCOMPARE(title.height(), text.height());
}

void tst_RibbonStyles::titleBesideTheIcon()
{
    Fixture f(false);
    f.button.SetTextPosition(Gui::RibbonToolButton::TextBesideIcon);
    f.button.setFixedSize(90, 18);
    f.button.setIconSize(QSize(12, 12));
    f.button.setIcon(QIcon(Solid(12, 12, Qt::red)));
    f.button.setText(QStringLiteral("Lines"));
    const QStyleOptionToolButton option = f.Option();
    // The icon part is the icon's 12 columns plus 6 on either side, over the full height of 18.
    QCOMPARE(f.style.GetIconPartDrawingRect(&option, &f.button), QRect(0, 0, 24, 18));
    const QRect title
        = f.style.GetButtonTitleRect(&option, &f.button, f.button.font(), QStringLiteral("Lines"));
    QCOMPARE(title.left(), 12 + 12);
    const QRect text = Gui::RibbonToolButton::GetTextBoudingRect(QStringLiteral("Lines"), f.button.font());
    // Centred in all 18 rows, without the one-pixel lift used for a title under the icon.
    QCOMPARE(title.top(), (17 - text.bottom()) / 2);
    // The icon is drawn centred in its part.
    QImage image = Canvas(90, 18);
    {
        QPainter painter(&image);
        f.style.drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, &f.button);
    }
    // The icon starts at (24 - 12) / 2 = 6 and (18 - 12) / 2 = 3. The bounds hold nothing else, so
    // this control draws the icon without the title.
    QCOMPARE(InkBounds(image), QRect(6, 3, 12, 12));
}

void tst_RibbonStyles::textBoundingRect()
{
    QFont font;
    font.setPixelSize(13);
    const QRect bounds = QFontMetrics(font).boundingRect(QStringLiteral("Trade"));
    const QRect rect = Gui::RibbonToolButton::GetTextBoudingRect(QStringLiteral("Trade"), font);
    // The font's own bounding rectangle need not start at zero. The helper moves it to the origin
    // and adds one column, which the centring sums above rely on.
    QCOMPARE(rect.topLeft(), QPoint(0, 0));
    QCOMPARE(rect.width(), bounds.width() + 1);
    QCOMPARE(rect.height(), bounds.height());
}

void tst_RibbonStyles::otherToolButtonsAreNotPainted()
{
    RibbonToolButtonProxyStyle style;
    QToolButton plain;
    plain.setStyle(&style);
    plain.setText(QStringLiteral("Plain"));
    plain.setFixedSize(60, 54);
    QStyleOptionToolButton option;
    // The option is filled by hand because a plain QToolButton keeps its initStyleOption
    // protected.
    option.initFrom(&plain);
    option.rect = QRect(0, 0, 60, 54);
    option.text = plain.text();
    // Mouse-over and raised would light up a ribbon button; a plain one must still leave the
    // canvas empty.
    option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    QImage image = Canvas(60, 54);
    {
        QPainter painter(&image);
        style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &plain);
    }
    QVERIFY(InkBounds(image).isEmpty());
    // The platform's split: the menu part is the 20-pixel indicator column, not the bottom strip.
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls |= QStyle::SC_ToolButtonMenu;
    const QRect menu
        = style.subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &plain);
    // The split is vertical here: 60 - 20 = 40 is the first column of the menu part, at full
    // height.
    QCOMPARE(menu, QRect(40, 0, 20, 54));
}

void tst_RibbonStyles::toolBarBackground()
{
    QWidget window;
    auto* bar = GuiStyles::CreateStyledWidget<QToolBar>(new GuiStyles::RibbonToolBarProxyStyle, &window);
    bar->setFixedSize(200, 61);
    const QImage image = bar->grab().toImage();
    const QImage background = QPixmap(QStringLiteral(":/ToolBarBackgroud.png")).toImage();
    // The first, middle and last of the bar's 61 rows are compared with the same rows of the
    // picture, so it is not scaled in height. Column 100 matches the picture's column 5, as the
    // background is spread along the bar's width.
    for (int y : { 0, 30, 60 })
        QVERIFY(Same(image.pixel(100, y), QColor::fromRgba(background.pixel(5, y))));
}

QTEST_MAIN(tst_RibbonStyles)
#include "tst_ribbonstyles.moc"
