/*
 * Runs Qt Test cases on the property rows, which tie a value owned by the caller to an item on a
 * property page. Each test builds a work object with one group, adds rows to it, then edits the
 * page or the owner's value and checks that the other side follows. Messages sent by the work
 * object land in a recording receiver, so the tests can also tell which calls notify the page's
 * creator and which stay silent. Rows that show a widget need a host window written into their
 * item before they can build it, and those tests also cover which of the row and the widget may be
 * destroyed first.
 */
#include "api/coremessages.h"
#include "api/datapointrecords.h"
#include "properties/levels/ccontrolline.h"
#include "properties/levels/cdoubletableitem.h"
#include "properties/levels/cpropertytable.h"
#include "properties/linestyle/cnameviewitem.h"
#include "properties/linestyle/czqlineprop.h"
#include "properties/work/ccheckintproperty.h"
#include "properties/work/ccolorproperty.h"
#include "properties/work/ccontrollineproperty.h"
#include "properties/work/cdefaultproperty.h"
#include "properties/work/cdoubleproperty.h"
#include "properties/work/cedittypeshow.h"
#include "properties/work/cintlistproperty.h"
#include "properties/work/cintlisttolistproperty.h"
#include "properties/work/cintproperty.h"
#include "properties/work/clistonepropery.h"
#include "properties/work/cpropertywork.h"
#include "properties/work/ctypelinelistproperty.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

struct Notice
{
    unsigned code;
    // Holds the address of a PROPERTY_PAGE as an integer. It is either the work object's own page
    // or a copy of its header.
    ZQ_WPARAM page;
    ZQ_LPARAM item;
};

// What a page's creator receives through its callback.
struct Receiver
{
    QList<Notice> notices;
    // Reads through the recorded address at the time of the call, not when the notice arrived, so
    // the header must still exist. A notice kept from a destroyed work object may only have its
    // address compared.
    int pageId(int i) const { return reinterpret_cast<const PROPERTY_PAGE*>(notices.at(i).page)->id; }
};

// The receiver is the first pointer given to the CPropertyWork constructor and comes back untyped,
// so the cast holds only if that pointer was a Receiver.
int Callback(void* receiver, unsigned code, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    static_cast<Receiver*>(receiver)->notices.append({ code, p1, p2 });
    return 0;
}

// A work object with one group, and the user's edits applied to its page.
struct Page
{
    Page()
        : work(std::make_unique<CPropertyWork>(&receiver, nullptr, nullptr, &Callback))
    {
        group = work->CreatePropertyGroup(QStringLiteral("g"));
    }
    // Plays one user edit: the value goes into the page, is read back, and is handed to the row,
    // which updates the owner's variable. The state starts fresh, so its flags describe this edit
    // alone.
    stateChangeProperty apply(COneProperty& row, const QVariant& value)
    {
        work->SetProperty(group, row.index(), value);
        // Cleared between the page write and the row's turn, so whatever is left afterwards came
        // from changeValue.
        receiver.notices.clear();
        QVariant read = work->GetPropertyItem(group, row.index());
        stateChangeProperty state;
        row.changeValue(read, state);
        return state;
    }
    ZQ_WPARAM address() { return ZQ_WPARAM(&work->page()); }

    // Declared before work so that it is destroyed after it. The work object sends
    // PROP_PAGE_CLOSED while being destroyed, and the receiver must still be there to record it.
    Receiver receiver;
    std::unique_ptr<CPropertyWork> work;
    int group = -1;
};

// A host container for a widget item, written into the item as a host does.
std::unique_ptr<QWidget> HostFor(CPropertyWork& work, int group, int index)
{
    // The cast is valid only for an item whose value is a widget block.
    auto* block = static_cast<PROPERTY_WIDGET_VALUE*>(work.getPropertyItem(group, index)->value);
    auto host = std::make_unique<QWidget>();
    host->resize(block->width, block->height);
    // The block keeps a plain pointer, so the caller must hold the returned host for as long as
    // the row may use it. The host also deletes any child widgets it still has when it goes.
    block->window = host.get();
    return host;
}

