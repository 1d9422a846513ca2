/*
 * Checks combo boxes whose menu is built from an item model, along with the icon variant, a
 * clickable label and a context menu. MakeItem and Fill put ids and texts into a
 * QStandardItemModel, SetModel hands it to the box, and the tests then read the menu's actions,
 * the title and the signals. Entries are found by an id stored in the model, which Fill sets equal
 * to the row. The last tests compare the painted face with the button pictures in the resources.
 */
#include "gui/combo/clickablelabel.h"
#include "gui/combo/combobox.h"
#include "gui/combo/contextmenu.h"
#include "gui/combo/iconcombobox.h"
#include "guitestmodule.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using Gui::BaseComboBox;
using Gui::ComboBox;

namespace {

// An invalid QVariant for id or text makes an incomplete row. The icon role is set just for a
// non-empty path, so an entry without a picture has no icon data at all.
QStandardItem* MakeItem(QVariant id, QVariant text, const QString& icon = QString())
{
    auto* item = new QStandardItem;
    item->setData(id, BaseComboBox::IdRole);
    item->setData(text, BaseComboBox::TextRole);
    if (!icon.isEmpty())
        item->setData(icon, BaseComboBox::IconRole);
    return item;
}

// Ids count up from 0 in the order of the texts, so id and row agree until a row is removed.
void Fill(QStandardItemModel& model, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        model.appendRow(MakeItem(i, texts[i]));
}

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class tst_Combo : public QObject
{
    Q_OBJECT

private slots:
    void menuSkipsRowsWithoutIdOrText();
    void menuFollowsInsertedRowsAndSecondModelCall();
    void pickMakesCurrentAndReportsInOrder();
    void currentByTextPicksFirstMatch();
    void unknownIdIsStoredWithoutCheck();
    void fixedTitleFreezesFace();
    void clickOpensMenuUnderButton();
    void topRowsAreNoHit_data();
    void topRowsAreNoHit();
    void fixedWidthWidensMenu();
    void iconFaceShowsPictureAndText();
    void clickableLabelReportsRelease();
    void contextMenuReportsIdsAndKeepsClearedActions();
    void buttonPiecesAreInTheResources_data();
    void buttonPiecesAreInTheResources();
    void faceIsPaintedFromThePieces();
};

// Row 1 has no text and row 2 no id, so neither gets an action. The second action left carries id
// 3 from its row, not its menu position 1.
void tst_Combo::menuSkipsRowsWithoutIdOrText()
{
    QStandardItemModel model;
    model.appendRow(MakeItem(0, QStringLiteral("a")));
    model.appendRow(MakeItem(1, QVariant()));
    model.appendRow(MakeItem(QVariant(), QStringLiteral("c")));
    model.appendRow(MakeItem(3, QStringLiteral("d")));
    ComboBox box;
    box.SetModel(&model);
    QCOMPARE(MenuTexts(box.Menu()), QStringList({ "a", "d" }));
    QCOMPARE(box.Menu()->actions().at(1)->data().toInt(), 3);
}

void tst_Combo::menuFollowsInsertedRowsAndSecondModelCall()
{
    QStandardItemModel model;
    Fill(model, { "a", "b" });
    ComboBox box;
    box.SetModel(&model);
    // Setting the same model again must not double anything: the checks below expect three entries
    // after one append and a single Activated per trigger.
    box.SetModel(&model);
    box.SetDefaultCurrentItem(1);
    QVERIFY(box.FindActionForId(1)->isChecked());

    model.appendRow(MakeItem(2, QStringLiteral("c")));
    QCOMPARE(MenuTexts(box.Menu()), QStringList({ "a", "b", "c" }));
    // The check mark does not survive the change of the model: the entry for id 1 is still there
    // but unchecked.
    QVERIFY(!box.FindActionForId(1)->isChecked());
    // Ids are stored data, so the remaining entries keep 1 and 2 although their rows become 0 and
    // 1.
    model.removeRow(0);
    QCOMPARE(MenuTexts(box.Menu()), QStringList({ "b", "c" }));

    QSignalSpy activated(&box, &BaseComboBox::Activated);
    box.FindActionForId(2)->trigger();
    QCOMPARE(activated.count(), 1);

    // A null model keeps the one in use.
    box.SetModel(nullptr);
    QCOMPARE(box.model(), &model);
    QCOMPARE(box.Menu()->actions().size(), 2);
}

void tst_Combo::pickMakesCurrentAndReportsInOrder()
{
    QStandardItemModel model;
    Fill(model, { "zero", "one", "two" });
    ComboBox box;
    box.resize(120, 22);
    box.SetModel(&model);
    // Both signals write into one list, which makes their relative order visible: the id first,
    // then the end of editing.
    QStringList order;
    connect(&box, &BaseComboBox::Activated, this, [&](int id) { order << QString::number(id); });
    connect(&box, &BaseComboBox::EditingFinished, this, [&] { order << QStringLiteral("finished"); });

    box.FindActionForId(2)->trigger();
    QCOMPARE(order, QStringList({ "2", "finished" }));
    // Triggering one action has to move the current id, the title and the check mark together, and
    // uncheck the others.
    QCOMPARE(box.GetDefaultCurrentItem(), 2);
    QCOMPARE(box.Title(), QStringLiteral("two"));
    QCOMPARE(box.GetCheckedItemText(), QStringLiteral("two"));
    QVERIFY(box.FindActionForId(2)->isChecked());
    QVERIFY(!box.FindActionForId(0)->isChecked());
}

// Ids 1 and 2 share a text and the earlier row wins. A text without a match leaves the current id
// at 1, and the lookup is case-sensitive, so "Same" finds nothing.
void tst_Combo::currentByTextPicksFirstMatch()
{
    QStandardItemModel model;
    Fill(model, { "x", "same", "same" });
    ComboBox box;
    box.SetModel(&model);
    box.SetDefaultCurrentItem(QStringLiteral("same"));
    QCOMPARE(box.GetDefaultCurrentItem(), 1);
    box.SetDefaultCurrentItem(QStringLiteral("missing"));
    QCOMPARE(box.GetDefaultCurrentItem(), 1);
    QVERIFY(!box.FindActionForText(QStringLiteral("Same")));
}

// Id 7 is not in the model. It is stored as the current id all the same, but no entry stays
// checked and the title remains that of the last entry found, "a".
void tst_Combo::unknownIdIsStoredWithoutCheck()
{
    QStandardItemModel model;
    Fill(model, { "a", "b" });
    ComboBox box;
    box.SetModel(&model);
    box.SetDefaultCurrentItem(0);
    box.SetDefaultCurrentItem(7);
    QCOMPARE(box.GetDefaultCurrentItem(), 7);
    QCOMPARE(box.Title(), QStringLiteral("a"));
    // With no entry checked the text is null, not merely empty.
    QVERIFY(box.GetCheckedItemText().isNull());
    for (QAction* action : box.Menu()->actions())
        QVERIFY(!action->isChecked());
    // The unknown id is passed over, and the next call with a known id still checks its entry.
    box.SetCheckedItem(7, true);
    box.SetCheckedItem(1, true);
    QVERIFY(box.FindActionForId(1)->isChecked());
}

// Once a fixed title is set, the face stops following the current entry while the check mark in
// the menu still moves to it.
void tst_Combo::fixedTitleFreezesFace()
{
    QStandardItemModel model;
    Fill(model, { "a", "b", "c", "d" });
    ComboBox box;
    box.SetModel(&model);
    box.SetFixedTitle(QStringLiteral("Add"));
    box.SetDefaultCurrentItem(3);
    QCOMPARE(box.Title(), QStringLiteral("Add"));
    QVERIFY(box.FindActionForId(3)->isChecked());
}

void tst_Combo::clickOpensMenuUnderButton()
{
    QStandardItemModel model;
    Fill(model, { "a", "b" });
    ComboBox box;
    box.SetModel(&model);
    box.SetDefaultCurrentItem(1);
    box.move(40, 50);
    box.show();
    // The menu position is compared in global coordinates below, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The mark is cleared by hand so that finding it set after the click shows that opening the
    // menu restores it from the current id.
    box.FindActionForId(1)->setChecked(false);

    QSignalSpy opened(&box, &BaseComboBox::menuActivated);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(opened.count(), 1);
    QVERIFY(box.Menu()->isVisible());
    // The menu's top left corner meets the bottom left corner of the button.
    QCOMPARE(box.Menu()->pos(), box.mapToGlobal(QPoint(0, box.height())));
    QVERIFY(box.FindActionForId(1)->isChecked());
    QCOMPARE(box.Menu()->activeAction(), box.FindActionForId(1));
    box.Menu()->hide();
}

// y = 1 and y = 2 pin the boundary: the two top rows take no click, the third is the first to open
// the menu.
void tst_Combo::topRowsAreNoHit_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hit");
    QTest::newRow("top row") << 0 << false;
    QTest::newRow("second row") << 1 << false;
    QTest::newRow("third row") << 2 << true;
    QTest::newRow("middle") << 11 << true;
}

