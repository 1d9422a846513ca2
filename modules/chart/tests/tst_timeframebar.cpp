/*
 * Checks the timeframe model's texts and signals, the buttons on their own, and the bar that
 * builds its buttons from the model. The bar tests change the level or timeframe through the bar's
 * model, then read the result from the bar's actions, button group and palettes. Levels 1 to 3
 * share one set of six buttons, levels 4 and 5 one of nine, and levels 0 and 6 have none. Actions
 * alternate between button and separator, so button k is action 2k and its separators are 2k - 1
 * and 2k + 1. The level manager belongs to the module and is shared, so init sets it to level 1
 * before each row.
 */
#include "chartfixture.h"

#include "framework/levels/levelsmanager.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timeframe/styles/timeframeleftbuttonstyle.h"
#include "modules/chart/timeframe/styles/timeframemiddlebuttonstyle.h"
#include "modules/chart/timeframe/styles/timeframerightbuttonstyle.h"
#include "modules/chart/timeframe/timeframebutton.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPointer>
#include <QtTest>

using Type = TimeframeModel::TimeframeTypes;

namespace {
// Translates through the module, so expected texts follow the language it has loaded. The module
// must be running; Qt Test calls the data functions after initTestCase, which makes this usable
// there too.
QString Tr(const char* key)
{
    return ChartFixture::module()->tr(key);
}

// Lists the buttons as the group returns them, which buttonsPerLevel checks against the order on
// the bar. A button of another class would appear as a null entry.
QList<TimeframeButton*> Buttons(const NativeTimeframeBar& bar)
{
    QList<TimeframeButton*> buttons;
    for (QAbstractButton* button : bar.GetButtonGroup()->buttons())
        buttons << qobject_cast<TimeframeButton*>(button);
    return buttons;
}

// "1" for each checked action, "0" for each other one, in the bar's order.
QString Checked(const NativeTimeframeBar& bar)
{
    QString out;
    // Separators count as well, so six buttons give 11 characters and nine give 17. A lit
    // separator is a checked action, while the checked state of a button is kept on the button
    // itself: in \"00000001010\" the ones at 7 and 9 enclose button 4, whose own action at 8 stays
    // 0.
    for (QAction* action : bar.actions())
        out += action->isChecked() ? '1' : '0';
    return out;
}
} // namespace

class tst_TimeframeBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_chart.start()); }
    // Runs before each data row. modelSignals expects a new model to start at level 1, and
    // buttonsPerLevel expects a new bar to have the six buttons of that level.
    void init() { ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(1); }

    void texts_data();
    void texts();
    void modelSignals();

    void buttonsPerLevel_data();
    void buttonsPerLevel();
    void separatorsBesideTheCheckedButton_data();
    void separatorsBesideTheCheckedButton();
    void clickSetsTheTimeframe();
    void buttonType();
    void piecesPaintTheButton();
    void barMovesToAnotherParent();
    void rebuiltWhileShown_data();
    void rebuiltWhileShown();
    void levelOfTheSameSetKeepsTheButtons_data();
    void levelOfTheSameSetKeepsTheButtons();

private:
    ChartFixture m_chart;
};

// Levels 4 and 5 keep the given label, and the full text adds the period in brackets. Levels 1 to
// 3 ignore the label and use a fixed name for the type, or an empty text if there is none. Levels
// 0 and 6 give empty texts.
void tst_TimeframeBar::texts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("panel");
    const QString day = Tr("G0129");
    const QString archive = Tr("G0133");
    QTest::newRow("level 4 minute") << 4 << 1 << "1 min"
                                    << "1 min (day)"
                                    << "1 min";
    QTest::newRow("level 4 year") << 4 << 8 << "year"
                                  << "year (full archive)"
                                  << "year";
    QTest::newRow("level 4 five minutes")
        << 4 << 2 << "5 min" << QStringLiteral("5 min (%1)").arg(day) << "5 min";
    // An empty label is not a special case: the space and the brackets are still added.
    QTest::newRow("level 5 empty label") << 5 << 0 << "" << QStringLiteral(" (%1)").arg(Tr("G0128")) << "";
    // 9 lies just past the last type, so there is no period to name and the brackets stay empty.
    QTest::newRow("level 5 outside the types") << 5 << 9 << "x"
                                               << "x ()"
                                               << "x";
    QTest::newRow("level 2 day") << 2 << 1 << "1 min" << day << day;
    // Five minutes has no name of its own below level 4, just as it has no button there.
    QTest::newRow("level 2 five minutes") << 2 << 2 << "5 min"
                                          << ""
                                          << "";
    QTest::newRow("level 3 full archive") << 3 << 6 << "day" << archive << archive;
    QTest::newRow("level 1 month type") << 1 << 7 << "month"
                                        << ""
                                        << "";
    QTest::newRow("level 1 year type") << 1 << 8 << "year"
                                       << ""
                                       << "";
    QTest::newRow("level 1 hour") << 1 << 0 << "tick" << Tr("G0128") << Tr("G0128");
    QTest::newRow("level 0") << 0 << 1 << "1 min"
                             << ""
                             << "";
    QTest::newRow("level 6") << 6 << 1 << "1 min"
                             << ""
                             << "";
}

