/*
 * Drives a dialog that lists pages beside the one on show and applies them from its buttons, and
 * then checks the tables of the same library. Pages come in either by hand through AddPage or from
 * a provider whose factories build one page for each group. The tests press the real buttons and
 * read the outcome from a shared log of page names, a callback counter and the dialog result.
 * Where a log is used it is declared before the dialog, so it outlives the pages that write to it
 * through a plain pointer.
 */
#include "gui/dialogs/propertydialog.h"
#include "gui/properties/visualpropertywidget.h"
#include "gui/tables/baseheadertable.h"
#include "gui/tables/baseheadertablemodel.h"
#include "gui/tables/basetable.h"
#include "gui/views/treeviewstyle.h"
#include "guitestmodule.h"
#include "services/properties/widgetpropertyprovider.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A page that records when it was applied into a shared log.
class Page : public Properties::VisualPropertyWidget
{
public:
    // The log is borrowed and must outlive the page, since Apply writes through it. The width
    // becomes the minimum width, which sizeHint repeats, so one number fixes both: 420 gives a
    // hint of 420 by 100.
    Page(const QString& name, QStringList* log, int width = 150)
        : m_name(name)
        , m_log(log)
    {
        setWindowTitle(name);
        setMinimumWidth(width);
    }
    void Apply() override { m_log->append(m_name); }
    // A widget without a layout has no valid size hint of its own, so the page has to supply one
    // for the dialog to measure.
    QSize sizeHint() const override { return QSize(minimumWidth(), 100); }

private:
    QString m_name;
    QStringList* m_log;
};

// Builds the page of a group, titled after it.
class PageFactory : public BaseVisualPropertyWidgetFactory
{
public:
    explicit PageFactory(QStringList* log)
        : m_log(log)
    {
    }
    // The page is made without a parent because its constructor takes none, and is attached
    // afterwards; from then on the parent deletes it. The method is const, yet the pages can write
    // to the log, because only the pointer is const here and not the list behind it.
    Properties::BaseVisualPropertyWidget* CreateWidget(
        QWidget* parent, WidgetPropertyProvider&, int group) const override
    {
        auto* page = new Page(QStringLiteral("Group %1").arg(group), m_log);
        page->setParent(parent);
        return page;
    }

private:
    QStringList* m_log;
};

// Reads the first column from top to bottom, so the result shows the order as well as the names. A
// dialog without a tree gives an empty list, because the null check sits in the loop condition.
QStringList ListedTitles(const QDialog& dialog)
{
    QStringList titles;
    auto* list = dialog.findChild<QTreeWidget*>();
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        titles << list->topLevelItem(i)->text(0);
    return titles;
}

// Matches the whole text exactly, so "Ok" does not find "OK" or a text with a mnemonic mark. The
// first match wins, and nullptr means that no button at any depth carries the text.
QPushButton* Button(const QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class tst_PropertyDialog : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndButtons();
    void firstPageIsShownAndStays();
    void choosingAPageShowsOnlyThatPage();
    void applyRunsEveryPageInListOrder();
    void providerPagesAndAppliedCallback();
    void emptyProviderOnlyCallsBack();
    void okAppliesAndCancelDoesNot();
    void plainWidgetPageIsListedButNeverShownOrApplied();
    void adjustSizeFitsTheWidestPage();
    void adjustSizeWithoutPages();
    void baseTableLook();
    void headerTableColumns_data();
    void headerTableColumns();
};

// The dialog is not shown here, so isVisible would be false for all of its buttons. isHidden tells
// apart the button that was hidden on purpose, Help, from those that will appear with the dialog.
void tst_PropertyDialog::layoutAndButtons()
{
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Indicator"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Indicator"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(Button(dialog, QStringLiteral("Help")));
    QVERIFY(Button(dialog, QStringLiteral("Help"))->isHidden());
    for (const char* text : { "Ok", "Cancel", "Apply" }) {
        QPushButton* button = Button(dialog, QLatin1String(text));
        QVERIFY(button);
        QVERIFY(!button->isHidden());
    }
    auto* list = dialog.findChild<QTreeWidget*>();
    QVERIFY(list);
    // Without a header and root decoration the tree looks like a flat list.
    QVERIFY(list->isHeaderHidden());
    QVERIFY(!list->rootIsDecorated());
}

// Adding the first page also makes its item current and selected, and adding a second one must not
// move that choice.
void tst_PropertyDialog::firstPageIsShownAndStays()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    auto* first = new Page(QStringLiteral("Colours"), &log);
    auto* second = new Page(QStringLiteral("Levels"), &log);
    dialog.AddPage(first->windowTitle(), first);
    dialog.AddPage(second->windowTitle(), second);
    auto* list = dialog.findChild<QTreeWidget*>();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QVERIFY(list->topLevelItem(0)->isSelected());
    // GetPage leads from a list item to its page, and a null item, as currentItem gives for an
    // empty list, leads to nullptr.
    QCOMPARE(dialog.GetPage(list->topLevelItem(1)), second);
    QCOMPARE(dialog.GetPage(nullptr), nullptr);
    QVERIFY(!first->isHidden());
    QVERIFY(second->isHidden());
    // The page that is not on show is already inside the dialog, so it is deleted with the dialog
    // even if nobody ever chooses it.
    QVERIFY(dialog.isAncestorOf(second));
}

