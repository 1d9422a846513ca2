/*
 * Paints button styles into transparent images and reads pixels back to learn which picture,
 * opacity or text colour was used. StatePieces gives each of the six states its own colour and
 * darkens it by a shade, ButtonOption describes a button without needing a widget, and Paint runs
 * the style on that description. AddStateRows feeds both the state number test and the painting
 * test, so the two share one numbering. The last tests go through a real QPushButton and the
 * styles factory.
 */
#include "gui/factories/macstylesfactory.h"
#include "gui/factories/stylesfactory.h"
#include "gui/painters/imagebuttonpainter.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/styles/buttonstyle.h"
#include "guitestmodule.h"
#include "pixeltools.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

using namespace GuiStyles;
using namespace PixelTools;

namespace {

// One colour per state so that a pixel tells which list entry was drawn.
const QColor StateColours[6] = { Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow };

// Entry i has the colour of state i, darkened by the given percentage. Red stays at 255 for a
// shade of 100 and drops to about 170 for 150 and 127 for 200, which lets a pixel tell the pieces
// apart as well as the states.
QList<QPixmap> StatePieces(int w, int h, int shade)
{
    QList<QPixmap> pieces;
    for (const QColor& c : StateColours)
        pieces << Solid(w, h, c.darker(shade));
    return pieces;
}

// Both text colours are set here so that the painted titles do not depend on the platform's
// palette.
QStyleOptionButton ButtonOption(QStyle::State state, const QRect& rect = QRect(0, 0, 60, 20))
{
    QStyleOptionButton option;
    option.rect = rect;
    option.state = state;
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    return option;
}

// The canvas starts fully transparent, so whatever has alpha afterwards was drawn by the style.
// The option may be null, which one test uses.
QImage Paint(const QStyle& style, const QStyleOption* option, int w = 60, int h = 20)
{
    QImage image = Canvas(w, h);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_PushButton, option, &painter);
    return image;
}

} // namespace

class tst_ButtonStyles : public QObject
{
    Q_OBJECT

private slots:
    void stateNumber_data();
    void stateNumber();
    void rowPiecesFollowTheState_data();
    void rowPiecesFollowTheState();
    void disabledButtonIsHalfOpaqueButItsTitleIsNot();
    void missingPieceWidensTheMiddle();
    void topTextMarginRaisesTheTitle();
    void checkedTitleUsesHighlightedText();
    void imagePainterTilesAndSkipsStatesBeyondItsList();
    void mismatchedOptionDrawsNothing_data();
    void mismatchedOptionDrawsNothing();
    void styledPushButtonPaintsItsPieces();
    void factoryHandsOutNewObjects();
};

namespace {

// The expected number is 0 for normal, 1 for hover and 2 for pressed, plus 3 when checked, and
// pressed wins over hover. Checked and pressed gives 3 + 2 = 5.
void AddStateRows(bool withDisabled)
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");
    const int on = QStyle::State_Enabled;
    QTest::newRow("normal") << on << 0;
    QTest::newRow("hover") << (on | QStyle::State_MouseOver) << 1;
    QTest::newRow("pressed") << (on | QStyle::State_Sunken) << 2;
    QTest::newRow("pressed and hovered") << (on | QStyle::State_Sunken | QStyle::State_MouseOver) << 2;
    QTest::newRow("checked") << (on | QStyle::State_On) << 3;
    QTest::newRow("checked hovered") << (on | QStyle::State_On | QStyle::State_MouseOver) << 4;
    QTest::newRow("checked pressed") << (on | QStyle::State_On | QStyle::State_Sunken) << 5;
    // The painting test leaves out the disabled rows, since half opacity would fail its comparison
    // with opaque colours.
    if (!withDisabled)
        return;
    // Without State_Enabled, hover and press no longer count but checked does, hence 0 here and 3
    // in the next row.
    QTest::newRow("disabled hovered pressed") << int(QStyle::State_MouseOver | QStyle::State_Sunken) << 0;
    QTest::newRow("disabled checked pressed") << int(QStyle::State_On | QStyle::State_Sunken) << 3;
}

} // namespace

void tst_ButtonStyles::stateNumber_data()
{
    AddStateRows(true);
}

void tst_ButtonStyles::stateNumber()
{
    QFETCH(int, flags);
    QFETCH(int, expected);
    QStyleOption option;
    option.state = QStyle::State(flags);
    QCOMPARE(int(ButtonStyle::GetState(&option)), expected);
}

void tst_ButtonStyles::rowPiecesFollowTheState_data()
{
    AddStateRows(false);
}