void tst_TimeframeBar::texts()
{
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, panel);
    TimeframeModel model;
    model.OnChangeLevel(level);
    QCOMPARE(model.GetText(Type(type), label), text);
    QCOMPARE(model.GetTextForPanel(Type(type), label), panel);
    // The texts come from the level and the arguments alone; the model needs no rows for them.
    QCOMPARE(model.rowCount(), 0);
}

void tst_TimeframeBar::modelSignals()
{
    TimeframeModel model;
    QCOMPARE(model.GetLevel(), 1);
    QCOMPARE(model.objectName(), QStringLiteral("timeframeModel"));
    QStringList order;
    connect(&model, &TimeframeModel::TimeframeChanged, this,
        [&order](Type type) { order << QStringLiteral("timeframe %1").arg(int(type)); });
    connect(&model, &TimeframeModel::LevelChanged, this,
        [&order](int level) { order << QStringLiteral("level %1").arg(level); });
    // Connections without arguments fire with the full signals.
    QSignalSpy bareTimeframe(&model, SIGNAL(TimeframeChanged()));
    QSignalSpy bareLevel(&model, SIGNAL(LevelChanged()));
    QVERIFY(bareTimeframe.isValid() && bareLevel.isValid());

    model.SetTimeframe(TimeframeModel::TimeframeType_EWeek);
    // Setting the same timeframe again is announced again; the model does not filter repeats.
    model.SetTimeframe(TimeframeModel::TimeframeType_EWeek);
    // The level is already 1, so no level signal follows, yet the timeframe is announced once
    // more.
    model.OnChangeLevel(1);
    model.OnChangeLevel(4);
    // When the level does change, its signal comes first and the timeframe after it, so a listener
    // that rebuilds on the level can then check the current button. In total there are four
    // timeframe signals and one level signal.
    QCOMPARE(order, QStringList({ "timeframe 3", "timeframe 3", "timeframe 3", "level 4", "timeframe 3" }));
    QCOMPARE(bareTimeframe.count(), 4);
    QCOMPARE(bareLevel.count(), 1);
    QCOMPARE(model.property("Level").toInt(), 4);
    QCOMPARE(model.property("TimeframeType").toInt(), 3);

    QSignalSpy hover(&model, &TimeframeModel::setErrorHover);
    model.SetErrorHoverItem(TimeframeModel::TimeframeType_EYear, true);
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toInt(), 5);
    QCOMPARE(hover.at(0).at(1).toBool(), true);
}

void tst_TimeframeBar::buttonsPerLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<int>>("types");
    // Types 2, 7 and 8 have no button at this level, so from the third button on, position and
    // type differ: button 2 has type 3.
    QTest::newRow("level 2") << 2 << 6 << QList<int> { 0, 1, 3, 4, 5, 6 };
    QTest::newRow("level 3") << 3 << 6 << QList<int> { 0, 1, 3, 4, 5, 6 };
    QTest::newRow("level 4") << 4 << 9 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
    QTest::newRow("level 5") << 5 << 9 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
    QTest::newRow("level 0") << 0 << 0 << QList<int>();
    QTest::newRow("level 6") << 6 << 0 << QList<int>();
}

