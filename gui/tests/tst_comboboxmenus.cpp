/*
 * Drives the combo box popup menus through a QML form shown in a QQuickView, and checks some row
 * widgets and the delegate's colours directly. Tests that need the menus find them by object name,
 * rebuild the rows, open the popup and send mouse, enter or focus events to the widgets inside.
 * The form's signal handlers push strings to its log property, so a test can compare which signals
 * came, in what order and how often. initTestCase() has to run first, because the form needs the
 * registered QML types and the picture checks need the resource file. init() then builds a new
 * form for each run, and cleanup() destroys it.
 */
#include "gui/combo/menus/checkicontextcomboboxmenu.h"
#include "gui/combo/menus/checkicontextcomboboxmenuitem.h"
#include "gui/combo/menus/comboboxmenutypes.h"
#include "gui/combo/menus/levelmenuitem.h"
#include "gui/combo/menus/nofocusdelegate.h"
#include "gui/combo/menus/qtcomboboxmenu.h"
#include "gui/combo/menus/zqlistwidget.h"
#include "guitestmodule.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The forms drive the menus as the standard QML elements do: rebuild the rows, then open.
const char* const kForm = R"(
import QtQuick
import ZqComponent 1.0
import ComboBoxMenuBase 1.0
Item {
    width: 400; height: 300
    property var log: []
    function openList(texts, enabled, select, x, y) {
        list.Clear()
        list.itemSelect = select
        for (var i = 0; i < texts.length; ++i)
            list.AddItem("", texts[i], enabled[i])
        list.ShowPopup(x, y)
    }
    CheckIconTextComboBoxMenu {
        id: list
        objectName: "list"
        height: 209; heightRow: 19; width: 150
        Component.onCompleted: Init("#292be0", "black", 5)
        onItemSelectChanged: log.push("itemSelectChanged")
        onMenuHide: log.push("menuHide")
        onSelectedChanged: log.push("selectedChanged")
        onItemSelected: function(row) { log.push("itemSelected " + row) }
    }
    ComboBoxMenuBase {
        id: plain
        objectName: "plain"
        width: 100; height: 209; heightRow: 19; itemSelect: 0
        Component.onCompleted: init("#292be0", "black")
        onSelectedChanged: log.push("selected " + selected)
    }
}
)";

// A row whose natural size is given, for the auto-width rules.
class SizedRow : public BaseComboBoxMenuItem
{
public:
    explicit SizedRow(int width)
        : BaseComboBoxMenuItem(true)
        , m_width(width)
    {
    }
    // The width is the value the auto-width tests vary; the height repeats the form's heightRow of
    // 19.
    QSize sizeHint() const override { return QSize(m_width, 19); }

private:
    int m_width;
};