void tst_Combo::topRowsAreNoHit()
{
    QFETCH(int, y);
    QFETCH(bool, hit);
    QStandardItemModel model;
    Fill(model, { "a" });
    ComboBox box;
    box.SetModel(&model);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy opened(&box, &BaseComboBox::menuActivated);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, y));
    QCOMPARE(opened.count(), hit ? 1 : 0);
    // Runs for the misses too; hiding a menu that never opened has no effect.
    box.Menu()->hide();
}

// Fixing the width also raises the menu's minimum width, so the open list is at least as wide as
// the button, here 180.
void tst_Combo::fixedWidthWidensMenu()
{
    ComboBox box;
    box.SetFixedWidth(180);
    QCOMPARE(box.width(), 180);
    QCOMPARE(box.Menu()->minimumWidth(), 180);
    box.SetFixedHeight(30);
    QCOMPARE(box.height(), 30);
}

// Id 5 is not in the model, so the face keeps "black". Entry 1 has no icon, so the title changes
// to "none" while the label still holds a picture.
void tst_Combo::iconFaceShowsPictureAndText()
{
    QStandardItemModel model;
    model.appendRow(
        MakeItem(0, QStringLiteral("black"), QStringLiteral(":/ImageBottomLeftWhiteGroupBox.png")));
    model.appendRow(MakeItem(1, QStringLiteral("none")));
    Gui::IconComboBox box;
    box.SetModel(&model);
    box.SetDefaultCurrentItem(0);
    QCOMPARE(box.Title(), QStringLiteral("black"));
    QVERIFY(!box.IconLabel()->pixmap().isNull());
    box.SetDefaultCurrentItem(5);
    QCOMPARE(box.Title(), QStringLiteral("black"));
    box.SetDefaultCurrentItem(1);
    QCOMPARE(box.Title(), QStringLiteral("none"));
    QVERIFY(!box.IconLabel()->pixmap().isNull());
}