void tst_TimeframeBar::buttonsPerLevel()
{
    QFETCH(int, level);
    QFETCH(int, buttons);
    QFETCH(QList<int>, types);
    QWidget parent;
    NativeTimeframeBar bar(&parent);
    // A new bar already has the buttons of level 1, before any level change reaches it.
    QCOMPARE(Buttons(bar).size(), 6);
    QSignalSpy resized(&bar, &NativeTimeframeBar::Resized);
    bar.GetModel()->OnChangeLevel(level);
    // Levels 2 and 3 keep the buttons of level 1.
    QCOMPARE(resized.count(), buttons == 9 ? 1 : 0);
    const QList<TimeframeButton*> made = Buttons(bar);
    QCOMPARE(made.size(), buttons);
    // There is one separator between two neighbours and none at the ends: 6 buttons make 11
    // actions, 9 make 17, and an empty bar must not come out as -1.
    QCOMPARE(bar.actions().size(), buttons ? 2 * buttons - 1 : 0);
    int sum = 0;
    QList<int> madeTypes;
    for (int k = 0; k < made.size(); ++k) {
        sum += made[k]->width();
        madeTypes << int(made[k]->GetType());
        // The group id equals the index of the button's action, which leads from a button to the
        // separators on either side.
        QCOMPARE(bar.GetButtonGroup()->id(made[k]), 2 * k);
        QCOMPARE(bar.widgetForAction(bar.actions()[2 * k]), made[k]);
        QCOMPARE(made[k]->text(), bar.GetModel()->GetTextForPanel(made[k]->GetType(), made[k]->text()));
        if (k + 1 < made.size()) {
            QVERIFY(bar.actions()[2 * k + 1]->isSeparator());
            QCOMPARE(bar.widgetForAction(bar.actions()[2 * k + 1])->width(), 1);
        }
    }
    QCOMPARE(madeTypes, types);
    // Each separator is one pixel wide, so the bar is as wide as its buttons plus their number
    // less one.
    QCOMPARE(bar.GetWidth(), buttons ? sum + buttons - 1 : 0);
    if (buttons)
        QCOMPARE(bar.width(), sum + buttons - 1);
    if (level == 4)
        QCOMPARE(made[4]->text(), QStringLiteral("1 hour"));
    if (level == 2)
        QCOMPARE(made[2]->text(), Tr("G0130"));
    // The ends are rounded, the rest square.
    for (int k = 0; k < made.size(); ++k) {
        // The style is found as a child of its button, so it is destroyed along with it.
        QObject* style = made[k]->findChild<GuiStyles::TimeframeButtonStyle*>();
        QVERIFY(style);
        if (k == 0)
            QVERIFY(qobject_cast<GuiStyles::TimeframeLeftButtonStyle*>(style));
        else if (k + 1 == made.size())
            QVERIFY(qobject_cast<GuiStyles::TimeframeRightButtonStyle*>(style));
        else
            QVERIFY(qobject_cast<GuiStyles::TimeframeMiddleButtonStyle*>(style));
    }
    // Rebuilding keeps no actions of the old buttons.
    const qsizetype owned = bar.findChildren<QAction*>().size();
    // Picks a level from another set, so that both changes really rebuild the bar; a level of the
    // same set would keep the buttons and prove nothing.
    bar.GetModel()->OnChangeLevel(level == 4 ? 2 : 4);
    bar.GetModel()->OnChangeLevel(level);
    QCOMPARE(bar.findChildren<QAction*>().size(), owned);
}

void tst_TimeframeBar::rebuiltWhileShown_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("3 to 5") << 3 << 5;
    // Both levels use the same nine buttons, so this row covers a shown bar that is kept, not
    // rebuilt.
    QTest::newRow("4 to 5") << 4 << 5;
    QTest::newRow("5 to 2") << 5 << 2;
}

// The old separators are deleted later than their actions; their styles must last as long.
void tst_TimeframeBar::rebuiltWhileShown()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QWidget parent;
    NativeTimeframeBar bar(&parent);
    bar.GetModel()->OnChangeLevel(from);
    parent.show();
    // The bar has to be really painted with its old separators before they are replaced.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    bar.GetModel()->OnChangeLevel(to);
    // Carries out the pending deleteLater calls now, since no event loop has run since the
    // rebuild. The wait and the repaint after it then use whatever styles are left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
    bar.repaint();
    QCOMPARE(Buttons(bar).size(), to >= 4 ? 9 : 6);
}