// QImage treats images of different formats as unequal, so this and Picture() both convert to
// ARGB32 and the comparison comes down to the pixels.
QImage PictureOf(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The paths start with ":/", so they resolve only after initTestCase() has registered the resource
// file.
QImage Picture(const char* path)
{
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test calls the private slots itself, which is why the helpers stay outside that section. A
// slot with a _data() partner runs once per data row, with init() and cleanup() around each of
// those runs.
class tst_ComboBoxMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void popupOpensAtTheScenePoint();
    void heightFollowsRows_data();
    void heightFollowsRows();
    void autoWidthGrowsAndIsMeasuredAfresh();
    void pickEmitsInOrderOncePerPick_data();
    void pickEmitsInOrderOncePerPick();
    void disabledRowIgnoresClicks();
    void checkMarksFollowChoiceAndHighlight();
    void currentRowTextTurnsWhite();
    void listReportsLosingFocus();
    void plainMenuRowsAndChoice();
    void plainMenuShownTwiceDoublesRows();
    void iconMenuMarksAndChoosesRows();
    void levelRowsChangeBackgroundOnHover();
    void actionTextBecomesSelected();
    void delegateGreysDisabledColours_data();
    void delegateGreysDisabledColours();

private:
    QObject* Root() const { return m_view->rootObject(); }
    // The lookup needs both the C++ type and the objectName set in kForm; changing either one
    // there makes this return null.
    CheckIconTextComboBoxMenu* List() const { return Root()->findChild<CheckIconTextComboBoxMenu*>("list"); }
    // In QML this class goes by the name ComboBoxMenuBase; the search uses the C++ type.
    QtComboBoxMenu* Plain() const { return Root()->findChild<QtComboBoxMenu*>("plain"); }
    // The default point is the scene origin. A select of -1 opens the list with no row chosen.
    void OpenList(
        const QStringList& texts, const QVariantList& enabled, int select, qreal x = 0, qreal y = 0);
    // Looks the widget up again on every call, so a test can keep using it after the rows were
    // rebuilt. The row has to exist.
    QWidget* RowWidget(int row) const { return List()->List()->itemWidget(List()->List()->item(row)); }
    QStringList Log() const { return Root()->property("log").toStringList(); }
    // Opening a list can itself add entries, since openList() writes itemSelect. Tests therefore
    // clear the log after opening and just before the action they check.
    void ClearLog() { Root()->setProperty("log", QVariantList()); }

    QTemporaryDir m_dir;
    // Created in init() and deleted in cleanup(), so the accessors above work only between the
    // two.
    QQuickView* m_view = nullptr;
};

void tst_ComboBoxMenus::initTestCase()
{
    // The row pictures live in other modules' resources; the fixture stands in for them
    // (pictures.rcc is made from pictures.qrc with rcc -binary).
    QVERIFY(
        QResource::registerResource(QStringLiteral(ZQ_TEST_DATA_DIR "/fixtures/comboboxmenus/pictures.rcc")));
    // The second call exercises repeated registration: the form loaded in each init() must still
    // find its types after it.
    Gui::RegisterComboBoxMenus();
    Gui::RegisterComboBoxMenus();
}

// Loads the form from a real file, because setSource() takes a URL. The file is closed before
// loading so that its whole text is on disk, and each run overwrites the same file. Waiting until
// the window is exposed matters because the tests map points to the screen and send clicks.
void tst_ComboBoxMenus::init()
{
    m_view = new QQuickView;
    QFile form(m_dir.filePath(QStringLiteral("form.qml")));
    QVERIFY(form.open(QIODevice::WriteOnly));
    form.write(kForm);
    form.close();
    m_view->setSource(QUrl::fromLocalFile(form.fileName()));
    QVERIFY2(m_view->status() == QQuickView::Ready,
        qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    // Away from the screen origin, scene and screen coordinates differ, so a menu placed without
    // mapping would fail the position checks.
    m_view->setPosition(70, 50);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_ComboBoxMenus::cleanup()
{
    // The form goes with its view, so no rows, chosen index or log entries reach the next run.
    delete m_view;
}

void tst_ComboBoxMenus::OpenList(
    const QStringList& texts, const QVariantList& enabled, int select, qreal x, qreal y)
{
    // Functions declared in QML without types take QVariant parameters, so each argument is passed
    // as a QVariant for invokeMethod() to find the function.
    QVERIFY(QMetaObject::invokeMethod(Root(), "openList", Q_ARG(QVariant, texts), Q_ARG(QVariant, enabled),
        Q_ARG(QVariant, select), Q_ARG(QVariant, x), Q_ARG(QVariant, y)));
}

// The list menu rounds its point: 10.4 and 20.6 become 10 and 21, then are mapped from the view to
// the screen. The menu also has to open without an active action.
void tst_ComboBoxMenus::popupOpensAtTheScenePoint()
{
    OpenList({ QStringLiteral("a") }, { true }, -1, 10.4, 20.6);
    QMenu* menu = List()->Menu();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), m_view->mapToGlobal(QPoint(10, 21)));
    QVERIFY(!menu->activeAction());
    menu->hide();

    // The three-layout menu truncates its point.
    QtComboBoxMenu* plain = Plain();
    // Fractions of .7 tell truncating from rounding: 10.7 and 20.7 must give 10 and 20, where
    // rounding would give 11 and 21.
    QVERIFY(QMetaObject::invokeMethod(plain, "showPopup", Q_ARG(qreal, 10.7), Q_ARG(qreal, 20.7)));
    QVERIFY(plain->Menu()->isVisible());
    QCOMPARE(plain->Menu()->pos(), m_view->mapToGlobal(QPoint(10, 20)));
    plain->Menu()->hide();
}

// The expected height is 19 per row plus 10 for the margins, with the row part capped at the
// form's height of 209. One row gives 19 + 10 = 29. Eleven rows give 11 * 19 = 209, exactly the
// cap, so 219; a twelfth row adds nothing.
void tst_ComboBoxMenus::heightFollowsRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("no rows: a strip of the margins") << 0 << 10;
    QTest::newRow("one row") << 1 << 29;
    QTest::newRow("eleven rows fill the list") << 11 << 219;
    QTest::newRow("twelve rows scroll") << 12 << 219;
}