zqDataPointArray Array(const char* name, int width)
{
    zqDataPointArray array {};
    const QString text = QString::fromLatin1(name);
    // Copies UTF-16 units at two bytes each, so "Main" takes 8 bytes. No terminator is copied; the
    // zeroed structure supplies it, and the name must be short enough to leave room for one.
    std::memcpy(array.name.name, text.utf16(), size_t(text.size()) * 2);
    array.typePen = 1;
    array.weight = width;
    return array;
}

} // namespace

class tst_PropertyRows : public QObject
{
    Q_OBJECT

private slots:
    void workNotifies();
    void workWithoutCallbackSendsNothing();
    // Qt Test pairs this with intRow by the _data suffix and runs intRow once for each row of the
    // table.
    void intRow_data();
    void intRow();
    void doubleRowNotANumber();
    void intListRow();
    void intListToListRow();
    void checkIntRow();
    void colourRow();
    void colourPointsRow();
    void defaultRow();
    void defaultRowWithoutTarget();
    void typeLineRow();
    void listRunsEveryRow();
    void controlLineRow();
    void controlLineRowAndTableForgetEachOther();
    void editTypeShowRow();
};

void tst_PropertyRows::workNotifies()
{
    Page p;
    CIntProperty row(
        p.work.get(), 1, p.group, true, 0, 10, nullptr, QStringLiteral("n"), QStringLiteral("N"));
    QCOMPARE(row.index(), 0);
    p.work->SetPropertyMessage(p.group, 0, 4);
    QCOMPARE(p.receiver.notices.size(), 1);
    QCOMPARE(p.receiver.notices[0].code, PROP_PROPERTY_CHANGED);
    QCOMPARE(p.receiver.notices[0].page, p.address());
    QCOMPARE(p.receiver.notices[0].item, ZQ_LPARAM(p.work->getPropertyItem(p.group, 0)));
    // Index 9 has no item. The notice is still sent, with zero in place of the item address.
    p.work->SetPropertyMessage(p.group, 9, 4);
    QCOMPARE(p.receiver.notices[1].item, ZQ_LPARAM(0));
    int object = 0;
    QCOMPARE(p.work->setObject(&object), static_cast<void*>(&object));
    // Taken now because the page can't be reached once the work object is gone.
    const ZQ_WPARAM page = p.address();
    p.receiver.notices.clear();
    // The row is still alive here, so its destructor runs after the work object has been
    // destroyed.
    p.work.reset();
    QCOMPARE(p.receiver.notices.size(), 1);
    QCOMPARE(p.receiver.notices[0].code, PROP_PAGE_CLOSED);
    QCOMPARE(p.receiver.notices[0].page, page);
    QCOMPARE(p.receiver.notices[0].item, ZQ_LPARAM(0));
}

void tst_PropertyRows::workWithoutCallbackSendsNothing()
{
    Receiver receiver;
    {
        // The receiver is given but the callback is null. The inner block ends before the check so
        // that the closing of the page is covered too.
        CPropertyWork work(&receiver, nullptr, nullptr, nullptr);
        work.CreatePropertyGroup(QStringLiteral("g"));
        work.AddPropertyBoolItem(0, QStringLiteral("b"), QStringLiteral("b"), false);
        work.SetPropertyMessage(0, 0, true);
        QCOMPARE(work.GetPropertyItem(0, 0), QVariant(true));
    }
    QVERIFY(receiver.notices.isEmpty());
}

void tst_PropertyRows::intRow_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("changed");
    QTest::newRow("reported change") << true << 9 << true;
    // The owner's variable starts at 5 in intRow, so 9 is a change and 5 is not. With report false
    // the new value is still stored, but the change is not flagged.
    QTest::newRow("unreported change") << false << 9 << false;
    QTest::newRow("same value") << true << 5 << false;
}

void tst_PropertyRows::intRow()
{
    QFETCH(bool, report);
    QFETCH(int, chosen);
    QFETCH(bool, changed);
    Page p;
    int value = 5;
    CIntProperty row(
        p.work.get(), 1, p.group, report, 1, 20, &value, QStringLiteral("n"), QStringLiteral("N"));
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(5));
    QCOMPARE(p.apply(row, chosen).changed, changed);
    QCOMPARE(value, chosen);
    value = 12;
    // SetProperty copies the owner's 12 to the page silently, while RefreshProperty below does the
    // same for 13 and sends one notice.
    QCOMPARE(row.SetProperty(), 0);
    QVERIFY(p.receiver.notices.isEmpty());
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(12));
    value = 13;
    QCOMPARE(row.RefreshProperty(), 0);
    QCOMPARE(p.receiver.notices.size(), 1);
    QCOMPARE(p.receiver.notices[0].page, p.address());
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(13));
}