void tst_TimeframeBar::levelOfTheSameSetKeepsTheButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("checked");
    QTest::newRow("1 to 2") << 1 << 2 << true << "00000001010";
    QTest::newRow("3 to 1") << 3 << 1 << true << "00000001010";
    QTest::newRow("4 to 5") << 4 << 5 << true << "00000000010100000";
    QTest::newRow("2 to 4") << 2 << 4 << false << "00000000010100000";
    QTest::newRow("5 to 3") << 5 << 3 << false << "00000001010";
    // Level 0 removes the buttons, so coming back makes new ones even though the level is the same
    // as before. The way down reports no resize and the way back reports one, which gives the
    // single signal expected.
    QTest::newRow("2 to 0 and back") << 2 << 0 << false << "00000001010";
}

// The same buttons and captions for the new level: the bar keeps them, checked as they were;
// another set is made anew and checks the current timeframe again.
void tst_TimeframeBar::levelOfTheSameSetKeepsTheButtons()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, kept);
    QFETCH(QString, checked);
    QWidget parent;
    NativeTimeframeBar bar(&parent);
    bar.GetModel()->OnChangeLevel(from);
    // EYear has type 5, which is button 4 of six but button 5 of nine. That is why the expected
    // ones stand at 7 and 9 in the short strings and at 9 and 11 in the long ones.
    bar.GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EYear);
    const int width = bar.width();
    // Turns null when the button is destroyed. It is read with no event loop in between, so a
    // rebuild must delete the old buttons at once.
    const QPointer<TimeframeButton> first = Buttons(bar).value(0);
    QVERIFY(first);
    QSignalSpy resized(&bar, &NativeTimeframeBar::Resized);
    bar.GetModel()->OnChangeLevel(to);
    if (to == 0)
        bar.GetModel()->OnChangeLevel(from);
    QCOMPARE(!first.isNull(), kept);
    QCOMPARE(resized.count(), kept ? 0 : 1);
    if (kept)
        QCOMPARE(bar.width(), width);
    QCOMPARE(Checked(bar), checked);
    for (TimeframeButton* button : Buttons(bar)) {
        QCOMPARE(button->text(), bar.GetModel()->GetTextForPanel(button->GetType(), button->text()));
        QCOMPARE(button->isChecked(), button->GetType() == TimeframeModel::TimeframeType_EYear);
    }
}

void tst_TimeframeBar::separatorsBesideTheCheckedButton_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("button");
    QTest::newRow("first") << 2 << 0 << "01000000000" << 0;
    QTest::newRow("last") << 2 << 6 << "00000000010" << 5;
    QTest::newRow("middle") << 2 << 3 << "00010100000" << 2;
    // The timeframe is valid but has no button at this level, so nothing is checked and no
    // separator is lit.
    QTest::newRow("no button for five minutes") << 1 << 2 << "00000000000" << -1;
    QTest::newRow("level 4 month") << 4 << 7 << "00000000000001010" << 7;
}

// The separators on both sides of the checked button are lit; its text turns white.
void tst_TimeframeBar::separatorsBesideTheCheckedButton()
{
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(QString, checked);
    QFETCH(int, button);
    QWidget parent;
    NativeTimeframeBar bar(&parent);
    // The timeframe is set before the level on purpose. Type 7 has no button at level 1, so the
    // model has to keep it and the bar has to check it once level 4 brings the button.
    bar.GetModel()->SetTimeframe(Type(type));
    bar.GetModel()->OnChangeLevel(level);
    QCOMPARE(Checked(bar), checked);
    const QList<TimeframeButton*> buttons = Buttons(bar);
    for (int k = 0; k < buttons.size(); ++k) {
        QCOMPARE(buttons[k]->isChecked(), k == button);
        const QColor text = buttons[k]->palette().color(QPalette::Active, QPalette::ButtonText);
        QCOMPARE(text, k == button ? QColor(Qt::white) : QColor(Qt::black));
        // The inactive palette group must match the active one, or the text would change colour
        // when the window loses focus.
        QCOMPARE(buttons[k]->palette().color(QPalette::Inactive, QPalette::ButtonText), text);
    }
}