void tst_ComboBoxMenus::heightFollowsRows()
{
    QFETCH(int, rows);
    QFETCH(int, height);
    QStringList texts;
    QVariantList enabled;
    for (int i = 0; i < rows; ++i) {
        texts << QStringLiteral("row %1").arg(i);
        enabled << true;
    }
    OpenList(texts, enabled, -1);
    QCOMPARE(List()->Menu()->height(), height);
    QCOMPARE(List()->List()->height(), height);
    QCOMPARE(List()->Menu()->width(), 150);
    QCOMPARE(List()->List()->width(), 150);
    // Rows keep their full size even when the list has to scroll, as in the run with twelve rows.
    for (int i = 0; i < rows; ++i)
        QCOMPARE(RowWidget(i)->size(), QSize(150, 19));
    List()->HidePopup();
}

// The automatic width is the widest row plus 20, but not less than the minimum width. It only
// grows while rows are added, and Clear() makes the measuring start again.
void tst_ComboBoxMenus::autoWidthGrowsAndIsMeasuredAfresh()
{
    CheckIconTextComboBoxMenu* list = List();
    list->setIsAutoWidth(true);
    list->setMinimumWidth(100);
    QSignalSpy widthChanged(list, &BaseComboBoxMenu::widthChanged);

    list->Clear();
    list->AddItem(new SizedRow(40));
    list->AddItem(new SizedRow(70));
    // The wider row needs 70 + 20 = 90, which is still below the minimum of 100.
    QCOMPARE(list->width(), 100);
    list->AddItem(new SizedRow(150));
    // 150 + 20 = 170 passes the minimum, and the narrower row added next must not shrink it.
    QCOMPARE(list->width(), 170);
    list->AddItem(new SizedRow(60));
    QCOMPARE(list->width(), 170);
    // The write itself succeeds, but the measured width wins over the 300 while automatic width is
    // on.
    QVERIFY(QQmlProperty::write(list, QStringLiteral("width"), 300));
    QCOMPARE(list->width(), 170);
    list->ShowPopup(0, 0);
    QCOMPARE(list->Menu()->width(), 170);
    list->HidePopup();

    // Rebuilt with narrow rows only, the menu is as wide as they need again.
    widthChanged.clear();
    list->Clear();
    list->AddItem(new SizedRow(50));
    QCOMPARE(list->width(), 100);
    // The spy was emptied before the rebuild, so this counts only the way back from 170 to 100.
    // The exact number of notifications is left open.
    QVERIFY(widthChanged.count() >= 1);
    list->ShowPopup(0, 0);
    QCOMPARE(list->Menu()->width(), 100);
    list->HidePopup();
}

void tst_ComboBoxMenus::pickEmitsInOrderOncePerPick_data()
{
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    // Going from no choice (-1) to row 0 changes itemSelect, and that has to be reported before
    // the menu hides and the pick itself is announced.
    QTest::newRow("new row") << -1 << 0
                             << QStringList { "itemSelectChanged", "menuHide", "selectedChanged",
                                    "itemSelected 0" };
    // Picking the chosen row again still closes the menu and reports the pick; only
    // itemSelectChanged is missing, because the value stays 2.
    QTest::newRow("same row") << 2 << 2 << QStringList { "menuHide", "selectedChanged", "itemSelected 2" };
}

// Rebuilding the list must not stack up signal connections. After three openings a single click
// has to log each signal once, so a connection left over from an earlier opening would show as a
// repeated entry.
void tst_ComboBoxMenus::pickEmitsInOrderOncePerPick()
{
    QFETCH(int, select);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    const QStringList texts { "EURUSD", "GBPUSD", "USDJPY" };
    // Opened twice, as a form does on every click of its button.
    for (int i = 0; i < 2; ++i) {
        OpenList(texts, { true, true, true }, select);
        List()->HidePopup();
    }
    OpenList(texts, { true, true, true }, select);
    ClearLog();
    QVERIFY(List()->Menu()->isVisible());
    // The click goes to the row's own widget, at a point well inside its 150 by 19 area.
    QTest::mouseClick(RowWidget(row), Qt::LeftButton, {}, QPoint(30, 8));
    QCOMPARE(Log(), expected);
    QVERIFY(!List()->Menu()->isVisible());
    QCOMPARE(List()->itemSelect(), row);
}

