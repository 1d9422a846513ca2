// The pieces the chart draws over its panes, probed by their pixels: the instrument caption with
// its coloured "USD", the indicator and drawing-tool panels and the picture button of a chart
// window of the real module on the kit's fake core.

#include "chartfixture.h"
#include "chartseries.h"

#include "api/corerecords.h"
#include "framework/levels/levelsmanager.h"
#include "gui/combo/clickablelabel.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/panels/indicatorpanelview.h"
#include "modules/chart/panels/instrumentpanel.h"
#include "modules/chart/panels/linestudypanelview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// Where the coloured and the black strokes of the caption's name row lie.
struct Strokes
{
    // The bounds start inverted, so the first matching pixel sets both ends, and a right end still
    // at -1 means that no such pixel was found.
    int blueLeft = INT_MAX, blueRight = -1, blackLeft = INT_MAX, blackRight = -1;
    bool hasBlue() const { return blueRight >= 0; }
    bool hasBlack() const { return blackRight >= 0; }
};

// Scans the full width of the rows from top up to, but not including, bottom, and widens the
// bounds of a colour with each pixel that counts as it.
Strokes Probe(const QImage& image, int top, int bottom)
{
    Strokes s;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels are sorted by channel differences, not exact colours, so smoothed glyph edges
            // can count too. For example (32, 64, 160) is blue, as 160 - 32 = 128 and 160 is below
            // 200; (60, 60, 60) is black; white has no difference and a red of 255, so it is
            // neither.
            if (c.blue() - c.red() > 30 && c.blue() < 200) {
                s.blueLeft = std::min(s.blueLeft, x);
                s.blueRight = std::max(s.blueRight, x);
            } else if (c.red() < 120 && std::abs(c.red() - c.blue()) < 12
                && std::abs(c.red() - c.green()) < 12) {
                s.blackLeft = std::min(s.blackLeft, x);
                s.blackRight = std::max(s.blackRight, x);
            }
        }
    }
    return s;
}

// Draws on a white canvas of fixed size, so that the background falls in neither of Probe()'s
// colours and two drawings can be compared as whole images.
QImage DrawPanel(InstrumentPanel& panel)
{
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    panel.Draw(painter);
    return image;
}

// One solid green, which pictureButtonSize() looks for by its exact value to find where the
// picture was drawn.
QPixmap Picture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(QColor(0x20, 0xa0, 0x20));
    return picture;
}

// Counts the button's press events reaching the chart window.
class PressCounter : public QObject
{
public:
    int presses = 0;
    // Returning false lets the event go on to the window, so counting changes nothing. The tests
    // read the count without running an event loop in between, so a press must be delivered at
    // once to be counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Type(CPicButton::kPressEvent))
            ++presses;
        return false;
    }
};

// Calls the button's handler directly, past the window's own mouse handling. The point is in the
// same coordinates as the button's rectangle.
void Move(CPicButton& button, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    button.mouseMoveEvent(&event);
}

void Press(CPicButton& button, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    button.mousePressEvent(&event);
}

} // namespace

