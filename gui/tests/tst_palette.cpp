/*
 * Checks the mapping between palette offsets and colours in both directions, and the swatch image
 * that goes with each offset. Colours are packed as 0xRRGGBB without alpha, and -1 stands for a
 * colour that is not in the palette.
 */
#include "gui/palette/palette.h"

#include <QImage>
#include <QtTest>

class tst_Palette : public QObject
{
    Q_OBJECT

private slots:
    void colourForOffset_data();
    void colourForOffset();
    void offsetForColour_data();
    void offsetForColour();
    void colourOutsidePaletteIsKept();
    void rgbDataDropsAlpha();
    void swatchesShowTheirColour();
};

void tst_Palette::colourForOffset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("rgb");
    QTest::newRow("red") << 0 << quint32(0xED1C24);
    QTest::newRow("aqua") << 4 << quint32(0x00A2E8);
    QTest::newRow("purple") << 6 << quint32(0xA349A4);
    // The valid offsets are 0 to 6, so 7 and -1 are the nearest wrong ones on either side. Both
    // give 0 when no fallback is passed.
    QTest::newRow("past the end") << 7 << quint32(0);
    QTest::newRow("negative") << -1 << quint32(0);
}

void tst_Palette::colourForOffset()
{
    QFETCH(int, offset);
    QFETCH(quint32, rgb);
    QCOMPARE(quint32(Model::GetColorForOffset(offset)), rgb);
}

void tst_Palette::offsetForColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("offset");
    QTest::newRow("green") << QColor(QStringLiteral("#1d9441")) << 3;
    QTest::newRow("orange") << QColor(QStringLiteral("#F26100")) << 1;
    // One step away in blue is already no match; there is no search for the nearest colour.
    QTest::newRow("almost green") << QColor(QStringLiteral("#1d9442")) << -1;
    // The alpha of a QColor is dropped before the lookup, so this still finds offset 5.
    QTest::newRow("half-transparent blue") << QColor(0x2b, 0x33, 0x9f, 128) << 5;
}

void tst_Palette::offsetForColour()
{
    QFETCH(QColor, colour);
    QFETCH(int, offset);
    QCOMPARE(Model::GetOffsetForColor(colour), offset);
}

void tst_Palette::colourOutsidePaletteIsKept()
{
    // A packed value with an alpha byte is not a palette colour either.
    QCOMPARE(Model::GetOffsetForColor(0xFF1D9441ul), -1);
    const std::uint32_t lineColour = 0x123456;
    // 0x123456 is not in the palette, so shown is -1 and the fallback returns the colour
    // unchanged. With the valid offset 2 the fallback is ignored.
    const int shown = Model::GetOffsetForColor(static_cast<unsigned long>(lineColour));
    QCOMPARE(Model::GetColorForOffset(shown, lineColour), lineColour);
    QCOMPARE(Model::GetColorForOffset(2, lineColour), std::uint32_t(0xFDC400));
}

void tst_Palette::rgbDataDropsAlpha()
{
    QCOMPARE(Model::GetRgbData(QColor(0x2b, 0x33, 0x9f, 128)), std::uint32_t(0x2B339F));
}

void tst_Palette::swatchesShowTheirColour()
{
    for (int offset = 0; offset < Model::PaletteSize; ++offset) {
        const QImage swatch(Model::GetSwatchForOffset(offset));
        QVERIFY2(!swatch.isNull(), qPrintable(Model::GetSwatchForOffset(offset)));
        // The centre stands for the swatch's colour, away from any border. pixel() returns alpha
        // in the top byte, which the mask removes before comparing.
        const QRgb centre = swatch.pixel(swatch.width() / 2, swatch.height() / 2);
        QCOMPARE(quint32(centre & 0xFFFFFF), quint32(Model::GetColorForOffset(offset)));
    }
    // PaletteSize is the first offset past the end and has no image path.
    QVERIFY(Model::GetSwatchForOffset(Model::PaletteSize).isEmpty());
}

// QImage works without a GUI application, so a core one is enough.
QTEST_GUILESS_MAIN(tst_Palette)
#include "tst_palette.moc"