void tst_PropertyDialog::choosingAPageShowsOnlyThatPage()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    auto* first = new Page(QStringLiteral("Colours"), &log);
    auto* second = new Page(QStringLiteral("Levels"), &log);
    dialog.AddPage(first->windowTitle(), first);
    dialog.AddPage(second->windowTitle(), second);
    // isVisible is true only when the ancestors are visible as well, so the dialog has to be shown
    // before the pages can be compared.
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>();
    // Changing the current item from code sends the same signal as a click in the list, and that
    // is what switches the pages.
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(first->isVisible());
    QVERIFY(second->isHidden());
}

void tst_PropertyDialog::applyRunsEveryPageInListOrder()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    // Many pages, so that an order by anything but the list would show.
    QStringList expected;
    // Twelve pages reach two digits: sorted as text, "Page 10" would come before "Page 2" and the
    // comparison would fail.
    for (int i = 0; i < 12; ++i) {
        auto* page = new Page(QStringLiteral("Page %1").arg(i), &log);
        dialog.AddPage(page->windowTitle(), page);
        expected << page->windowTitle();
    }
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(log, expected);
    // A second press runs all pages again, giving 24 entries, so Apply does not depend on whether
    // something changed since the last press.
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(log, expected + expected);
    // Apply must leave the dialog unfinished: accepting it would set the result to 1.
    QCOMPARE(dialog.result(), 0);
}