// The test functions share one chart module, one widget in m_host and the module's level. The
// widget's cursor carries over from test to test, so those that check it set it first; event
// filters are taken off by the test that installed them. The caption and panel tests build their
// own objects and need only the running application.
class tst_ChartPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If a check here fails, Qt Test skips the test functions, so they can use m_widget
        // without testing it for null.
        QVERIFY(m_chart.start());
        m_host.resize(400, 300);
        m_host.show();
        m_widget = m_chart.create(&m_host);
        QVERIFY(m_widget);
    }
    // Runs before each test function and each data row, which undoes the level a former test left
    // behind, such as the 2 at the end of pictureButtonHiddenByPolicy().
    void init() { SetLevel(5); }

    void instrumentCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("usd"); // 0 none, 1 on the right, 2 on the left, 3 alone
        QTest::newRow("EURUSD") << "EURUSD" << 1;
        QTest::newRow("USDJPY") << "USDJPY" << 2;
        QTest::newRow("GBPJPY") << "GBPJPY" << 0;
        QTest::newRow("USDUSD") << "USDUSD" << 3;
    }
    void instrumentCaption()
    {
        QFETCH(QString, name);
        QFETCH(int, usd);
        InstrumentPanel panel(nullptr);
        panel.SetInstrumentName(name);
        panel.SetTimeframeName(QStringLiteral("1 hour"));
        const QImage first = DrawPanel(panel);
        // A second drawing must give the same image: drawing may not leave anything in the panel
        // that shifts or recolours the next one.
        QCOMPARE(DrawPanel(panel), first);
        // The name row lies between the timeframe row (from y 55) and the panel's top.
        const Strokes name_ = Probe(first, 27, 53);
        const Strokes timeframe = Probe(first, 55, 80);
        QVERIFY(timeframe.hasBlack());
        QVERIFY(!timeframe.hasBlue());
        const int centre = 10 + 60;
        switch (usd) {
        case 0:
            QVERIFY(!name_.hasBlue());
            QVERIFY(name_.hasBlack());
            // The middle of the black strokes may miss x 70 by 2 pixels. Strokes from 40 to 101
            // give 141 / 2 = 70 and pass.
            QVERIFY(std::abs((name_.blackLeft + name_.blackRight) / 2 - centre) <= 2);
            break;
        case 1:
            QVERIFY(name_.hasBlue() && name_.hasBlack());
            // The coloured part must follow the black one, with an overlap of a column or two
            // allowed: if black ends at 80, blue may start at 79 but not at 78. The row's middle
            // is then taken from the left of the black to the right of the blue.
            QVERIFY(name_.blueLeft > name_.blackRight - 2);
            QVERIFY(std::abs((name_.blackLeft + name_.blueRight) / 2 - centre) <= 3);
            break;
        case 2:
            QVERIFY(name_.hasBlue() && name_.hasBlack());
            // The mirror of the case above: if black starts at 60, blue may end at 61 but not at
            // 62.
            QVERIFY(name_.blueRight < name_.blackLeft + 2);
            QVERIFY(std::abs((name_.blueLeft + name_.blackRight) / 2 - centre) <= 3);
            break;
        default: {
            // "USD" once, at the left of the whole name's room, and nothing black.
            QVERIFY(name_.hasBlue());
            QVERIFY(!name_.hasBlack());
            QVERIFY(name_.blueRight < centre);
            break;
        }
        }
    }

    void indicatorPanel()
    {
        QWidget parent;
        IndicatorPanelView panel(7, &parent);
        QCOMPARE(panel.GetIndex(), 7);
        QCOMPARE(panel.size(), QSize(150, 20));
        panel.setName(QStringLiteral("RSI (14)"));
        QCOMPARE(panel.name(), QStringLiteral("RSI (14)"));
        const auto buttons = panel.findChildren<Gui::ClickableLabel*>();
        // The buttons are told apart by their order among the panel's children alone, properties
        // first. The sizes checked below differ, so a changed order shows up there.
        QCOMPARE(buttons.size(), 2);
        Gui::ClickableLabel* properties = buttons[0];
        Gui::ClickableLabel* remove = buttons[1];
        QCOMPARE(properties->size(), QSize(12, 12));
        QCOMPARE(remove->size(), QSize(10, 10));
        // Counted from the right edge: remove stands at x 136, 4 pixels from the edge, and
        // properties at 120, ending 4 pixels before remove. Each is centred in the height of 20,
        // hence y (20 - 10) / 2 = 5 and (20 - 12) / 2 = 4.
        QCOMPARE(remove->pos(), QPoint(150 - 10 - 4, 5));
        QCOMPARE(properties->pos(), QPoint(150 - 10 - 12 - 8, 4));
        QLabel* label = nullptr;
        // The search for QLabel also finds the two clickable labels, so they are passed over to
        // leave the caption.
        for (QLabel* l : panel.findChildren<QLabel*>())
            if (!qobject_cast<Gui::ClickableLabel*>(l))
                label = l;
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("RSI (14)"));
        QCOMPARE(label->pos(), QPoint(6, (20 - label->fontMetrics().height()) / 2));
        QSignalSpy property(&panel, &IndicatorPanelView::propertyClicked);
        QSignalSpy deleted(&panel, &IndicatorPanelView::deleteClicked);
        // A release alone, with no press before it, is enough for the signal.
        QTest::mouseRelease(properties, Qt::LeftButton);
        QTest::mouseRelease(remove, Qt::LeftButton);
        QCOMPARE(property.count(), 1);
        // The signal carries the panel itself, so one receiver can serve many panels and still
        // tell which was clicked.
        QCOMPARE(property.front().front().value<QObject*>(), &panel);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.front().front().value<QObject*>(), &panel);
        // The background picture fills the panel.
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(75, 10).name(), QStringLiteral("#f4f6f8"));
    }

    void drawingToolPanel()
    {
        QWidget parent;
        LineStudyPanelView panel(&parent);
        QCOMPARE(panel.size(), QSize(50, 20));
        const auto buttons = panel.findChildren<Gui::ClickableLabel*>();
        QCOMPARE(buttons.size(), 2);
        // Gaps of (50 - 10 - 12) / 3 = 9 on the left, between and on the right.
        QCOMPARE(buttons[0]->pos(), QPoint(9, 4));
        // 9 + 12 + 9 = 30: the left gap, the properties button and the middle gap. The heights of
        // 12 and 10 give y 4 and 5 in a panel 20 high.
        QCOMPARE(buttons[1]->pos(), QPoint(30, 5));
        QSignalSpy property(&panel, &LineStudyPanelView::propertyClicked);
        QSignalSpy deleted(&panel, &LineStudyPanelView::deleteClicked);
        // The second button goes first, while the other count must still be 0, which shows that it
        // sends its own signal only.
        QTest::mouseRelease(buttons[1], Qt::LeftButton);
        QCOMPARE(property.count(), 0);
        QCOMPARE(deleted.count(), 1);
        QTest::mouseRelease(buttons[0], Qt::LeftButton);
        QCOMPARE(property.count(), 1);
    }

    void pictureButtonSize_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QSize>("picture");
        // Bit 0 of the flags puts the caption beside the picture. The tall picture makes the
        // picture's height win over the caption's, and the rows without a caption expect the size
        // of the picture alone.
        QTest::newRow("caption") << 1u << QSize(16, 16);
        QTest::newRow("caption, tall picture") << 3u << QSize(16, 40);
        QTest::newRow("no caption") << 0u << QSize(16, 16);
        QTest::newRow("no caption, not square") << 0u << QSize(30, 12);
    }
    void pictureButtonSize()
    {
        QFETCH(unsigned, flags);
        QFETCH(QSize, picture);
        CPicButton button(m_widget, Picture(picture.width(), picture.height()), QStringLiteral("View Quotes"),
            QStringLiteral("View Quotes"), flags);
        button.SetPosition(QPoint(20, 30));
        QImage image(300, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The caption is measured here with the widget's font, and the same painter goes to
        // UpdateStyle(), so the expected size and the button's own rest on the same text metrics.
        painter.setFont(m_widget->font());
        const QRect caption
            = painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("View Quotes"));
        // With a caption 70 wide and 15 high, a 16 by 16 picture gives 16 + 70 + 8 = 94 by 16, and
        // the 16 by 40 one gives 94 by 40.
        QSize expected = picture;
        if (flags & 1)
            expected
                = QSize(picture.width() + caption.width() + 8, std::max(picture.height(), caption.height()));
        // UpdateStyle() works out the size and returns its height, so it comes before GetRect() is
        // compared.
        QCOMPARE(button.UpdateStyle(painter), expected.height());
        QCOMPARE(button.GetRect(), QRect(QPoint(20, 30), expected));
        button.Draw(painter);
        painter.end();
        // The picture sits against the right edge; presses inside reach the window once each.
        const QRect rect = button.GetRect();
        // QRect::right() is the last column inside, so this reads the last but one. With a caption
        // the row is taken lower, near the middle of the text's height; without one, the second
        // row of the picture is enough.
        QCOMPARE(image.pixelColor(rect.right() - 1, rect.top() + (flags & 1 ? caption.height() / 2 + 2 : 1))
                     .name(),
            QStringLiteral("#20a020"));
        PressCounter counter;
        m_widget->installEventFilter(&counter);
        // The corners of a QRect belong to it. For 16 by 16 at (20, 30) the presses at (35, 45)
        // and (20, 30) are inside, while (36, 45) and (20, 29) are one pixel outside, so two of
        // the four count.
        Press(button, rect.bottomRight());
        Press(button, rect.topLeft());
        Press(button, rect.bottomRight() + QPoint(1, 0));
        Press(button, rect.topLeft() - QPoint(0, 1));
        m_widget->removeEventFilter(&counter);
        QCOMPARE(counter.presses, 2);
    }

    void pictureButtonCaptionColour()
    {
        CPicButton button(m_widget, Picture(16, 16), QStringLiteral("View"), QString(), 3);
        QImage image(200, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        button.Draw(painter);
        painter.end();
        // Read only after Draw(), as this test makes no UpdateStyle() call of its own to size the
        // button.
        const QRect rect = button.GetRect();
        int text = 0, dots = 0;
        // Stops short of the 16 columns of the picture at the right. The text rows end above the
        // underline, which is looked for one row above the last, so its dots are not counted as
        // text.
        for (int x = rect.left(); x < rect.right() - 16; ++x) {
            for (int y = rect.top(); y < rect.bottom() - 2; ++y)
                text += image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 120;
            dots += image.pixelColor(x, rect.bottom() - 1) == QColor(0x00, 0x33, 0xcc);
        }
        QVERIFY(text > 5);
        // A dotted underline: some pixels of the row, not all.
        QVERIFY(dots > 3);
        // The loop visits width - 17 columns. In a button 60 wide an unbroken line over all of
        // them would give 43 dots, and the limit is below 40.
        QVERIFY(dots < rect.width() - 16 - 4);
    }

    void pictureButtonCursor()
    {
        CPicButton button(m_widget, Picture(16, 16), QString(), QString(), 0);
        button.SetPosition(QPoint(10, 10));
        QImage image(50, 50, QImage::Format_ARGB32);
        QPainter painter(&image);
        button.UpdateStyle(painter);
        // A cursor that is neither the default arrow nor the button's hand, so that its return can
        // only mean it was remembered and put back.
        m_widget->setCursor(Qt::IBeamCursor);
        Move(button, QPoint(12, 12));
        QCOMPARE(m_widget->cursor().shape(), Qt::PointingHandCursor);
        // The second move inside guards the remembered cursor: if the hand were saved over it
        // here, leaving would bring back the hand and not the I-beam.
        Move(button, QPoint(13, 13));
        QCOMPARE(m_widget->cursor().shape(), Qt::PointingHandCursor);
        Move(button, QPoint(40, 40));
        QCOMPARE(m_widget->cursor().shape(), Qt::IBeamCursor);
        // A further move outside must leave the window's cursor alone, since there is nothing more
        // to put back.
        Move(button, QPoint(41, 40));
        QCOMPARE(m_widget->cursor().shape(), Qt::IBeamCursor);
    }

    // At level 1 the policy hides the button: nothing drawn, no cursor change, no press.
    void pictureButtonHiddenByPolicy()
    {
        SetLevel(1);
        CPicButton button(m_widget, Picture(16, 16), QString(), QString(), 0);
        QVERIFY(!button.IsVisible());
        QImage image(50, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        button.Draw(painter);
        painter.end();
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        m_widget->setCursor(Qt::CrossCursor);
        {
            // The button is given its size even though it is hidden. Without one, the move and the
            // press at (5, 5) might miss merely for want of an area and prove nothing about the
            // policy.
            QPainter sizing(&image);
            button.UpdateStyle(sizing);
        }
        Move(button, QPoint(5, 5));
        QCOMPARE(m_widget->cursor().shape(), Qt::CrossCursor);
        PressCounter counter;
        m_widget->installEventFilter(&counter);
        Press(button, QPoint(5, 5));
        m_widget->removeEventFilter(&counter);
        QCOMPARE(counter.presses, 0);
        // The same button shows again once the level rises, so visibility follows the current
        // level and is not fixed at construction.
        SetLevel(2);
        QVERIFY(button.IsVisible());
        // A disabled button is as inert; the new level's policy has reset the cursor.
        button.SetEnabled(false);
        m_widget->setCursor(Qt::CrossCursor);
        Move(button, QPoint(5, 5));
        QCOMPARE(m_widget->cursor().shape(), Qt::CrossCursor);
        // A button may be made without a window, and it then counts as visible.
        QVERIFY(CPicButton(nullptr, Picture(4, 4), QString(), QString(), 0).IsVisible());
    }

    // A chart window draws its first area's caption from the instrument line and the "View
    // Quotes" button below it. The button has nothing to open: it is drawn grey, a press sends
    // nothing and its tool tip says why; in game mode a press disables (hides) it.
    void windowDrawsCaptionAndViewQuotes()
    {
        SetLevel(4);
        // The chart line is given the address of series, so series is declared before host: locals
        // are destroyed in reverse order, and the window goes before the data.
        ChartSeries series(QStringLiteral("EURUSD"), FlatBars(30, 1.1), 4);
        QWidget host;
        host.resize(400, 300);
        host.show();
        CRGraphWidget* chart = m_chart.create(&host);
        QVERIFY(chart);
        AddChartLine(chart, chart->GetArea(0)->GetLayers().front(), &series, PRIMITIVE_CLOSE_LINE, true,
            QStringLiteral("EURUSD"));
        SetChartView(chart, 30);
        const QImage image = chart->grab().toImage();
        // The same 160 by 100 corner that DrawPanel() uses, so the rows of the name hold here too
        // and most of the chart's own drawing stays out of the probe.
        const Strokes name = Probe(image.copy(0, 0, 160, 100), 27, 53);
        QVERIFY(name.hasBlue() && name.hasBlack());
        QVERIFY(name.blueLeft > name.blackRight - 2);

        CPicButton* button = chart->GetViewQuotesButton();
        const QRect rect = button->GetRect();
        QCOMPARE(rect.topLeft(), QPoint(10, 84));
        QVERIFY(rect.width() > 16);
        int accent = 0;
        int grey = 0;
        // Both ends are included, as right() and bottom() are the last column and row inside. The
        // accent is the underline colour of pictureButtonCaptionColour(), and not one pixel of it
        // may appear.
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                accent += image.pixelColor(x, y) == QColor(0x00, 0x33, 0xcc);
                grey += image.pixelColor(x, y) == QColor(0x8a, 0x8a, 0x8a);
            }
        QCOMPARE(accent, 0);
        QVERIFY(grey > 10);

        PressCounter counter;
        chart->installEventFilter(&counter);
        chart->setCursor(Qt::ArrowCursor);
        // The mouse now goes through the chart window, unlike in Move() and Press(), so this also
        // covers the way the window hands events to its button.
        QTest::mouseMove(chart, rect.center());
        QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(chart, Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(chart, Qt::LeftButton, {}, rect.center());
        QCOMPARE(counter.presses, 0);
        QHelpEvent help(QEvent::ToolTip, rect.center(), chart->mapToGlobal(rect.center()));
        // The help event is sent by hand so that the test need not wait for the hover delay. The
        // text is then polled for, since the tip may take a moment to appear.
        QCoreApplication::sendEvent(chart, &help);
        QTRY_COMPARE(QToolTip::text(),
            QStringLiteral("The chart has no list of quotes to open: the prices are in the quotes table."));
        QToolTip::hideText();
        // Code 1001 starts game mode and 1002 ends it. The press in between disables the button,
        // the end enables it again, and the window's press count stays 0 throughout.
        SendEvent(1001, "Quorvel Game Mode");
        QTest::mousePress(chart, Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(chart, Qt::LeftButton, {}, rect.center());
        QVERIFY(!button->IsEnabled());
        SendEvent(1002, "Quorvel Game Mode");
        QVERIFY(button->IsEnabled());
        chart->removeEventFilter(&counter);
        QCOMPARE(counter.presses, 0);
    }

private:
    // Sends the chart module an event addressed to itself through its own interface. The QCOMPARE
    // at the end marks the test as failed but returns from this helper only, so the caller goes
    // on.
    static void SendEvent(int code, const char* name)
    {
        ZQEvent record;
        // Clears the whole record, so fields not set below are zero. The copy of the name leaves
        // the last byte of the text alone, so a name too long for it is cut but still ends in
        // zero.
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = ChartFixture::module()->GetModuleInterface();
        record.receiverObject = ChartFixture::module();
        record.code = code;
        std::strncpy(record.text, name, sizeof record.text - 1);
        QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&record)), 0);
    }
    // Changes the level in the module's one manager, so it reaches every chart window of the
    // module and lasts until the next change.
    static void SetLevel(int level)
    {
        ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
    }

    // Declared before m_host, so it is destroyed after it: the module is still there while the
    // host window goes.
    ChartFixture m_chart;
    QWidget m_host;
    // Created in m_host by initTestCase() and not deleted by this class.
    CRGraphWidget* m_widget = nullptr;
};

QTEST_MAIN(tst_ChartPanels)
#include "tst_chartpanels.moc"