void tst_PropertyRows::doubleRowNotANumber()
{
    Page p;
    // NaN compares unequal even to itself. Both directions are tried, NaN to 2.5 and 2.5 to NaN,
    // and each must count as a change.
    double value = std::nan("");
    CDoubleProperty row(p.work.get(), 1, p.group, true, &value, QStringLiteral("d"), QStringLiteral("D"));
    QVERIFY(p.apply(row, 2.5).changed);
    QCOMPARE(value, 2.5);
    QVERIFY(!p.apply(row, 2.5).changed);
    QVERIFY(p.apply(row, std::nan("")).changed);
    QVERIFY(std::isnan(value));
    CDoubleProperty unbound(
        p.work.get(), 2, p.group, true, nullptr, QStringLiteral("u"), QStringLiteral("U"));
    // With no variable to write to, an edit reports no change.
    QVERIFY(!p.apply(unbound, 1.0).changed);
}

void tst_PropertyRows::intListRow()
{
    Page p;
    QStringList entries { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // The owner's value counts entries from one and the page from zero: picking index 2 stores 3,
    // and a stored 2 shows index 1. Zero matches no entry and shows index 0.
    int value = 0;
    CIntListProperty row(p.work.get(), 1, p.group, false, entries, &value, QStringLiteral("l"),
        QStringLiteral("L"), QStringLiteral("unused"));
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(0));
    // The false passed to the constructor does not suppress the changed flag here, unlike in
    // CIntProperty.
    QVERIFY(p.apply(row, 2).changed);
    QCOMPARE(value, 3);
    QVERIFY(!p.apply(row, 2).changed);
    value = 2;
    row.SetProperty();
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(1));
}

void tst_PropertyRows::intListToListRow()
{
    Page p;
    QStringList entries { QStringLiteral("SMA"), QStringLiteral("EMA"), QStringLiteral("WMA") };
    int codes[] = { 10, 20, 30 };
    int value = 30;
    CIntListToListProperty row(
        p.work.get(), 1, p.group, false, entries, codes, 3, &value, QStringLiteral("l"), QStringLiteral("L"));
    // The row must have copied the codes when it was built: picking index 1 below still stores 20,
    // not 99.
    codes[1] = 99;
    QCOMPARE(row.getStrForCode(), 2);
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(2));
    QVERIFY(p.apply(row, 1).changed);
    QCOMPARE(value, 20);
    QVERIFY(!p.apply(row, 1).changed);
    // A value that is not among the codes falls back to position 0.
    value = 77;
    QCOMPARE(row.getStrForCode(), 0);
}

void tst_PropertyRows::checkIntRow()
{
    Page p;
    int value = 3;
    // The two numbers are the values for ticked and unticked, so 5 reads as true and 3 as false.
    // Edits store one or the other but never raise the changed flag in this test, even with true
    // passed for reporting.
    CCheckIntProperty row(
        p.work.get(), 1, p.group, true, &value, 5, 3, QStringLiteral("c"), QStringLiteral("C"));
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(false));
    QVERIFY(!row.getBoolValue());
    QVERIFY(!p.apply(row, true).changed);
    QCOMPARE(value, 5);
    QVERIFY(row.getBoolValue());
    // Puts the page out of step with the owner, whose value is still 5. SetProperty returns 0 yet
    // leaves the page at false; only RefreshProperty brings back true. The three calls together
    // produce one notice.
    p.work->SetProperty(p.group, row.index(), false);
    QCOMPARE(row.SetProperty(), 0);
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(false));
    row.RefreshProperty();
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(true));
    QCOMPARE(p.receiver.notices.size(), 1);
    QVERIFY(!p.apply(row, false).changed);
    QCOMPARE(value, 3);
}