void tst_ButtonStyles::rowPiecesFollowTheState()
{
    QFETCH(int, flags);
    QFETCH(int, expected);
    ButtonStyle style(std::make_shared<RowImagesButtonPainter>(
        StatePieces(10, 20, 100), StatePieces(10, 20, 150), StatePieces(10, 20, 200)));
    const QStyleOptionButton option = ButtonOption(QStyle::State(flags));
    const QImage image = Paint(style, &option);
    // With pieces 10 pixels wide on a 60-pixel button, x = 2 lies in the left piece, 30 in the
    // middle (10 to 49) and 57 in the right one (50 to 59). The shade proves the piece, the colour
    // the state.
    QVERIFY(Same(image.pixel(2, 10), StateColours[expected].darker(100)));
    QVERIFY(Same(image.pixel(30, 10), StateColours[expected].darker(150)));
    QVERIFY(Same(image.pixel(57, 10), StateColours[expected].darker(200)));
}

void tst_ButtonStyles::disabledButtonIsHalfOpaqueButItsTitleIsNot()
{
    ButtonStyle style(std::make_shared<RowImagesButtonPainter>(
        StatePieces(10, 20, 100), StatePieces(10, 20, 150), StatePieces(10, 20, 200)));
    // State_None lacks State_Enabled, which makes this a disabled button.
    QStyleOptionButton option = ButtonOption(QStyle::State_None, QRect(0, 0, 60, 40));
    option.palette.setColor(QPalette::Text, QColor(0, 0, 255));
    QPixmap icon = Solid(8, 8, Qt::white);
    option.icon = QIcon(icon);
    option.iconSize = QSize(8, 8);
    option.text = QStringLiteral("IIII");
    QImage image = Canvas(60, 40);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        QFont font;
        // Letters this large have strokes with fully covered pixels, which the search for pure
        // blue below relies on.
        font.setPixelSize(30);
        painter.setFont(font);
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
    }
    // State-0 pieces at half opacity.
    QVERIFY(qAbs(qAlpha(image.pixel(2, 2)) - 128) <= 1);
    // The image format is not premultiplied, so red still reads 255 and the half opacity shows in
    // alpha alone.
    QCOMPARE(qRed(image.pixel(2, 2)), 255);
    // The icon, centred, is half opaque over the half opaque background.
    const QRgb iconPixel = image.pixel(30, 20);
    // Half opacity over half opacity gives 0.5 + 0.5 * 0.5 = 0.75, or about 191 of 255, in the
    // middle of this range.
    QVERIFY(qAlpha(iconPixel) >= 180 && qAlpha(iconPixel) <= 200);
    // Somewhere the title is drawn in its full Text colour.
    bool opaqueTitle = false;
    for (int y = 0; y < 40 && !opaqueTitle; ++y)
        for (int x = 0; x < 60 && !opaqueTitle; ++x)
            opaqueTitle = Same(image.pixel(x, y), QColor(0, 0, 255));
    QVERIFY(opaqueTitle);
}

void tst_ButtonStyles::missingPieceWidensTheMiddle()
{
    // The null left pixmap takes up no width, so the middle piece starts at x = 0 and runs to 49,
    // while the right piece keeps 50 to 59.
    ButtonStyle style(std::make_shared<RowImagesButtonPainter>(QList<QPixmap>() << QPixmap(),
        QList<QPixmap>() << Solid(10, 20, Qt::green), QList<QPixmap>() << Solid(10, 20, Qt::blue)));
    const QStyleOptionButton option = ButtonOption(QStyle::State_Enabled);
    const QImage image = Paint(style, &option);
    QVERIFY(Same(image.pixel(0, 10), Qt::green));
    QVERIFY(Same(image.pixel(49, 10), Qt::green));
    QVERIFY(Same(image.pixel(50, 10), Qt::blue));
}

void tst_ButtonStyles::topTextMarginRaisesTheTitle()
{
    // With an empty picture list no background is painted, so the ink bounds are those of the
    // title alone.
    ButtonStyle style(std::make_shared<ImageButtonPainter>(QList<QPixmap>()));
    QStyleOptionButton option = ButtonOption(QStyle::State_Enabled, QRect(0, 0, 80, 40));
    option.text = QStringLiteral("Hx");
    const QRect plain = InkBounds(Paint(style, &option, 80, 40));
    style.SetTopMarginText(4);
    const QRect raised = InkBounds(Paint(style, &option, 80, 40));
    QVERIFY(!plain.isEmpty());
    // The whole rectangle is compared, so the title has to keep its size and horizontal place and
    // move up by exactly 4 pixels.
    QCOMPARE(raised, plain.translated(0, -4));
}