// The groups are added as 3, 1, 2 and must be listed as 1, 2, 3, so the group number decides the
// order and not the order of adding.
void tst_PropertyDialog::providerPagesAndAppliedCallback()
{
    QStringList log;
    WidgetPropertyProvider provider;
    for (int group : { 3, 1, 2 })
        provider.AddGroup(group, std::make_shared<PageFactory>(&log));
    int applied = 0;
    // The callback captures the counter by reference, so the counter is declared before the
    // dialog.
    Gui::PropertyDialog dialog(nullptr, provider, QStringLiteral("Indicator"), [&] { ++applied; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Indicator"));
    QCOMPARE(ListedTitles(dialog), QStringList({ "Group 1", "Group 2", "Group 3" }));
    auto* list = dialog.findChild<QTreeWidget*>();
    QCOMPARE(dialog.GetPage(list->currentItem())->windowTitle(), QStringLiteral("Group 1"));
    // isVisibleTo tells whether the page would be visible once the dialog is shown, so this works
    // without showing it.
    QVERIFY(dialog.GetPage(list->currentItem())->isVisibleTo(&dialog));
    QVERIFY(!dialog.GetPage(list->topLevelItem(1))->isVisibleTo(&dialog));
    // The test does not call AdjustSize, so the constructor that takes a provider must have set a
    // minimum width itself.
    QVERIFY(dialog.minimumWidth() > 0);

    // Two presses on three pages give six log entries but only two callbacks: the callback runs
    // once a press, not once a page.
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(applied, 2);
    QCOMPARE(log.size(), 6);
    // Cancel applies nothing more and leaves what was applied.
    QTest::mouseClick(Button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(applied, 2);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Ok adds one more round to what Apply did before, which makes three callbacks and nine
    // entries, and turns the earlier rejected result into an accepted one.
    QTest::mouseClick(Button(dialog, QStringLiteral("Ok")), Qt::LeftButton);
    QCOMPARE(applied, 3);
    QCOMPARE(log.size(), 9);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// With no groups there are no pages to apply, but a press on Apply must still reach the callback.
void tst_PropertyDialog::emptyProviderOnlyCallsBack()
{
    WidgetPropertyProvider provider;
    int applied = 0;
    Gui::PropertyDialog dialog(nullptr, provider, QStringLiteral("Empty"), [&] { ++applied; });
    QVERIFY(ListedTitles(dialog).isEmpty());
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(applied, 1);
    // Without a callback Apply still works.
    Gui::PropertyDialog silent(nullptr, provider, QStringLiteral("Silent"), {});
    QTest::mouseClick(Button(silent, QStringLiteral("Apply")), Qt::LeftButton);
}

// The log tells the buttons apart: Apply writes the first entry, Cancel adds none, and Ok writes
// the second. The same dialog is shown again after it was rejected, so closing must leave its
// pages usable.
void tst_PropertyDialog::okAppliesAndCancelDoesNot()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    dialog.AddPage(QStringLiteral("Colours"), new Page(QStringLiteral("Colours"), &log));
    dialog.show();
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(log, QStringList { QStringLiteral("Colours") });
    dialog.show();
    QTest::mouseClick(Button(dialog, QStringLiteral("Ok")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(log.size(), 2);
}

// A page that is a bare QWidget gets an item in the list, but choosing that item leaves the
// previous page on screen, and Apply passes over it. It is added first so that the initial
// selection falls on it too.
void tst_PropertyDialog::plainWidgetPageIsListedButNeverShownOrApplied()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    auto* plain = new QWidget;
    auto* page = new Page(QStringLiteral("Levels"), &log);
    dialog.AddPage(QStringLiteral("Plain"), plain);
    dialog.AddPage(page->windowTitle(), page);
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>();
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(plain->isHidden());
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(page->isVisible());
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(plain->isHidden());
    QVERIFY(page->isVisible());
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(log, QStringList { QStringLiteral("Levels") });
}

// The page widths differ, and the narrow page is the current one, so measuring only the page on
// show would give too small a dialog. With the list at its minimum of 100 and the wide page at
// 420, at least 520 is needed.
void tst_PropertyDialog::adjustSizeFitsTheWidestPage()
{
    QStringList log;
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Settings"));
    dialog.AddPage(QStringLiteral("Narrow"), new Page(QStringLiteral("Narrow"), &log, 120));
    dialog.AddPage(QStringLiteral("Wide"), new Page(QStringLiteral("Wide"), &log, 420));
    dialog.AdjustSize();
    auto* list = dialog.findChild<QTreeWidget*>();
    QCOMPARE(list->minimumWidth(), 100);
    QCOMPARE(list->maximumWidth(), 200);
    auto* splitter = dialog.findChild<QSplitter*>();
    // The first pane may be dragged shut, the second may not.
    QVERIFY(splitter->isCollapsible(0));
    QVERIFY(!splitter->isCollapsible(1));
    // The list and the widest page fit side by side.
    QVERIFY(dialog.minimumWidth() >= 420 + 100);
}

// There is no widest page to measure here. The minimum width must still be a usable number, not
// negative and not above the current width, and Apply must cope with an empty list.
void tst_PropertyDialog::adjustSizeWithoutPages()
{
    Gui::PropertyDialog dialog(nullptr, QStringLiteral("Empty"));
    dialog.AdjustSize();
    QVERIFY(dialog.minimumWidth() >= 0);
    QVERIFY(dialog.minimumWidth() <= dialog.width());
    QTest::mouseClick(Button(dialog, QStringLiteral("Apply")), Qt::LeftButton);
}

void tst_PropertyDialog::baseTableLook()
{
    Gui::BaseTable table;
    QCOMPARE(table.indentation(), 0);
    QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(table.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(table.horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(table.verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    // QWidget::setStyle neither passes the style on to child widgets nor takes ownership of it.
    // The header therefore has to be given the same style explicitly, and the style needs the
    // table as its parent to be deleted with it.
    QVERIFY(dynamic_cast<GuiStyles::TreeViewStyle*>(table.style()));
    QCOMPARE(table.header()->style(), table.style());
    QCOMPARE(table.style()->parent(), &table);
}

// A width of 0 stands for no width given, in which case the section keeps the default size of the
// header.
void tst_PropertyDialog::headerTableColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("default width") << 0;
    QTest::newRow("given width") << 140;
}

void tst_PropertyDialog::headerTableColumns()
{
    QFETCH(int, width);
    Gui::BaseHeaderTable header(Qt::Horizontal);
    // Height and maximum height are both 19, so a layout cannot stretch the header.
    QCOMPARE(header.height(), 19);
    QCOMPARE(header.maximumHeight(), 19);
    QCOMPARE(header.model(), header.HeaderModel());
    header.AddColumnHeader(QStringLiteral("Time"), Qt::AlignLeft, QHeaderView::Interactive, 0);
    // The second column is the one checked below, at index 1, so a mix-up of column indexes would
    // show against the differing alignment and resize mode of the first.
    header.AddColumnHeader(QStringLiteral("Title"), Qt::AlignRight, QHeaderView::Fixed, width);
    QCOMPARE(header.count(), 2);
    QCOMPARE(header.sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(header.sectionSize(1), width ? width : header.defaultSectionSize());
    QCOMPARE(header.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Title"));
    QCOMPARE(
        header.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    // The model returns the index of the column it added: two exist already, so the third gets 2.
    QCOMPARE(header.HeaderModel()->AddColumnHeader(QStringLiteral("Source"), Qt::AlignLeft), 2);
}

// The test class has Q_OBJECT in a source file, so the output of moc must be included after the
// class.
QTEST_MAIN(tst_PropertyDialog)
#include "tst_propertydialog.moc"
