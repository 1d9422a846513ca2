// The kept text layouts draw and measure a text as the painter does: the same pixels for
// each alignment in rectangles the text fits and overflows, at a baseline, and the same bounds and
// advances; texts the cache leaves to the painter (several lines, tabs, a turned painter) too.

#include "gui/painters/textlayoutcache.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// Each call starts from a fresh opaque image with the same pen, so comparing two results compares
// the text pixel by pixel. The font is set before draw runs, so draw only has to place the text.
QImage Painted(const QFont& font, const std::function<void(QPainter&)>& draw)
{
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(248, 248, 248));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x7c, 0x7b, 0x68));
    draw(painter);
    return image;
}

} // namespace

// The expected picture is drawn by QPainter in the same run and never read from a file, so the
// tests do not depend on how a machine renders the font. Each test has a cache of its own, so none
// relies on what another one left behind.
class tst_TextLayoutCache : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsThePainter_data();
    void drawsAsThePainter();
    void keptLayoutsStayTheSame();
    void pastTheBounds();
};

void tst_TextLayoutCache::drawsAsThePainter_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("rect");
    // Both rectangles start away from the origin, so a layout drawn without the rectangle's offset
    // shows up as a difference.
    const QRect wide(3, 2, 77, 23);
    // At 11 pixels high this is lower than a line of the 12 and 15 pixel fonts used with it, so
    // the text overflows downwards as well as sideways.
    const QRect narrow(3, 2, 30, 11);
    QTest::newRow("price, left top") << 11 << false << "1.08550" << int(Qt::AlignLeft | Qt::AlignTop) << wide;
    QTest::newRow("price, centred across")
        << 11 << true << "1.08550" << int(Qt::AlignHCenter | Qt::AlignTop) << wide;
    QTest::newRow("time, centred") << 10 << false << "12:34" << int(Qt::AlignCenter) << QRect(4, 3, 61, 20);
    QTest::newRow("date, right") << 13 << false << "28 Dec 2026" << int(Qt::AlignRight | Qt::AlignVCenter)
                                 << wide;
    // The line's height is fractional (18.64 and 15.13 px): placed by its height rounded up,
    // the text would sit a pixel off.
    QTest::newRow("name, left, centred down a tight rectangle")
        << 16 << false << "EUR" << int(Qt::AlignLeft | Qt::AlignVCenter) << QRect(5, 1, 110, 18);
    QTest::newRow("name, left, centred down")
        << 13 << false << "Gold" << int(Qt::AlignLeft | Qt::AlignVCenter) << QRect(5, 1, 110, 18);
    QTest::newRow("cut at a narrow rectangle") << 12 << false << "1.08550" << int(Qt::AlignCenter) << narrow;
    QTest::newRow("price, bold, right, cut at a narrow rectangle")
        << 15 << true << "1.08550" << int(Qt::AlignRight | Qt::AlignVCenter) << narrow;
    // Whatever the painter does with a rectangle of no size is the expected result.
    QTest::newRow("empty rectangle") << 8 << true << "EUR/USD" << int(Qt::AlignLeft | Qt::AlignTop)
                                     << QRect(5, 5, 0, 0);
    // For this row and the two below, the test sees only the pixels: they have to agree whichever
    // way the text gets drawn.
    QTest::newRow("two lines, the painter's")
        << 11 << false << "Week-end\nmode" << int(Qt::AlignCenter) << wide;
    QTest::newRow("a tab, the painter's")
        << 11 << false << "1\t2" << int(Qt::AlignLeft | Qt::AlignTop) << wide;
    QTest::newRow("word wrap, the painter's")
        << 11 << false << "Week-end mode" << int(Qt::AlignCenter | Qt::TextWordWrap) << narrow;
}

void tst_TextLayoutCache::drawsAsThePainter()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QRect, rect);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // One cache serves both directions, so what was kept for left to right is already there when
    // the automatic direction is tried.
    TextLayoutCache cache;
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::LayoutDirectionAuto }) {
        const auto expected = Painted(font, [&](QPainter& p) {
            p.setLayoutDirection(direction);
            p.drawText(rect, flags, text);
        });
        // Twice: laid out, then from what was kept.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(Painted(font,
                         [&](QPainter& p) {
                             p.setLayoutDirection(direction);
                             cache.Draw(p, rect, flags, text);
                         }),
                expected);
            // The expected image was drawn with the integer rectangle, so the QRectF overload has
            // to land on the very same pixels.
            QCOMPARE(Painted(font,
                         [&](QPainter& p) {
                             p.setLayoutDirection(direction);
                             cache.Draw(p, QRectF(rect), flags, text);
                         }),
                expected);
        }
        // Nothing is drawn: the image only gives the painter below a device of the same size,
        // format and resolution to measure on.
        QImage measured = Painted(font, [](QPainter&) {});
        QPainter painter(&measured);
        painter.setFont(font);
        painter.setLayoutDirection(direction);
        QCOMPARE(cache.Bounds(painter, rect, flags, text), painter.boundingRect(rect, flags, text));
        // This runs for the rows with a line break or a tab too, so the advance has to follow
        // QFontMetrics there as well.
        QCOMPARE(cache.Advance(painter, text), painter.fontMetrics().horizontalAdvance(text));
    }
    // This overload takes no rectangle or flags: the point is the left end of the baseline, and 30
    // leaves room above it for the largest font in the table.
    const QPoint baseline(7, 30);
    QCOMPARE(Painted(font, [&](QPainter& p) { cache.Draw(p, baseline, text); }),
        Painted(font, [&](QPainter& p) { p.drawText(baseline, text); }));
    // A painter that scales lays the text out for its transform: drawn by the painter.
    QCOMPARE(Painted(font,
                 [&](QPainter& p) {
                     // The cache has already served this font and text at scale 1, so this also
                     // checks that nothing made for that scale is used where it would look
                     // different.
                     p.scale(1.5, 1.5);
                     cache.Draw(p, rect, flags, text);
                 }),
        Painted(font, [&](QPainter& p) {
            p.scale(1.5, 1.5);
            p.drawText(rect, flags, text);
        }));
}