void tst_PropertyRows::colourRow()
{
    Page p;
    int32_t colour = 0x0000FF;
    CColorProperty row(p.work.get(), 1, p.group, true, &colour, QStringLiteral("c"), QStringLiteral("C"));
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()).value<QColor>(), QColor(Qt::blue));
    // The page's colour carries the alpha byte; the owner's word need not.
    QVERIFY(!p.apply(row, QColor(Qt::blue)).changed);
    QVERIFY(p.apply(row, QColor(Qt::red)).changed);
    // The stored word now includes the alpha byte, 0xFFFF0000 for red. That is negative as
    // int32_t, hence the unsigned cast.
    QCOMPARE(uint32_t(colour), QColor(Qt::red).rgb());
    colour = 0x00FF00;
    const int id = p.work->page().id;
    row.RefreshProperty();
    QCOMPARE(p.receiver.notices.size(), 1);
    // A copy of the page header taken before the write.
    QVERIFY(p.receiver.notices[0].page != p.address());
    QCOMPARE(p.receiver.pageId(0), id);
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()).value<QColor>(), QColor(Qt::green));
    CColorProperty unbound(p.work.get(), 2, p.group, true, static_cast<int32_t*>(nullptr),
        QStringLiteral("u"), QStringLiteral("U"));
    QCOMPARE(p.work->GetPropertyItem(p.group, unbound.index()).value<QColor>(), QColor(Qt::black));
    QVERIFY(!p.apply(unbound, QColor(Qt::red)).changed);
}

void tst_PropertyRows::colourPointsRow()
{
    Page p;
    // One row stands for two colours. The page shows the first, 0x112233, and an edit overwrites
    // both with the same colour.
    coreColorPoints points { 0x112233, 0x445566 };
    CColorProperty row(p.work.get(), 1, p.group, false, &points, QStringLiteral("c"), QStringLiteral("C"));
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()).value<QColor>(), QColor(0x11, 0x22, 0x33));
    QVERIFY(!p.apply(row, QColor(Qt::red)).changed);
    QCOMPARE(uint32_t(points.colorUp), QColor(Qt::red).rgb());
    QCOMPARE(uint32_t(points.colorDown), QColor(Qt::red).rgb());
}

void tst_PropertyRows::defaultRow()
{
    Page p;
    int target = 0;
    // Declared after the page so that it is destroyed before the work object its rows use. The row
    // is created with new and handed over; the test does not delete it.
    CListOnePropery list(p.work.get());
    auto* row = new CDefaultProperty(p.work.get(), 1, p.group, &target);
    list.addProperty(row);
    const PROPERTY* item = p.work->getPropertyItem(p.group, row->index());
    QCOMPARE(QString::fromUtf16(item->caption), QStringLiteral("Set as default"));
    QCOMPARE(QString::fromUtf16(item->name), QStringLiteral("Set as default"));
    // The row behaves like a button. The check consumes the tick by setting it back to false and
    // sends one notice carrying the page's own address, without flagging a change.
    p.work->SetProperty(p.group, row->index(), true);
    stateChangeProperty total;
    list.checkParameters(total);
    QVERIFY(!total.changed);
    QCOMPARE(p.work->GetPropertyItem(p.group, row->index()), QVariant(false));
    QCOMPARE(p.receiver.notices.size(), 1);
    QCOMPARE(p.receiver.notices[0].code, PROP_PROPERTY_CHANGED);
    QCOMPARE(p.receiver.notices[0].page, p.address());
    QCOMPARE(p.receiver.notices[0].item, ZQ_LPARAM(item));
    // Refreshing also notifies, but with a copy of the page header, so the address differs while
    // the id matches.
    list.refreshParameters();
    QCOMPARE(p.receiver.notices.size(), 2);
    QVERIFY(p.receiver.notices[1].page != p.address());
    QCOMPARE(p.receiver.pageId(1), p.work->page().id);
}

void tst_PropertyRows::defaultRowWithoutTarget()
{
    Page p;
    CDefaultProperty row(p.work.get(), 1, p.group, nullptr);
    // Without a target the tick is not consumed and nothing is sent.
    p.apply(row, true);
    QCOMPARE(p.work->GetPropertyItem(p.group, row.index()), QVariant(true));
    QVERIFY(p.receiver.notices.isEmpty());
}

