/*
 * Checks push buttons, the separator between two toolbar buttons and the wrapper that holds two
 * tooltips. Two pictures of different widths are written to a temporary directory before the first
 * test, so the separator's size tells which one it shows. The separator tests emit the neighbours'
 * signals by hand or drive them through toggles, mouse events and visibility, then compare State()
 * with the number of buttons held down.
 */
#include "gui/widgets/dualtooltipswidget.h"
#include "gui/widgets/pushbutton.h"
#include "gui/widgets/toolbarbuttonsseparator.h"
#include "guitestmodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Gui::PushButton;
using Gui::ToolBarButtonsSeparator;

class tst_Buttons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressOnTheTopEdgeIsIgnored_data();
    void pressOnTheTopEdgeIsIgnored();
    void buttonAnnouncesShowAndHide();
    void separatorCountsPressedNeighbours();
    void separatorFollowsToggles();
    void separatorHidesWithEitherNeighbour();
    void separatorWithNullNeighbours();
    void separatorKeepsItsPixmapWhenAnImageIsMissing();
    void dualToolTips_data();
    void dualToolTips();

private:
    QString m_normal;
    QString m_pressed;
    QTemporaryDir m_dir;
};

void tst_Buttons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_normal = m_dir.filePath(QStringLiteral("normal.png"));
    m_pressed = m_dir.filePath(QStringLiteral("pressed.png"));
    // The widths differ, 1 and 2 pixels, while the heights match: a separator of 1 by 26 shows the
    // normal picture and one of 2 by 26 the pressed one.
    QPixmap normal(1, 26);
    normal.fill(Qt::gray);
    QVERIFY(normal.save(m_normal));
    QPixmap pressed(2, 26);
    pressed.fill(Qt::black);
    QVERIFY(pressed.save(m_pressed));
}

void tst_Buttons::pressOnTheTopEdgeIsIgnored_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("top row") << QPoint(10, 0) << false;
    // This row and the next pin the boundary: y = 1 is still ignored, y = 2 is the first that
    // clicks.
    QTest::newRow("second row") << QPoint(10, 1) << false;
    QTest::newRow("third row") << QPoint(10, 2) << true;
    // x = 59 is the last column of the 60-pixel button, so the right edge has no dead strip like
    // the one at the top.
    QTest::newRow("far right, lower") << QPoint(59, 15) << true;
}

void tst_Buttons::pressOnTheTopEdgeIsIgnored()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, clicks);
    PushButton button(QStringLiteral("Buy"));
    button.resize(60, 20);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

void tst_Buttons::buttonAnnouncesShowAndHide()
{
    QWidget window;
    // The button is a child, so showing the window is what shows it first; the later hide() and
    // show() act on the button itself.
    auto* button = new PushButton(QStringLiteral("Sell"), &window);
    QSignalSpy shown(button, &PushButton::Shown);
    QSignalSpy hidden(button, &PushButton::Hidden);
    window.show();
    QCOMPARE(shown.count(), 1);
    button->hide();
    QCOMPARE(hidden.count(), 1);
    button->show();
    // The spy keeps counting from the first show, hence 2.
    QCOMPARE(shown.count(), 2);
}

// Traces the count through hand-made signals: a left press gives 1, a right press 2, a repeated
// press stays at 2, the releases give 1 and then 0, and a surplus release stays at 0.
void tst_Buttons::separatorCountsPressedNeighbours()
{
    QWidget bar;
    auto* left = new PushButton(&bar);
    auto* right = new PushButton(&bar);
    ToolBarButtonsSeparator separator(
        left, right, m_normal, m_pressed, ToolBarButtonsSeparator::NoneDown, &bar);
    QCOMPARE(separator.size(), QSize(1, 26));
    // setDown changes the button's look but emits no signal, so pressed is sent separately.
    left->setDown(true);
    emit left->pressed();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    QCOMPARE(separator.size(), QSize(2, 26));
    emit right->pressed();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::BothDown);
    // A press beyond two must not be counted, or the next release would still leave BothDown.
    emit right->pressed();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::BothDown);
    emit left->released();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    // One button is still down, so the wide picture stays until the second release.
    QCOMPARE(separator.size(), QSize(2, 26));
    emit right->released();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::NoneDown);
    QCOMPARE(separator.size(), QSize(1, 26));
    emit right->released();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::NoneDown);
}