// A font or a device resolution the kept layout was not made for gets a layout of its own.
void tst_TextLayoutCache::keptLayoutsStayTheSame()
{
    TextLayoutCache cache;
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(9);
    QFont large = small;
    large.setPixelSize(18);
    const QRect rect(2, 2, 150, 40);
    const QString text = QStringLiteral("1.08550");
    // The small font comes back after the large one: the same text at 18 pixels must not have
    // taken the place of the one at 9.
    for (const QFont& font : { small, large, small }) {
        QCOMPARE(Painted(font, [&](QPainter& p) { cache.Draw(p, rect, Qt::AlignCenter, text); }),
            Painted(font, [&](QPainter& p) { p.drawText(rect, Qt::AlignCenter, text); }));
    }
    QImage fine(160, 48, QImage::Format_ARGB32_Premultiplied);
    // Twice the dots per metre makes a font set in points twice as large in pixels: 8 points are
    // about 10.7 pixels at 96 dots per inch and 21.3 at 192.
    fine.setDotsPerMeterX(2 * fine.dotsPerMeterX());
    fine.setDotsPerMeterY(2 * fine.dotsPerMeterY());
    // The copy carries the doubled resolution with it. Neither image has defined contents until it
    // is filled.
    QImage expected = fine.copy();
    fine.fill(Qt::white);
    expected.fill(Qt::white);
    QFont points(QStringLiteral("DejaVu Sans"));
    // The size has to be in points here, as a pixel size would stay the same at either resolution
    // and the test would show nothing.
    points.setPointSize(8);
    // Kept at the screen's resolution first.
    QCOMPARE(Painted(points, [&](QPainter& p) { cache.Draw(p, rect, Qt::AlignLeft | Qt::AlignTop, text); }),
        Painted(points, [&](QPainter& p) { p.drawText(rect, Qt::AlignLeft | Qt::AlignTop, text); }));
    {
        QPainter painter(&fine);
        painter.setFont(points);
        // Declared after the painter, the scope is destroyed first, while the painter is still
        // active.
        const TextLayoutCache::PaintScope scope(cache, painter);
        cache.Draw(painter, rect, Qt::AlignLeft | Qt::AlignTop, text);
    }
    {
        QPainter painter(&expected);
        painter.setFont(points);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, text);
    }
    QCOMPARE(fine, expected);
}

// More texts and fonts than the cache keeps: what it lets go is laid out again, the same.
void tst_TextLayoutCache::pastTheBounds()
{
    TextLayoutCache cache;
    const QRect rect(2, 2, 150, 40);
    QFont first(QStringLiteral("DejaVu Sans"));
    first.setPixelSize(10);
    const QString text = QStringLiteral("1.08550");
    // Returns a bool, so that each check below is a single QVERIFY on a font and a text.
    const auto same = [&](const QFont& font, const QString& shown) {
        return Painted(font, [&](QPainter& p) { cache.Draw(p, rect, Qt::AlignCenter, shown); })
            == Painted(font, [&](QPainter& p) { p.drawText(rect, Qt::AlignCenter, shown); });
    };
    // Lays the text out before the flood below, so that there is something for the cache to let
    // go.
    QVERIFY(same(first, text));
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Gives 1500 different texts in 90 font sizes, from 6 to 95 pixels, with the size changing at
    // each step.
    for (int i = 0; i < 1500; ++i) {
        QFont font = first;
        font.setPixelSize(6 + i % 90);
        painter.setFont(font);
        // Measuring is enough to fill the cache, so an image of 8 by 8 pixels will do.
        cache.Bounds(painter, rect, Qt::AlignCenter, QString::number(i));
    }
    painter.end();
    QVERIFY(same(first, text));
    QFont other = first;
    // The text 1499 was last measured at 65 pixels, as 1499 % 90 is 59. Drawn at 11 pixels it must
    // not get that layout.
    other.setPixelSize(11);
    QVERIFY(same(other, QStringLiteral("1499")));
}

QTEST_MAIN(tst_TextLayoutCache)
#include "tst_textlayoutcache.moc"