void tst_TimeframeBar::clickSetsTheTimeframe()
{
    QWidget parent;
    NativeTimeframeBar bar(&parent);
    bar.GetModel()->OnChangeLevel(4);
    QSignalSpy changed(bar.GetModel(), &TimeframeModel::TimeframeChanged);
    Buttons(bar)[5]->click();
    // One click gives one signal: checking the button in response must not set the timeframe a
    // second time.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bar.GetModel()->GetTimeframe(), TimeframeModel::TimeframeType_EYear);
    QCOMPARE(Checked(bar), QStringLiteral("00000000010100000"));
    // A new level rebuilds the buttons and checks the current one again.
    bar.GetModel()->OnChangeLevel(2);
    // The same timeframe moves from position 5 to 4, because the six-button set has no five-minute
    // button before it.
    QCOMPARE(Buttons(bar)[4]->GetType(), TimeframeModel::TimeframeType_EYear);
    QVERIFY(Buttons(bar)[4]->isChecked());
    QCOMPARE(Checked(bar), QStringLiteral("00000001010"));
}

void tst_TimeframeBar::buttonType()
{
    TimeframeButton button(QStringLiteral("day"), TimeframeModel::TimeframeType_EFullArchive);
    QVERIFY(button.isCheckable());
    QCOMPARE(button.size(), button.sizeHint());
    // The hint is the text's width plus 8 pixels, at a fixed height of 14.
    QCOMPARE(button.sizeHint(), QSize(QFontMetrics(button.font()).horizontalAdvance("day") + 8, 14));
    QSignalSpy typeChanged(&button, &TimeframeButton::TypeChanged);
    QSignalSpy selected(&button, &TimeframeButton::Selected);
    button.SetType(TimeframeModel::TimeframeType_EFullArchive);
    QCOMPARE(typeChanged.count(), 0);
    button.SetType(TimeframeModel::TimeframeType_E1M);
    QCOMPARE(typeChanged.count(), 1);
    // Select acts when the given type equals the button's own. The type has just become E1M, so
    // the former one is ignored, without a check mark and without a signal.
    button.Select(TimeframeModel::TimeframeType_EFullArchive);
    QVERIFY(!button.isChecked());
    QCOMPARE(selected.count(), 0);
    button.Select(TimeframeModel::TimeframeType_E1M);
    QVERIFY(button.isChecked());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(TimeframeButton().GetType(), TimeframeModel::TimeframeType_EHour);
}

// The bevel draws the checked pieces for a checked button and the normal ones otherwise, the
// caps at their own widths and the middle tiled between them.
void tst_TimeframeBar::piecesPaintTheButton()
{
    for (bool checked : { false, true }) {
        // The text is empty, so no letters cover the pixels compared below.
        TimeframeButton button(QString(), TimeframeModel::TimeframeType_EDay);
        auto* style = new GuiStyles::TimeframeLeftButtonStyle();
        // setStyle does not take ownership, so the style is made a child of the button to be
        // deleted with it.
        style->setParent(&button);
        button.setStyle(style);
        button.setFixedSize(40, 15);
        button.setChecked(checked);
        QImage image(40, 15, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image);
        QPixmap left;
        QPixmap middle;
        QPixmap right;
        if (checked)
            style->GetCheckedPixmaps(left, middle, right);
        else
            style->GetNormalPixmaps(left, middle, right);
        QCOMPARE(left.size(), QSize(5, 15));
        const QImage leftImage = left.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage middleImage = middle.toImage().convertToFormat(QImage::Format_ARGB32);
        // x 2 lies inside the left cap, which is 5 pixels wide.
        QCOMPARE(image.pixel(2, 7), leftImage.pixel(2, 7));
        // The middle starts where the cap ends, at x 5, so x 20 is 15 pixels into it and must show
        // the first column of a tile.
        QCOMPARE(image.pixel(20, 7), middleImage.pixel(0, 7));
        // x 39 is the last column and 34 pixels into the middle. It still shows a middle piece, so
        // this style draws no cap on the right.
        QCOMPARE(image.pixel(39, 7), middleImage.pixel(4, 7));
    }
}

// The time scroll bar takes the bar into its own row.
void tst_TimeframeBar::barMovesToAnotherParent()
{
    QWidget chart;
    auto* bar = new NativeTimeframeBar(&chart);
    bar->hide();
    QWidget row;
    row.show();
    // From here on the row owns the bar and deletes it. Changing the parent hides a widget, so it
    // has to be shown again afterwards.
    bar->setParent(&row);
    bar->show();
    // The bar must still follow its model after the move and build the nine buttons under its new
    // parent.
    bar->GetModel()->OnChangeLevel(4);
    QCOMPARE(Buttons(*bar).size(), 9);
    QVERIFY(bar->isVisible());
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included
// after it.
QTEST_MAIN(tst_TimeframeBar)
#include "tst_timeframebar.moc"
