/*
 * Checks the font helpers against fixed expected values: size tables in both directions, the font
 * wrapper, widened metrics, text cutting, drop-down width and palette spreading. Most tests come
 * in pairs, where a data slot fills named columns and the slot beside it fetches them by the same
 * names and types, so a renamed column has to change in both. Each test builds its own tables,
 * fonts and widgets, so none relies on another having run. Platform tables are picked by
 * constructor argument where possible; the two tests of the font classes use the running
 * platform's table and skip anywhere but on Linux.
 */
#include "common/fonts/coperationsystemfontcorrection_p.h"
#include "common/fonts/czqfont.h"
#include "common/fonts/czqfontmetrics.h"
#include "common/fonts/widgetfunctions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// Fills the template parameter of CZqFont; the test needs no more than an address that it can
// compare.
struct NoModule
{
};

QFont styled(const QString& family, int pointSize, bool bold, bool italic)
{
    QFont font(family, pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// setPixelSize() makes pointSize() return -1, so such a font offers no point size to look up in a
// table.
QFont pixelFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class tst_FontCorrection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row.
    void macCorrectsForward_data();
    void macCorrectsForward();
    void macCorrectsBackward_data();
    void macCorrectsBackward();
    void firstEntryOfAKeyStays();
    void linuxKeepsNominalSizes_data();
    void linuxKeepsNominalSizes();
    void fontKeepsNominalAndAppliedSizes();
    void fontTakenAsCorrected();
    void metricsWidenByATenth_data();
    void metricsWidenByATenth();
    void cutStringEndsInDots_data();
    void cutStringEndsInDots();
    void dropDownWidth_data();
    void dropDownWidth();
    void paletteColourReachesDescendants();
};

// Courier New 7 becomes 11, and 11 is itself a key that leads to 14. Both rows hold only if a
// result is not looked up a second time.
void tst_FontCorrection::macCorrectsForward_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QFont>("corrected");
    QTest::newRow("Arial 10") << QFont("Arial", 10) << QFont("Arial", 14);
    QTest::newRow("Courier New 7") << QFont("Courier New", 7) << QFont("Courier New", 11);
    QTest::newRow("Courier New 11") << QFont("Courier New", 11) << QFont("Courier New", 14);
    QTest::newRow("Tahoma 14") << QFont("Tahoma", 14) << QFont("Tahoma", 18);
    // Weight and slant must come through while the size goes from 8 to 11.
    QTest::newRow("bold italic Tahoma 8")
        << styled("Tahoma", 8, true, true) << styled("Tahoma", 11, true, true);
    QTest::newRow("bold Courier New 9")
        << styled("Courier New", 9, true, false) << styled("Courier New", 13, true, false);
    // Sizes 6 and 15 lie outside the corrected sizes and stay as they are.
    QTest::newRow("Arial 6") << QFont("Arial", 6) << QFont("Arial", 6);
    QTest::newRow("Arial 15") << QFont("Arial", 15) << QFont("Arial", 15);
    QTest::newRow("other family") << QFont("Lucida Grande", 10) << QFont("Lucida Grande", 10);
    // Arial with 10 points would become 14, but 10 pixels are left alone.
    QTest::newRow("pixel size") << pixelFont("Arial", 10) << pixelFont("Arial", 10);
}

void tst_FontCorrection::macCorrectsForward()
{
    QFETCH(QFont, font);
    QFETCH(QFont, corrected);
    // Naming the platform selects the Mac table on whatever system the test runs.
    const COperationSystemFontCorrection mac(COperationSystemFontCorrection::MacOS);
    mac.Correct(font);
    // QFont equality also covers family, weight and slant, so a lost style fails here as well as a
    // wrong size.
    QCOMPARE(font, corrected);
}

// The inverse looks for a size among the corrected ones. Arial 15 shows the difference: forward it
// is no key and stays, backward it is the result of 11 and becomes 11.
void tst_FontCorrection::macCorrectsBackward_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QFont>("nominal");
    QTest::newRow("Arial 14") << QFont("Arial", 14) << QFont("Arial", 10);
    QTest::newRow("Arial 15") << QFont("Arial", 15) << QFont("Arial", 11);
    QTest::newRow("Arial 13 is no value") << QFont("Arial", 13) << QFont("Arial", 13);
    // Both 10 and 11 are corrected to 14, so the way back is ambiguous and gives the smaller, 10.
    // A Courier New 11 corrected and inverted therefore ends as 10.
    QTest::newRow("Courier New 14 of two keys") << QFont("Courier New", 14) << QFont("Courier New", 10);
    QTest::newRow("bold italic Tahoma 11")
        << styled("Tahoma", 11, true, true) << styled("Tahoma", 8, true, true);
    QTest::newRow("Arial 6") << QFont("Arial", 6) << QFont("Arial", 6);
    QTest::newRow("other family") << QFont("Lucida Grande", 10) << QFont("Lucida Grande", 10);
    QTest::newRow("pixel size") << pixelFont("Arial", 14) << pixelFont("Arial", 14);
}