// A click on a disabled row must have no effect at all: nothing is logged, the menu stays open and
// the chosen row stays 0.
void tst_ComboBoxMenus::disabledRowIgnoresClicks()
{
    OpenList({ "on", "off" }, { true, false }, 0);
    ClearLog();
    QVERIFY(!(List()->List()->item(1)->flags() & Qt::ItemIsEnabled));
    QTest::mouseClick(RowWidget(1), Qt::LeftButton, {}, QPoint(30, 8));
    QVERIFY(Log().isEmpty());
    QVERIFY(List()->Menu()->isVisible());
    QCOMPARE(List()->itemSelect(), 0);
    List()->HidePopup();
}

void tst_ComboBoxMenus::checkMarksFollowChoiceAndHighlight()
{
    CheckIconTextComboBoxMenu* list = List();
    list->setIsCheckable(true);
    OpenList({ "a", "b", "c" }, { true, true, true }, 1);
    // The cast relies on openList() adding its rows by text, which makes them
    // CheckIconTextComboBoxMenuItem widgets.
    auto row = [this](int i) { return static_cast<CheckIconTextComboBoxMenuItem*>(RowWidget(i)); };
    // Row 1 is chosen and highlighted.
    QCOMPARE(PictureOf(row(1)->CheckLabel()), Picture(":/markerComboBoxCurrent.png"));
    QCOMPARE(PictureOf(row(0)->CheckLabel()), Picture(":/emptyCheckedComboBox.png"));
    QVERIFY(row(0)->CheckLabel()->isVisible());

    // Moving the highlight away leaves the plain check mark.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sending the enter event straight to the widget moves the highlight without depending on the
    // real pointer. The choice stays on row 1, so row 2 is highlighted but keeps the empty
    // picture.
    QApplication::sendEvent(row(2), &enter);
    QCOMPARE(list->List()->currentRow(), 2);
    QCOMPARE(PictureOf(row(1)->CheckLabel()), Picture(":/markerComboBox.png"));
    QCOMPARE(PictureOf(row(2)->CheckLabel()), Picture(":/emptyCheckedComboBox.png"));

    // A click changes the choice; the list is then rebuilt with the new itemSelect, and the marks
    // must follow it to row 2.
    QTest::mouseClick(row(2), Qt::LeftButton, {}, QPoint(30, 8));
    QCOMPARE(list->itemSelect(), 2);
    OpenList({ "a", "b", "c" }, { true, true, true }, list->itemSelect());
    QCOMPARE(PictureOf(row(2)->CheckLabel()), Picture(":/markerComboBoxCurrent.png"));
    QCOMPARE(PictureOf(row(1)->CheckLabel()), Picture(":/emptyCheckedComboBox.png"));
    list->HidePopup();

    // Without check marks the column is hidden.
    list->setIsCheckable(false);
    // The rows are built again after the switch, so the check covers rows created while marks are
    // off.
    OpenList({ "a" }, { true }, 0);
    QVERIFY(!row(0)->CheckLabel()->isVisible());
    list->HidePopup();
}

// Wrapping the text in a white font tag is not enough, because an inner colour would win over it;
// the colours inside the text have to be replaced as well. Leaving the row must bring back the
// exact original text, and a disabled row is not recoloured.
void tst_ComboBoxMenus::currentRowTextTurnsWhite()
{
    const QString text = QStringLiteral("Buy <font color=#325683>EUR</font>");
    CheckIconTextComboBoxMenuItem enabled(QString(), text, true, QString());
    enabled.SetIsCurrent(true);
    QCOMPARE(enabled.TextLabel()->text(),
        QStringLiteral("<font color=#ffffff>Buy <font color=#ffffff>EUR</font></font>"));
    enabled.SetIsCurrent(false);
    QCOMPARE(enabled.TextLabel()->text(), text);

    CheckIconTextComboBoxMenuItem disabled(QString(), text, false, QString());
    disabled.SetIsCurrent(true);
    QCOMPARE(disabled.TextLabel()->text(), text);
    // The format is fixed to rich text, so QLabel does not have to detect the markup as it would
    // with its default, Qt::AutoText.
    QCOMPARE(disabled.TextLabel()->textFormat(), Qt::RichText);
}