// The left neighbour reports through toggles and the right one through presses, and both feed the
// same count.
void tst_Buttons::separatorFollowsToggles()
{
    QWidget bar;
    auto* left = new PushButton(&bar);
    left->setCheckable(true);
    auto* right = new PushButton(&bar);
    // The explicit size makes sure that (10, 10) lies inside the button, below the top rows that
    // ignore a press.
    right->resize(40, 20);
    ToolBarButtonsSeparator separator(
        left, right, m_normal, m_pressed, ToolBarButtonsSeparator::NoneDown, &bar);
    left->setChecked(true);
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    // The checkable neighbour's presses do not count, only its toggles.
    emit left->pressed();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    QTest::mousePress(right, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::BothDown);
    QTest::mouseRelease(right, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    left->setChecked(false);
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::NoneDown);
}

void tst_Buttons::separatorHidesWithEitherNeighbour()
{
    QWidget bar;
    auto* left = new PushButton(&bar);
    auto* right = new PushButton(&bar);
    auto* separator = new ToolBarButtonsSeparator(
        left, right, m_normal, m_pressed, ToolBarButtonsSeparator::NoneDown, &bar);
    bar.show();
    QVERIFY(separator->isVisible());
    left->hide();
    QVERIFY(!separator->isVisible());
    // Swaps which neighbour is hidden: one visible neighbour is not enough to bring the separator
    // back, it takes both.
    right->hide();
    left->show();
    QVERIFY(!separator->isVisible());
    right->show();
    QVERIFY(separator->isVisible());
}

// With a null left neighbour the right one alone decides the visibility. The initial state OneDown
// also selects the wide picture at construction, before any signal arrives.
void tst_Buttons::separatorWithNullNeighbours()
{
    QWidget bar;
    auto* right = new PushButton(&bar);
    auto* separator = new ToolBarButtonsSeparator(
        nullptr, right, m_normal, m_pressed, ToolBarButtonsSeparator::OneDown, &bar);
    QCOMPARE(separator->size(), QSize(2, 26));
    bar.show();
    right->hide();
    QVERIFY(!separator->isVisible());
    right->show();
    QVERIFY(separator->isVisible());
}

// The state still moves on to OneDown, but the pressed picture cannot be loaded, so the normal
// picture and its size of 1 by 26 remain.
void tst_Buttons::separatorKeepsItsPixmapWhenAnImageIsMissing()
{
    // Declared before the separator, so it is destroyed after the object that was given its
    // address.
    PushButton left;
    ToolBarButtonsSeparator separator(&left, nullptr, m_normal, m_dir.filePath(QStringLiteral("missing.png")),
        ToolBarButtonsSeparator::NoneDown);
    emit left.pressed();
    QCOMPARE(separator.State(), ToolBarButtonsSeparator::OneDown);
    QCOMPARE(separator.size(), QSize(1, 26));
    QCOMPARE(separator.pixmap().size(), QSize(1, 26));
}

// The always column is the expected WA_AlwaysShowToolTips, set just for the row with both texts. A
// first tip alone serves both states; without a first tip the earlier tooltip stays, even when a
// second one is given.
void tst_Buttons::dualToolTips_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("always");
    QTest::addColumn<QString>("enabledTip");
    QTest::addColumn<QString>("disabledTip");
    QTest::newRow("both") << "Buy"
                          << "Log in to trade" << true << "Buy"
                          << "Log in to trade";
    QTest::newRow("first only") << "Buy"
                                << "" << false << "Buy"
                                << "Buy";
    QTest::newRow("second only") << ""
                                 << "Log in" << false << "old"
                                 << "old";
    QTest::newRow("none") << ""
                          << "" << false << "old"
                          << "old";
}

void tst_Buttons::dualToolTips()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, always);
    QFETCH(QString, enabledTip);
    QFETCH(QString, disabledTip);
    Gui::DualToolTipsWidget<PushButton> button;
    // A starting tip shows whether SetToolTips replaced the text or left it alone.
    button.setToolTip(QStringLiteral("old"));
    button.SetToolTips(first, second);
    QCOMPARE(button.testAttribute(Qt::WA_AlwaysShowToolTips), always);
    QCOMPARE(button.toolTip(), enabledTip);
    button.setEnabled(false);
    QCOMPARE(button.toolTip(), disabledTip);
    button.setEnabled(true);
    QCOMPARE(button.toolTip(), enabledTip);
    // Set while disabled, the pair starts with the second tip.
    button.setEnabled(false);
    button.SetToolTips(first, second);
    QCOMPARE(button.toolTip(), disabledTip);
}

// The widgets need the application object that this main creates. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_Buttons)
#include "tst_buttons.moc"