void tst_PropertyRows::typeLineRow()
{
    Page p;
    // Seven names are offered but the row keeps six, so "extra" is dropped. The index follows the
    // pen style: dot is 3, solid is 1.
    QStringList entries { "none", "solid", "dash", "dot", "dash-dot", "dash-dot-dot", "extra" };
    eCoreTypeShowPen pen = coreTypePenDot;
    CTypeLineListProperty row(
        p.work.get(), 1, p.group, false, entries, &pen, QStringLiteral("p"), QStringLiteral("P"));
    const auto* list
        = static_cast<const PROPERTY_LIST_VALUE*>(p.work->getPropertyItem(p.group, row.index())->value);
    QCOMPARE(list->count, 6);
    QCOMPARE(list->selected, 3);
    QVERIFY(p.apply(row, 1).changed);
    QCOMPARE(pen, coreTypePenSolid);
    QVERIFY(!p.apply(row, 1).changed);
    QVariant text(QStringLiteral("dash"));
    stateChangeProperty state;
    // Called directly because the value is an entry's text rather than its index; the row accepts
    // both.
    row.changeValue(text, state);
    QVERIFY(state.changed);
    QCOMPARE(pen, coreTypePenDash);
    QCOMPARE(row.SetProperty(), 0);
    QCOMPARE(row.RefreshProperty(), 0);
    QVERIFY(p.receiver.notices.isEmpty());
}

void tst_PropertyRows::listRunsEveryRow()
{
    Page p;
    int a = 1;
    int b = 2;
    CListOnePropery list(p.work.get());
    list.addProperty(new CIntProperty(p.work.get(), 1, p.group, true, 0, 0, &a, "a", "a"));
    list.addProperty(new CIntProperty(p.work.get(), 2, p.group, false, 0, 0, &b, "b", "b"));
    // A null row is refused and leaves the count at 2.
    QVERIFY(!list.addProperty(nullptr));
    QCOMPARE(list.count(), 2);
    a = 10;
    b = 20;
    list.setParameters();
    QCOMPARE(p.work->GetPropertyItem(p.group, 0), QVariant(10));
    QCOMPARE(p.work->GetPropertyItem(p.group, 1), QVariant(20));
    QVERIFY(p.receiver.notices.isEmpty());
    list.refreshParameters();
    QCOMPARE(p.receiver.notices.size(), 2);
    p.work->SetProperty(p.group, 1, 21);
    stateChangeProperty total;
    // Set beforehand to show that checking the rows adds to the caller's state and does not reset
    // flags already raised.
    total.linesChanged = true;
    list.checkParameters(total);
    // Only the second row was edited, and it was built with reporting off, so b becomes 21 with no
    // change flagged. Editing the first row afterwards does raise the flag.
    QVERIFY(!total.changed);
    QVERIFY(total.linesChanged);
    QCOMPARE(b, 21);
    p.work->SetProperty(p.group, 0, 11);
    list.checkParameters(total);
    QVERIFY(total.changed);
    QCOMPARE(a, 11);
}

void tst_PropertyRows::controlLineRow()
{
    Page p;
    CControlLine line;
    line.addValue(30);
    line.addValue(70);
    line.colour = 0x00FF00;
    CControlLineProperty row(
        p.work.get(), 1, p.group, line, QStringLiteral("levels"), QStringLiteral("Levels"));
    const auto* block
        = static_cast<const PROPERTY_WIDGET_VALUE*>(p.work->getPropertyItem(p.group, row.index())->value);
    QCOMPARE(block->width, 205);
    QCOMPARE(block->height, 70);
    // No host window is in the block yet, so no table is built, and a check of the row finds
    // nothing to change.
    row.inicWidget();
    QVERIFY(!row.table());
    stateChangeProperty state;
    // Left empty because a widget row takes its values from the table's cells, not from this
    // argument.
    QVariant none;
    row.changeValue(none, state);
    QVERIFY(!state.linesChanged);

    auto host = HostFor(*p.work, p.group, row.index());
    row.inicWidget();
    QVERIFY(row.table());
    QCOMPARE(row.table()->parentWidget(), host.get());
    // The table is 5 narrower than the 205 the item asks for and keeps its full height.
    QCOMPARE(row.table()->size(), QSize(200, 70));
    // There is one more row than there are levels: two levels give 3 rows, and the third level
    // added below gives 4.
    QCOMPARE(row.table()->rowCount(), 3);

    // The same levels in another order are no change.
    auto* first = dynamic_cast<CDoubleTableItem*>(row.table()->item(0, 0));
    auto* second = dynamic_cast<CDoubleTableItem*>(row.table()->item(1, 0));
    first->editor()->setText(QStringLiteral("70"));
    second->editor()->setText(QStringLiteral("30"));
    row.changeValue(none, state);
    QVERIFY(!state.linesChanged);

    // The cells now read 70 and 45.5, a different set from 30 and 70. The levels are rewritten in
    // row order and the line's colour is left alone.
    second->editor()->setText(QStringLiteral("45.5"));
    row.changeValue(none, state);
    QVERIFY(state.linesChanged);
    QCOMPARE(line.count, 2);
    QCOMPARE(line[0], 70.0);
    QCOMPARE(line[1], 45.5);
    QCOMPARE(line.colour, 0x00FF00u);

    line.addValue(90);
    QCOMPARE(row.RefreshProperty(), 0);
    QCOMPARE(row.table()->rowCount(), 4);
    QVERIFY(p.receiver.notices.isEmpty());
}