// The event is sent to the inner list widget, and the menu object has to pass it on as one
// focusOut signal.
void tst_ComboBoxMenus::listReportsLosingFocus()
{
    OpenList({ "a", "b" }, { true, true }, 1);
    QSignalSpy focusOut(List(), &BaseComboBoxMenu::focusOut);
    QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(List()->List(), &event);
    QCOMPARE(focusOut.count(), 1);
    List()->HidePopup();
}

// Opened before any item was added, the plain menu shows one row with empty text. After that the
// rows are whatever was added since the last clearMenuItems().
void tst_ComboBoxMenus::plainMenuRowsAndChoice()
{
    QtComboBoxMenu* plain = Plain();
    QVERIFY(QMetaObject::invokeMethod(plain, "showPopup", Q_ARG(qreal, 0), Q_ARG(qreal, 0)));
    QCOMPARE(plain->List()->count(), 1);
    QCOMPARE(plain->List()->item(0)->text(), QString());
    plain->Menu()->hide();

    // Three rounds of clear, add and show must leave two rows, not six. The last round stays open
    // for the click below.
    for (int i = 0; i < 3; ++i) {
        plain->clearMenuItems();
        plain->addMenuItem(QStringLiteral("A"));
        plain->addMenuItem(QStringLiteral("B"));
        plain->showPopup(5, 5);
        if (i < 2)
            plain->Menu()->hide();
    }
    QCOMPARE(plain->List()->count(), 2);
    // Two rows of 19 plus 4 give a height of 42; the width is the 100 set in the form.
    QCOMPARE(plain->Menu()->size(), QSize(100, 2 * 19 + 4));
    QCOMPARE(plain->List()->size(), plain->Menu()->size());
    ClearLog();
    QListWidget* list = plain->List();
    // Item views receive mouse input on their viewport, and visualItemRect() is given in viewport
    // coordinates, so the centre of the row can be used as it is.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(plain->selected(), QStringLiteral("B"));
    QCOMPARE(Log(), QStringList { "selected B" });
    QVERIFY(!plain->Menu()->isVisible());
}

// showPopup() appends the added items to the list each time, so showing twice without
// clearMenuItems() turns 15 rows into 30. Callers that want the rows only once have to clear and
// add them again before each opening.
void tst_ComboBoxMenus::plainMenuShownTwiceDoublesRows()
{
    QtComboBoxMenu* plain = Plain();
    plain->clearMenuItems();
    for (int i = 0; i < 15; ++i)
        plain->addMenuItem(QString::number(i));
    plain->showPopup(0, 0);
    plain->Menu()->hide();
    plain->showPopup(0, 0);
    QCOMPARE(plain->List()->count(), 30);
    // Fifteen rows of 19 pass the largest height.
    QCOMPARE(plain->Menu()->height(), 209 + 4);
    plain->Menu()->hide();
}

// The two picture paths and the chosen row are set before showIconPopup() builds the rows. Row 1
// then becomes the current row and the only one with the check mark.
void tst_ComboBoxMenus::iconMenuMarksAndChoosesRows()
{
    QtComboBoxMenu* plain = Plain();
    plain->setImageCheked(QStringLiteral(":/markerComboBox.png"));
    plain->setImageEmpty(QStringLiteral(":/emptyCheckedComboBox.png"));
    plain->setItemSelect(1);
    plain->clearMenuItems();
    plain->addIconMenuItem(QStringLiteral("Red"), QString());
    plain->addIconMenuItem(QStringLiteral("Green"), QString());
    plain->addIconMenuItem(QStringLiteral("Blue"), QString());
    plain->showIconPopup(0, 0);
    QListWidget* list = plain->List();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(plain->Menu()->size(), QSize(100, 3 * 19 + 4));
    // findChild() without a name returns the first QLabel it meets, so the mark has to come before
    // any other label in the row widget.
    auto marker
        = [list](int row) { return PictureOf(list->itemWidget(list->item(row))->findChild<QLabel*>()); };
    QCOMPARE(marker(1), Picture(":/markerComboBox.png"));
    QCOMPARE(marker(0), Picture(":/emptyCheckedComboBox.png"));

    ClearLog();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(plain->itemSelect(), 2);
    QCOMPARE(Log().size(), 1);
    QVERIFY(!plain->Menu()->isVisible());
}