void tst_ButtonStyles::checkedTitleUsesHighlightedText()
{
    ButtonStyle style(std::make_shared<ImageButtonPainter>(QList<QPixmap>()));
    QStyleOptionButton option = ButtonOption(QStyle::State_Enabled | QStyle::State_On, QRect(0, 0, 80, 40));
    option.palette.setColor(QPalette::HighlightedText, QColor(255, 0, 0));
    option.text = QStringLiteral("IIII");
    const QImage image = Paint(style, &option, 80, 40);
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    // Transparent pixels within the bounds are skipped, as they carry no title colour.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                QCOMPARE(qGreen(image.pixel(x, y)), 0);
}

void tst_ButtonStyles::imagePainterTilesAndSkipsStatesBeyondItsList()
{
    QPixmap tile = Solid(4, 4, Qt::red);
    {
        // The blue corner marks where each 4 by 4 tile begins, so (4, 4) is blue again and (5, 5)
        // red. The scope ends this painter before the pixmap is copied into the list.
        QPainter p(&tile);
        p.fillRect(0, 0, 1, 1, Qt::blue);
    }
    ButtonStyle style(std::make_shared<ImageButtonPainter>(QList<QPixmap>() << tile));
    QStyleOptionButton option = ButtonOption(QStyle::State_Enabled);
    QImage image = Paint(style, &option);
    QVERIFY(Same(image.pixel(0, 0), Qt::blue));
    QVERIFY(Same(image.pixel(4, 4), Qt::blue));
    QVERIFY(Same(image.pixel(5, 5), Qt::red));
    // Hover is state 1, past the end of the one-entry list, so nothing may be painted.
    option.state |= QStyle::State_MouseOver;
    QVERIFY(InkBounds(Paint(style, &option)).isEmpty());
}

// The kind is an index into the options array of the test: a null pointer, an option of the base
// type and a button option with a low version.
void tst_ButtonStyles::mismatchedOptionDrawsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no option") << 0;
    QTest::newRow("plain option") << 1;
    QTest::newRow("version 0") << 2;
}

void tst_ButtonStyles::mismatchedOptionDrawsNothing()
{
    QFETCH(int, kind);
    ButtonStyle style(std::make_shared<ImageButtonPainter>(QList<QPixmap>() << Solid(4, 4, Qt::red)));
    QStyleOption plain;
    plain.rect = QRect(0, 0, 60, 20);
    QStyleOptionButton old = ButtonOption(QStyle::State_Enabled);
    // qstyleoption_cast refuses an option whose version is below that of the requested type, even
    // when the type itself matches.
    old.version = 0;
    const QStyleOption* options[] = { nullptr, &plain, &old };
    QVERIFY(InkBounds(Paint(style, options[kind])).isEmpty());
}

void tst_ButtonStyles::styledPushButtonPaintsItsPieces()
{
    // The style is declared before the button because setStyle does not take ownership; this way
    // it outlives the widget that uses it.
    ButtonStyle style(std::make_shared<RowImagesButtonPainter>(
        StatePieces(10, 20, 100), StatePieces(10, 20, 150), StatePieces(10, 20, 200)));
    QPushButton button;
    button.setStyle(&style);
    button.setFixedSize(60, 20);
    // grab() renders the widget without showing it, so no window is needed.
    const QImage image = button.grab().toImage();
    QVERIFY(Same(image.pixel(1, 10), QColor(Qt::red)));
    QVERIFY(Same(image.pixel(58, 10), QColor(Qt::red).darker(200)));
}

void tst_ButtonStyles::factoryHandsOutNewObjects()
{
    const auto first = StylesFactory::GetInstance();
    const auto second = StylesFactory::GetInstance();
    QVERIFY(first && second);
    QVERIFY(first != second);
    // The factory is returned through a general type, so a dynamic_cast is needed to tell the
    // concrete class.
    QVERIFY(dynamic_cast<MacStylesFactory*>(first.get()));
    const auto a = first->CreateButtonStyle(QList<QPixmap>() << Solid(4, 4, Qt::red));
    const auto b = first->CreateButtonStyle(QList<QPixmap>() << Solid(4, 4, Qt::red));
    QVERIFY(dynamic_cast<ButtonStyle*>(a.get()));
    // Equal picture lists still give two separate style objects, so nothing is shared through a
    // cache of styles.
    QVERIFY(a != b);
}

QTEST_MAIN(tst_ButtonStyles)
#include "tst_buttonstyles.moc"