void tst_PropertyRows::controlLineRowAndTableForgetEachOther()
{
    Page p;
    CControlLine line;
    auto row = std::make_unique<CControlLineProperty>(p.work.get(), 1, p.group, line, "l", "L");
    auto host = HostFor(*p.work, p.group, row->index());
    row->inicWidget();
    QVERIFY(row->table());
    // Deleting the table from outside must clear the row's pointer. SetProperty then returns 1,
    // having no table to fill, and inicWidget can build a new one because the host is still in the
    // block.
    delete row->table();
    QVERIFY(!row->table());
    QCOMPARE(row->SetProperty(), 1);
    row->inicWidget();
    QPointer<CPropertyTable> table = row->table();
    QVERIFY(table);
    // Destroying the row leaves the table to its parent. The QPointer would turn null if the row
    // had deleted it.
    row.reset();
    QVERIFY(table);
    delete table.data();
}

void tst_PropertyRows::editTypeShowRow()
{
    Page p;
    zqDataPointArray arrays[] = { Array("Main", 2), Array("Signal", 3) };
    zqDataPointArray* pointers[] = { &arrays[0], &arrays[1] };
    auto row = std::make_unique<CEditTypeShow>(p.work.get(), 1, p.group, pointers, 2, "lines", "Lines");
    // The row keeps its own copy of the pointer list, so clearing this entry has no effect on it.
    // The arrays themselves are not copied and must outlive the row's use of them.
    pointers[0] = nullptr;
    const auto* block
        = static_cast<const PROPERTY_WIDGET_VALUE*>(p.work->getPropertyItem(p.group, row->index())->value);
    QCOMPARE(block->width, 205);
    QCOMPARE(block->height, 142);
    // Returns 1 while there is no editor to refresh, and 0 once one exists.
    QCOMPARE(row->RefreshProperty(), 1);
    auto host = HostFor(*p.work, p.group, row->index());
    row->inicWidget();
    CZqLineProp* editor = row->editor();
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), host.get());
    QCOMPARE(editor->rowCount(), 2);
    QCOMPARE(editor->row(1)->text(0), QStringLiteral("Signal"));

    editor->row(1)->style().weight = 6;
    stateChangeProperty state;
    QVariant none;
    // The edited weight reaches the owner's array, yet the changed flag stays down.
    row->changeValue(none, state);
    QVERIFY(!state.changed);
    QCOMPARE(arrays[1].weight, 6);

    // An edit not yet passed through changeValue is lost on refresh: 9 goes back to the 2 held in
    // the array.
    editor->row(0)->style().weight = 9;
    QCOMPARE(row->RefreshProperty(), 0);
    QCOMPARE(editor->row(0)->style().weight, 2);
    QVERIFY(p.receiver.notices.isEmpty());

    // Either side may go first. Deleting the editor clears the row's pointer, and a later editor
    // survives the row and is left for the host to delete.
    delete editor;
    QVERIFY(!row->editor());
    row->inicWidget();
    QPointer<CZqLineProp> again = row->editor();
    QVERIFY(again);
    row.reset();
    QVERIFY(again);
}

// The tests create widgets, which need a QApplication; this macro sets one up when Qt Widgets is
// part of the build.
QTEST_MAIN(tst_PropertyRows)
#include "tst_propertyrows.moc"