// Sends two releases with no press before them, one from each button; both are reported, so
// neither the button nor an earlier press matters.
void tst_Combo::clickableLabelReportsRelease()
{
    Gui::ClickableLabel label;
    QSignalSpy released(&label, &Gui::ClickableLabel::released);
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(1, 1));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(released.count(), 2);
}

void tst_Combo::contextMenuReportsIdsAndKeepsClearedActions()
{
    Gui::ContextMenu menu;
    menu.AddMenuItem(QString(), QStringLiteral("old"), 4, true);
    // A QPointer turns null when its object is deleted, so the check after Clear() shows that the
    // action left the menu but still exists.
    QPointer<QAction> old = menu.Menu()->actions().first();
    menu.Clear();
    QVERIFY(menu.Menu()->actions().isEmpty());
    QVERIFY(old);

    menu.AddMenuItem(QString(), QStringLiteral("on"), 10, true);
    menu.AddSeparator();
    menu.AddMenuItem(QString(), QStringLiteral("off"), 11, false);
    // The separator is an action as well, which puts the disabled entry at index 2.
    QCOMPARE(menu.Menu()->actions().size(), 3);
    QVERIFY(!menu.Menu()->actions().at(2)->isEnabled());

    QSignalSpy selected(&menu, &Gui::ContextMenu::ItemSelected);
    menu.Menu()->actions().first()->trigger();
    QCOMPARE(selected.count(), 1);
    // The signal carries the entry's id, 10, and not its position in the menu, 0.
    QCOMPARE(selected.first().first().toInt(), 10);

    menu.ShowPopup(QPoint(30, 40));
    QVERIFY(menu.Menu()->isVisible());
    QCOMPARE(menu.Menu()->pos(), QPoint(30, 40));
    QVERIFY(menu.GetFrameHeight() > 0);
    menu.Menu()->hide();
}

// Three sides times three states give nine rows, the first being ":/LeftComboButtonNormal.png".
// The path also serves as the row name, so a failure names the picture.
void tst_Combo::buttonPiecesAreInTheResources_data()
{
    QTest::addColumn<QString>("path");
    for (const char* side : { "Left", "Middle", "Right" })
        for (const char* state : { "Normal", "Hover", "Pressed" }) {
            const QString path
                = QStringLiteral(":/%1ComboButton%2.png").arg(QLatin1String(side), QLatin1String(state));
            QTest::newRow(qPrintable(path)) << path;
        }
}

void tst_Combo::buttonPiecesAreInTheResources()
{
    QFETCH(QString, path);
    const QPixmap piece(path);
    // QPixmap reports a path it cannot load by being null, not by an error.
    QVERIFY(!piece.isNull());
    // As high as the combo box, so the pieces are drawn unscaled.
    QCOMPARE(piece.height(), 22);
}

void tst_Combo::faceIsPaintedFromThePieces()
{
    ComboBox box;
    box.setFixedWidth(120);
    // The face and the pictures are all brought to ARGB32 so that their pixel values can be
    // compared exactly.
    const QImage face = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage left
        = QImage(QStringLiteral(":/LeftComboButtonNormal.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage right
        = QImage(QStringLiteral(":/RightComboButtonNormal.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage middle
        = QImage(QStringLiteral(":/MiddleComboButtonNormal.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(face.pixel(3, 11), left.pixel(3, 11));
    // The middle piece repeats from the right edge of the left one, so the offset is taken modulo
    // its width. With a left width of 5 and a middle width of 4, x = 50 would fall on column 45 %
    // 4 = 1.
    QCOMPARE(face.pixel(50, 11), middle.pixel((50 - left.width()) % middle.width(), 11));
    // The middle of the drop-down arrow, at the right end whatever the width.
    QCOMPARE(face.pixel(120 - right.width() + 11, 10), right.pixel(11, 10));
    // Requires the sampled pixel to be dark, so that the match above is made on the arrow and not
    // on plain background.
    QVERIFY(qGray(right.pixel(11, 10)) < 100);
}

QTEST_MAIN(tst_Combo)
#include "tst_combo.moc"