// The level tiles show the highlight by swapping their background picture. Hovering moves the
// current row, so the tile left behind must return to the normal picture as the new one changes.
// The third tile is added disabled.
void tst_ComboBoxMenus::levelRowsChangeBackgroundOnHover()
{
    QtComboBoxMenu* plain = Plain();
    plain->setWidth(140);
    plain->setHeightRow(36);
    plain->clearMenuItems();
    for (int i = 0; i < 3; ++i)
        plain->addIconTextMenuItem(QString(), QString::number(i + 1), QStringLiteral("Level"), QString(),
            QStringLiteral("Describes %1").arg(i), i != 2);

    // No chosen row: every tile opens in the normal look.
    plain->setItemSelect(5);
    // Index 5 lies outside the three rows, which is how this menu is opened with nothing chosen.
    plain->showIconTextPopup(0, 0);
    QListWidget* list = plain->List();
    // Here the height is exactly 3 * 36 = 108, without the extra 4 that the text and icon popups
    // add.
    QCOMPARE(plain->Menu()->size(), QSize(140, 3 * 36));
    auto level = [list](int row) { return static_cast<LevelMenuItem*>(list->itemWidget(list->item(row))); };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(PictureOf(level(i)->BackgroundLabel()), Picture(":/BackgroundContexMenu.png"));
    plain->Menu()->hide();

    plain->clearMenuItems();
    for (int i = 0; i < 3; ++i)
        plain->addIconTextMenuItem(QString(), QString::number(i + 1), QStringLiteral("Level"), QString(),
            QStringLiteral("Describes %1").arg(i), i != 2);
    plain->setItemSelect(0);
    plain->showIconTextPopup(0, 0);
    QCOMPARE(PictureOf(level(0)->BackgroundLabel()), Picture(":/BackgroundCurrentContexMenu.png"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(level(1), &enter);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(PictureOf(level(0)->BackgroundLabel()), Picture(":/BackgroundContexMenu.png"));
    QCOMPARE(PictureOf(level(1)->BackgroundLabel()), Picture(":/BackgroundCurrentContexMenu.png"));

    // The disabled level cannot be chosen; an enabled one can.
    ClearLog();
    // The menu stays open after this click on the disabled tile, so the next click can use the
    // same popup.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QVERIFY(Log().isEmpty());
    QVERIFY(plain->Menu()->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(plain->itemSelect(), 1);
    QCOMPARE(Log().size(), 1);
}

// emitSelected() takes no argument, yet selected has to become the text of the action that
// triggered it. The connection between the two therefore matters, not just the call.
void tst_ComboBoxMenus::actionTextBecomesSelected()
{
    QtComboBoxMenu* plain = Plain();
    QAction action(QStringLiteral("Close all"));
    // A connection made with SIGNAL and SLOT strings is matched at run time, so a renamed slot
    // would show up only as this failed check.
    QVERIFY(connect(&action, SIGNAL(triggered()), plain, SLOT(emitSelected())));
    ClearLog();
    action.trigger();
    QCOMPARE(plain->selected(), QStringLiteral("Close all"));
    QCOMPARE(Log(), QStringList { "selected Close all" });
}

// White gives 252 and not 255, so the conversion does not leave a colour that is already grey
// unchanged.
void tst_ComboBoxMenus::delegateGreysDisabledColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("grey");
    QTest::newRow("blue") << QColor("#292be0") << 54;
    QTest::newRow("white") << QColor(Qt::white) << 252;
    QTest::newRow("black") << QColor(Qt::black) << 0;
}

void tst_ComboBoxMenus::delegateGreysDisabledColours()
{
    QFETCH(QColor, colour);
    QFETCH(int, grey);
    QCOMPARE(NoFocusDelegate::Grey(colour), QColor(grey, grey, grey));
}

// The menus and labels are widgets and need a QApplication, which QTEST_MAIN creates when Qt
// Widgets is in use. The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(tst_ComboBoxMenus)
#include "tst_comboboxmenus.moc"
