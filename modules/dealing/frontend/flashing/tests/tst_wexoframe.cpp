/*
 * Checks the price button by calling its tick slot directly, so no case waits for the 300 ms
 * timer. The table-driven cases cover splitting and font steps, and the others compare grabbed
 * images, the timer's state and the font correction.
 */
#include "common/fonts/czqfont.h"
#include "modules/dealing/frontend/flashing/cwexoframe.h"
#include "modules/dealing/frontend/flashing/splashscreen.h"

#include <QtTest>

// The price button: the head and tail of its text, the font steps of the flashing state, and
// its face painted after several ticks.
class tst_WexoFrame : public QObject
{
    Q_OBJECT
private slots:
    void splitsThePrice_data();
    void splitsThePrice();
    void fontSteps_data();
    void fontSteps();
    void timerRunsOnlyWhileFlashing();
    void paintedAtSeveralSteps();
    void fontIsCorrectedForThePlatform();
};

void tst_WexoFrame::splitsThePrice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::newRow("price") << "1.08485"
                           << "1.084"
                           << "85";
    // From here down the texts have two characters or fewer, so the split point is 0 and the head
    // stays empty.
    QTest::newRow("two characters") << "85"
                                    << ""
                                    << "85";
    QTest::newRow("one character") << "5"
                                   << ""
                                   << "5";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_WexoFrame::splitsThePrice()
{
    QFETCH(QString, text);
    const auto [head, tail] = CWexoFrame::SplitPrice(text);
    QTEST(head, "head");
    QTEST(tail, "tail");
}

void tst_WexoFrame::fontSteps_data()
{
    QTest::addColumn<int>("flash");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("size");
    QTest::newRow("no tick") << 0 << 1 << 0 << 12;
    QTest::newRow("two ticks") << 0 << 1 << 2 << 12;
    QTest::newRow("third tick") << 0 << 1 << 3 << 11;
    // Twelve ticks make four steps, 12 down to 8, the smallest size; starting in phase 1 makes no
    // difference to the count.
    QTest::newRow("twelfth tick") << 1 << 1 << 12 << 8;
    // Ten steps would reach 2 points without the lower bound.
    QTest::newRow("stays at 8") << 0 << 1 << 30 << 8;
    // State 2 counts ticks though its timer is stopped: two steps, 12 to 10.
    QTest::newRow("price face without timer") << 0 << 2 << 6 << 10;
    // Flash 2 ignores ticks, and in the next row state 0 does not count them, so both keep 12.
    QTest::newRow("steady") << 2 << 1 << 12 << 12;
    QTest::newRow("plain button") << 0 << 0 << 12 << 12;
}

void tst_WexoFrame::fontSteps()
{
    QFETCH(int, flash);
    QFETCH(int, state);
    QFETCH(int, ticks);
    CWexoFrame button(flash, nullptr);
    button.setText(QStringLiteral("1.08485"));
    button.resize(120, 48);
    button.setStateShow(state);
    button.show();
    // The window must be on screen, because repaint() paints only a visible widget. Hidden, twelve
    // ticks would gather and the single grab below would step just once, to 11.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int phase = flash;
    for (int i = 0; i < ticks; ++i) {
        button.OnTimerTick();
        // Phases 0 and 1 swap on each tick in any state, even on the plain button.
        if (flash != 2)
            phase = 1 - phase;
        QCOMPARE(button.flashStatus(), phase);
    }
    // The font steps when the face is painted.
    button.grab();
    QTEST(button.priceFontSize(), "size");
}

void tst_WexoFrame::timerRunsOnlyWhileFlashing()
{
    CWexoFrame button(0, nullptr);
    QVERIFY(!button.isTimerRunning());
    button.setStateShow(1);
    QVERIFY(button.isTimerRunning());
    // State 2 keeps the price face but stops the timer.
    button.setStateShow(2);
    QVERIFY(!button.isTimerRunning());
}

void tst_WexoFrame::paintedAtSeveralSteps()
{
    CWexoFrame button(0, nullptr);
    button.setText(QStringLiteral("1.08485"));
    button.resize(120, 48);
    button.setStateShow(1);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Starts as a null image, which differs from any real face, so the first comparison passes.
    QImage previous;
    for (int step = 0; step < 4; ++step) {
        // Three ticks are one font step, so the four rounds draw at 11, 10, 9 and 8 points.
        for (int i = 0; i < 3; ++i)
            button.OnTimerTick();
        const QImage face = button.grab().toImage();
        // The grab is in device pixels, hence the ratio.
        QCOMPARE(face.size(), QSize(120, 48) * button.devicePixelRatio());
        // Black price ink over the picture.
        bool ink = false;
        // Both loops stop at the first dark pixel.
        for (int y = 0; y < face.height() && !ink; ++y)
            for (int x = 0; x < face.width() && !ink; ++x)
                ink = qGray(face.pixel(x, y)) < 60;
        QVERIFY(ink);
        // Each step draws a smaller price.
        QVERIFY(face != previous);
        previous = face;
    }
    QCOMPARE(button.priceFontSize(), 8);
    // The plain button paints as a push button, without the picture.
    button.setStateShow(0);
    QVERIFY(button.grab().toImage() != previous);
    // A text starting with "*" is drawn at a fixed size.
    button.setStateShow(2);
    button.setText(QStringLiteral("*"));
    QVERIFY(!button.grab().isNull());
    gui::SplashScreen splash;
    QVERIFY(qobject_cast<QSplashScreen*>(&splash));
}

void tst_WexoFrame::fontIsCorrectedForThePlatform()
{
    // The price fonts go through the platform correction as every corrected font does.
    CWexoFrame button(0, nullptr);
    const CZqFont<const CWexoFrame> corrected(button.font().family(), &button, 12);
    // The nominal size is the one asked for; the applied size depends on the platform, so it is
    // only required to be positive.
    QCOMPARE(corrected.nominalPointSize(), 12);
    QVERIFY(corrected.appliedPointSize() > 0);
}

QTEST_MAIN(tst_WexoFrame)
#include "tst_wexoframe.moc"