void tst_FontCorrection::macCorrectsBackward()
{
    QFETCH(QFont, font);
    QFETCH(QFont, nominal);
    const COperationSystemFontCorrection mac(COperationSystemFontCorrection::MacOS);
    mac.InvertCorrect(font);
    QCOMPARE(font, nominal);
}

// The second Insert uses an equal key and must not overwrite the first: 9 leads to 12, not 20.
void tst_FontCorrection::firstEntryOfAKeyStays()
{
    COperationSystemFontCorrection table(COperationSystemFontCorrection::Linux);
    // The Linux table starts empty, so the entries inserted below are the only ones that can
    // match.
    QVERIFY(table.IsEmpty());
    table.Insert(QFont("Arial", 9), QFont("Arial", 12));
    table.Insert(QFont("Arial", 9), QFont("Arial", 20));
    QFont font("Arial", 9);
    table.Correct(font);
    QCOMPARE(font.pointSize(), 12);
}

void tst_FontCorrection::linuxKeepsNominalSizes_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("Arial 10") << QFont("Arial", 10);
    QTest::newRow("Courier New 14") << QFont("Courier New", 14);
    QTest::newRow("Tahoma 8") << QFont("Tahoma", 8);
}

// Linux draws point sizes as the designers saw them.
void tst_FontCorrection::linuxKeepsNominalSizes()
{
    QFETCH(QFont, font);
    const COperationSystemFontCorrection onLinux(COperationSystemFontCorrection::Linux);
    QVERIFY(onLinux.IsEmpty());
    // Correct and InvertCorrect change their argument in place, so each direction gets its own
    // copy and the original stays for comparison.
    QFont forward = font;
    onLinux.Correct(forward);
    QCOMPARE(forward, font);
    QFont backward = font;
    onLinux.InvertCorrect(backward);
    QCOMPARE(backward, font);
}

void tst_FontCorrection::fontKeepsNominalAndAppliedSizes()
{
    if (COperationSystemFontCorrection::CurrentPlatform() != COperationSystemFontCorrection::Linux)
        QSKIP("The sizes below are those of the Linux table");
    NoModule module;
    // The checks below tell the two booleans apart: true is the italic setting, false is the flag.
    CZqFont<NoModule> font(QStringLiteral("Arial"), &module, 10, QFont::Bold, true, false);
    QCOMPARE(font.module(), &module);
    QVERIFY(!font.flag());
    QCOMPARE(font.nominalPointSize(), 10);
    QCOMPARE(font.appliedPointSize(), 10);
    QCOMPARE(font.font().weight(), QFont::Bold);
    QVERIFY(font.font().italic());
    font.setPointSize(7);
    QCOMPARE(font.nominalPointSize(), 7);
    QCOMPARE(font.appliedPointSize(), 7);
    // The family changes after the size did, so the font must be rebuilt from 7 and not from the
    // 10 it was constructed with, and must still be bold.
    font.setFamily(QStringLiteral("Courier New"));
    QCOMPARE(font.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(font.font().pointSize(), 7);
    QCOMPARE(font.appliedPointSize(), 7);
    QCOMPARE(font.font().weight(), QFont::Bold);
}

void tst_FontCorrection::fontTakenAsCorrected()
{
    if (COperationSystemFontCorrection::CurrentPlatform() != COperationSystemFontCorrection::Linux)
        QSKIP("The sizes below are those of the Linux table");
    // Gives the two virtual setters empty bodies, because the test only reads what the base
    // constructor stored.
    struct Plain : CZqFontBase
    {
        using CZqFontBase::CZqFontBase;
        void setFamily(const QString&) override { }
        void setPointSize(int) override { }
    };
    // The second argument says that the size is already corrected, so 11 must be applied as given.
    const Plain corrected(QFont("Tahoma", 11), true);
    QCOMPARE(corrected.font(), QFont("Tahoma", 11));
    QCOMPARE(corrected.nominalPointSize(), 11);
    QCOMPARE(corrected.appliedPointSize(), 11);
    // A pixel font has no point size; the nominal size reports -1 while the 11 pixels survive.
    const Plain pixels(pixelFont("Tahoma", 11), true);
    QCOMPARE(pixels.font().pixelSize(), 11);
    QCOMPARE(pixels.nominalPointSize(), -1);
}

// The widened value is cut, not rounded: 9 gives 9.9 and stays 9, whereas 10 gives exactly 11.
void tst_FontCorrection::metricsWidenByATenth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("corrected");
    QTest::newRow("10") << 10 << 11;
    QTest::newRow("9") << 9 << 9;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-10") << -10 << -11;
    QTest::newRow("100") << 100 << 110;
}

void tst_FontCorrection::metricsWidenByATenth()
{
    QFETCH(int, width);
    QFETCH(int, corrected);
    QCOMPARE(CZqFontMetrics::CorrectWidth(width), corrected);
    const QFont font("DejaVu Sans", 12);
    const QFontMetrics plain(font);
    const CZqFontMetrics wide(font);
    // Expected widths come from plain metrics of the same font, so the test does not depend on
    // which font the system really supplies. The factor applies to the whole text: three
    // characters of width 9 give 27 and then 29, while widening each one would leave 27.
    QCOMPARE(
        wide.width(QStringLiteral("Solvane")), int(plain.horizontalAdvance(QStringLiteral("Solvane")) * 1.1));
    QCOMPARE(
        wide.width(QStringLiteral("Solvane"), 3), int(plain.horizontalAdvance(QStringLiteral("Sol")) * 1.1));
    QCOMPARE(wide.width(QChar('W')), int(plain.horizontalAdvance(QChar('W')) * 1.1));
}

void tst_FontCorrection::cutStringEndsInDots_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("cut");
    // The dots are added even when the text fits, so callers should not expect an unchanged
    // string.
    QTest::newRow("fits") << "EURUSD" << 1000 << "EURUSD...";
    QTest::newRow("empty") << "" << 1000 << "...";
    // A room of -1 is exactly the width of the expected result.
    QTest::newRow("shortened") << "EURUSD" << -1 << "EURU...";
    // From 7 characters the cut passes 5 and reaches 3; the room is exactly the width of those 3
    // with the dots.
    QTest::newRow("two characters at a time") << "EURUSDX" << -1 << "EUR...";
    // The dots remain even if they are wider than the room, so the result can exceed it.
    QTest::newRow("no room") << "EURUSD" << 1 << "...";
    // Taking pairs from 7 characters leaves a single one, and the last step has to remove that too
    // instead of running below zero.
    QTest::newRow("odd length, no room") << "EURUSDX" << 1 << "...";
}

void tst_FontCorrection::cutStringEndsInDots()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, cut);
    const QFontMetrics metrics(QFont("DejaVu Sans", 12));
    // Widths depend on the font found at run time, so the table cannot hold them; they are
    // measured with the metrics that CutString receives.
    if (room < 0)
        room = metrics.horizontalAdvance(cut);
    QCOMPARE(Common::CutString(text, room, metrics), cut);
}

// A fixed value of 0 or more is the expected width itself; -1 means the widest entry plus extra.
void tst_FontCorrection::dropDownWidth_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("fixed");
    // A maximum of 0 means no upper bound. Taken literally it would cut the width to 0.
    QTest::newRow("no bounds") << 20 << 0 << 0 << 20 << -1;
    QTest::newRow("raised to the minimum") << 0 << 5000 << 0 << 0 << 5000;
    QTest::newRow("cut to the maximum") << 0 << 0 << 3 << 0 << 3;
    QTest::newRow("within bounds") << 4 << 1 << 5000 << 4 << -1;
}

void tst_FontCorrection::dropDownWidth()
{
    QFETCH(int, margin);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, extra);
    QFETCH(int, fixed);
    QComboBox box;
    // The widest entry stands in the middle, so looking at just the first or last one gives a
    // wrong width.
    box.addItems({ QStringLiteral("M1"), QStringLiteral("A much longer period name"), QStringLiteral("H4") });
    Common::ComputeMinmimumDropDown(&box, margin, minimum, maximum);
    const int widest
        = QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("A much longer period name"));
    // The width belongs to the popup's view, not to the box, whose size policy is checked
    // separately.
    QCOMPARE(box.view()->minimumWidth(), fixed >= 0 ? fixed : widest + extra);
    QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(box.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

void tst_FontCorrection::paletteColourReachesDescendants()
{
    // The widget on the stack owns its descendants through the parent links and deletes them at
    // the end.
    QWidget top;
    auto* child = new QWidget(&top);
    auto* grandchild = new QLabel(child);
    const QColor red(200, 10, 10);
    SetPaletteColor(&top, QPalette::WindowText, red, QPalette::Active, false);
    QCOMPARE(top.palette().color(QPalette::Active, QPalette::WindowText), red);
    // Without `children` the descendants only inherit; they hold no palette of their own.
    QVERIFY(!grandchild->testAttribute(Qt::WA_SetPalette));

    // Another colour and another group than before, so the last check of this step can show that
    // the active red was not overwritten.
    const QColor blue(10, 10, 200);
    SetPaletteColor(&top, QPalette::WindowText, blue, QPalette::Disabled, true);
    QVERIFY(grandchild->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(grandchild->palette().color(QPalette::Disabled, QPalette::WindowText), blue);
    QCOMPARE(child->palette().color(QPalette::Disabled, QPalette::WindowText), blue);
    // A brush can carry a colour and still paint nothing if its style is NoBrush, so the style is
    // checked apart from the colour.
    QCOMPARE(grandchild->palette().brush(QPalette::Disabled, QPalette::WindowText).style(), Qt::SolidPattern);
    QCOMPARE(top.palette().color(QPalette::Active, QPalette::WindowText), red);

    SetPaletteColor(&top, QPalette::Base, blue, QPalette::All, true);
    QCOMPARE(grandchild->palette().color(QPalette::Inactive, QPalette::Base), blue);
    // A null widget must be accepted; the test passes by getting past this call.
    SetPaletteColor(nullptr, QPalette::Base, blue, QPalette::All, true);
}

// Widgets and font metrics need a QApplication, which this macro creates. The moc output is
// included below it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_FontCorrection)
#include "tst_fontcorrection.moc"
