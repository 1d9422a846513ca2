/*
 * Checks the line style editor, its pen box and the functions that name pens, averages and price
 * fields. An Editor holds the line records, the pointers to them and a widget over both. The
 * widget edits styles kept in its rows: getResult writes them to the records and tells whether
 * colour, pen or width changed, and refreshData loads them from the records again. A fake dialog
 * replaces the modal one through a picker shared by the whole class, so init installs it and
 * resets what it answers.
 */
#include "api/datapointrecords.h"
#include "properties/levels/cspinbox.h"
#include "properties/linestyle/ccolorpreviewframe.h"
#include "properties/linestyle/clinelistview.h"
#include "properties/linestyle/clisttypeline.h"
#include "properties/linestyle/cnameviewitem.h"
#include "properties/linestyle/czqlineprop.h"
#include "properties/linestyle/linestylenames.h"
#include "properties/model/propertytext.h"

#include <QLabel>
#include <QtTest>

#include <vector>

namespace {

zqDataPointArray Array(const char* name, int colour, int pen, int width)
{
    zqDataPointArray array {};
    Properties::CopyText(array.name.name, QString::fromLatin1(name));
    // The editor has controls for colour, pen and width alone; this field and the last two are set
    // so that tests can see them survive a write-back.
    array.colorUp = 0x123456;
    array.colorDown = colour;
    array.typePen = pen;
    array.weight = width;
    array.typeSimpleShow = 2;
    array.typeBorder = 1.5;
    return array;
}

// Stands in for the modal colour dialog: answers the next colour and records the start colour.
QColor nextColour;
QColor startColour;
int dialogs = 0;

// The invalid colour that init sets stands for a cancelled dialog, which is also how QColorDialog
// reports one.
QColor FakeDialog(const QColor& initial)
{
    ++dialogs;
    startColour = initial;
    return nextColour;
}

// Three lines and an editor shown over them.
struct Editor
{
    explicit Editor(std::vector<zqDataPointArray> given)
        : arrays(std::move(given))
    {
        // Pointers are taken after the records have moved into the member, and the vector must not
        // grow later, or the widget would be left with dangling ones.
        for (auto& a : arrays)
            pointers.push_back(&a);
        widget = std::make_unique<CZqLineProp>(
            nullptr, pointers.data(), int(pointers.size()), nullptr, "editor");
        widget->resize(205, 142);
        widget->show();
    }
    void select(std::initializer_list<int> rows)
    {
        widget->listView()->clearSelection();
        for (int r : rows)
            widget->row(r)->setSelected(true);
    }

    std::vector<zqDataPointArray> arrays;
    std::vector<zqDataPointArray*> pointers;
    // Declared last so that it is destroyed first, while the records it points at still exist.
    std::unique_ptr<CZqLineProp> widget;
};

// Main and Signal share width 2, so a selection of these two has one width; Histogram has 4 and
// breaks it.
std::vector<zqDataPointArray> ThreeLines()
{
    return { Array("Main", 0x0000FF, 1, 2), Array("Signal", 0x00FF00, 4, 2),
        Array("Histogram", 0xFF0000, 3, 4) };
}

} // namespace

class tst_LineStyleEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void rowsInArrayOrder();
    void controls();
    void penZeroBecomesSolidWhenTheWidthIsShown();
    void twoRowsTakeThePenAndWidth();
    void pickedColourGoesToEverySelectedRow();
    void cancelledDialogChangesNothing();
    void resultReportsColourPenAndWidthOnly_data();
    void resultReportsColourPenAndWidthOnly();
    void refreshDiscardsEdits();
    void selectionShowsTheLastRow();
    void commonStyles();
    void emptyArraySet();
    void penBox();
    void names_data();
    void names();
    void showFields_data();
    void showFields();
};

// Runs before each test function and data row, so a colour or count left by one can't reach the
// next.
void tst_LineStyleEditor::init()
{
    CColorPreviewFrame::setColorPicker(&FakeDialog);
    nextColour = QColor();
    dialogs = 0;
}

void tst_LineStyleEditor::cleanupTestCase()
{
    CColorPreviewFrame::setColorPicker(nullptr);
}

void tst_LineStyleEditor::rowsInArrayOrder()
{
    Editor editor(ThreeLines());
    QCOMPARE(editor.widget->objectName(), QStringLiteral("editor"));
    QCOMPARE(editor.widget->rowCount(), 3);
    QCOMPARE(editor.widget->row(0)->text(0), QStringLiteral("Main"));
    QCOMPARE(editor.widget->row(2)->text(0), QStringLiteral("Histogram"));
    QCOMPARE(editor.widget->listView()->currentItem(), editor.widget->row(0));
    QVERIFY(editor.widget->row(0)->isSelected());
    QVERIFY(!editor.widget->row(1)->isSelected());
    // Building the editor and asking for a result without an edit must leave the records the same
    // byte for byte.
    const std::vector<zqDataPointArray> before = editor.arrays;
    QVERIFY(!editor.widget->getResult());
    for (size_t i = 0; i < before.size(); ++i)
        QVERIFY(std::memcmp(&before[i], &editor.arrays[i], sizeof(zqDataPointArray)) == 0);
}

void tst_LineStyleEditor::controls()
{
    Editor editor(ThreeLines());
    CZqLineProp& w = *editor.widget;
    QVERIFY(w.findChild<CLineListView*>(QStringLiteral("m_listLine")));
    QVERIFY(w.findChild<CListTypeLine*>(QStringLiteral("m_TypePen")));
    // No translator is installed in this program, so Translate answers from its English table.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("m_LabelColor"))->text(), QStringLiteral("Colour"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("m_LabelTypeLine"))->text(), QStringLiteral("Line style"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("m_LabelWidth"))->text(), QStringLiteral("Line width"));
    QCOMPARE(w.listView()->headerItem()->text(0), QStringLiteral("Lines"));
    QCOMPARE(w.widthBox()->minimum(), 1);
    QCOMPARE(w.widthBox()->maximum(), 10);
    QCOMPARE(w.widthBox()->value(), 2);
    QCOMPARE(w.penBox()->getItem(), coreTypePenSolid);
    QCOMPARE(w.listView()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// Pen 0 has no entry in the box, so index 0 stands for it, and opening the editor stores pen 1 in
// the row. getResult therefore reports a change although nobody edited anything.
void tst_LineStyleEditor::penZeroBecomesSolidWhenTheWidthIsShown()
{
    auto lines = ThreeLines();
    lines[0].typePen = 0;
    lines[0].weight = 3;
    Editor editor(lines);
    QCOMPARE(editor.widget->penBox()->currentIndex(), 0);
    QCOMPARE(editor.widget->widthBox()->value(), 3);
    QCOMPARE(editor.widget->row(0)->style().typePen, 1);
    QVERIFY(editor.widget->getResult());
    QCOMPARE(editor.arrays[0].typePen, 1);
}

void tst_LineStyleEditor::twoRowsTakeThePenAndWidth()
{
    Editor editor(ThreeLines());
    QVERIFY(QTest::qWaitForWindowExposed(editor.widget.get()));
    editor.widget->listView()->setFocus();
    QTest::mouseClick(editor.widget->listView()->viewport(), Qt::LeftButton, Qt::ControlModifier,
        editor.widget->listView()->visualItemRect(editor.widget->row(2)).center());
    QVERIFY(editor.widget->row(0)->isSelected());
    QVERIFY(editor.widget->row(2)->isSelected());
    // The widths differ, so no pen stands for the selection and the width is left alone.
    QCOMPARE(editor.widget->penBox()->currentIndex(), -1);
    QCOMPARE(editor.widget->widthBox()->value(), 2);
    CListTypeLine* pens = editor.widget->penBox();
    pens->setFocus();
    // Leaves index -1 first, so that one Down key lands on index 1. Pens start at 1, which makes
    // index 1 pen 2.
    pens->setCurrentIndex(0);
    QTest::keyClick(pens, Qt::Key_Down);
    QCOMPARE(pens->currentIndex(), 1);
    QCOMPARE(editor.widget->row(0)->style().typePen, 2);
    QCOMPARE(editor.widget->row(2)->style().typePen, 2);
    // Picking a pen also hands out the width in the box: row 2 goes from 4 to 2.
    QCOMPARE(editor.widget->row(2)->style().weight, 2);
    QCOMPARE(editor.widget->row(1)->style().typePen, 4);
    QVERIFY(editor.widget->getResult());
    QCOMPARE(editor.arrays[0].typePen, 2);
    QCOMPARE(editor.arrays[1].typePen, 4);
    QCOMPARE(editor.arrays[2].weight, 2);
    QCOMPARE(editor.arrays[2].typePen, 2);
}

void tst_LineStyleEditor::pickedColourGoesToEverySelectedRow()
{
    Editor editor(ThreeLines());
    QVERIFY(QTest::qWaitForWindowExposed(editor.widget.get()));
    editor.select({ 0, 1, 2 });
    nextColour = QColor(10, 20, 30);
    QTest::mouseClick(editor.widget->colorFrame(), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    // The frame's own colour is white until one is picked; the colours of the rows don't reach the
    // dialog.
    QCOMPARE(startColour, QColor(Qt::white));
    // rgb() has alpha 255, so the rows store 0xFF0A141E. The field is signed, hence the cast.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(uint32_t(editor.widget->row(r)->style().colorDown), QColor(10, 20, 30).rgb());
    QCOMPARE(uint32_t(editor.widget->colorFrame()->currentColor()) >> 24, 255u);
    QCOMPARE(editor.widget->colorFrame()->palette().color(editor.widget->colorFrame()->backgroundRole()),
        QColor(10, 20, 30));
    QVERIFY(editor.widget->getResult());
    QCOMPARE(uint32_t(editor.arrays[1].colorDown), QColor(10, 20, 30).rgb());
    QCOMPARE(editor.arrays[1].colorUp, 0x123456);
}

void tst_LineStyleEditor::cancelledDialogChangesNothing()
{
    Editor editor(ThreeLines());
    QVERIFY(QTest::qWaitForWindowExposed(editor.widget.get()));
    editor.select({ 0, 1 });
    QTest::mouseClick(editor.widget->colorFrame(), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QCOMPARE(editor.widget->row(0)->style().colorDown, 0x0000FF);
    QVERIFY(!editor.widget->getResult());
}

void tst_LineStyleEditor::resultReportsColourPenAndWidthOnly_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("changed");
    QTest::newRow("width") << 0 << true;
    QTest::newRow("colour") << 1 << true;
    QTest::newRow("pen") << 2 << true;
    QTest::newRow("simple show") << 3 << false;
    QTest::newRow("border") << 4 << false;
    QTest::newRow("up colour") << 5 << false;
}

void tst_LineStyleEditor::resultReportsColourPenAndWidthOnly()
{
    QFETCH(int, field);
    QFETCH(bool, changed);
    Editor editor(ThreeLines());
    // A reference into the row, so the edit goes past the controls and reaches fields they don't
    // cover.
    coreTypeShow& style = editor.widget->row(1)->style();
    switch (field) {
    case 0:
        style.weight = 9;
        break;
    case 1:
        style.colorDown = 0x777777;
        break;
    case 2:
        style.typePen = 5;
        break;
    case 3:
        style.typeSimpleShow = 7;
        break;
    case 4:
        style.typeBorder = 3.0;
        break;
    default:
        style.colorUp = 1;
        break;
    }
    // Copied before the call, so the records are compared with what was in the row when it ran.
    const coreTypeShow edited = style;
    QCOMPARE(editor.widget->getResult(), changed);
    // The whole style is written back either way.
    QCOMPARE(editor.arrays[1].weight, edited.weight);
    QCOMPARE(editor.arrays[1].typeSimpleShow, edited.typeSimpleShow);
    QCOMPARE(double(editor.arrays[1].typeBorder), double(edited.typeBorder));
    QCOMPARE(editor.arrays[1].colorUp, edited.colorUp);
}

void tst_LineStyleEditor::refreshDiscardsEdits()
{
    Editor editor(ThreeLines());
    // One unsaved edit in a row and two changes in the records: the refresh drops the first, takes
    // the others, and leaves nothing to report.
    editor.widget->row(0)->style().weight = 7;
    editor.arrays[1].colorDown = 0x444444;
    Properties::CopyText(editor.arrays[1].name.name, QStringLiteral("Renamed"));
    editor.widget->refreshData();
    QCOMPARE(editor.widget->row(0)->style().weight, 2);
    QCOMPARE(editor.widget->row(1)->style().colorDown, 0x444444);
    QCOMPARE(editor.widget->row(1)->text(0), QStringLiteral("Renamed"));
    QVERIFY(!editor.widget->getResult());
}

void tst_LineStyleEditor::selectionShowsTheLastRow()
{
    Editor editor(ThreeLines());
    editor.select({ 2 });
    QCOMPARE(editor.widget->penBox()->getItem(), coreTypePenDot);
    QCOMPARE(editor.widget->widthBox()->value(), 4);
    // The background shows the row's red, while currentColor stays white: showing a colour is not
    // picking one. The unchanged result below shows that filling the controls writes nothing.
    QCOMPARE(editor.widget->colorFrame()->palette().color(editor.widget->colorFrame()->backgroundRole()),
        QColor(QRgb(0xFF0000)));
    QCOMPARE(editor.widget->colorFrame()->currentColor(), int32_t(QColor(Qt::white).rgb()));
    QVERIFY(!editor.widget->getResult());
}

void tst_LineStyleEditor::commonStyles()
{
    auto lines = ThreeLines();
    lines[1].typePen = 1;
    // The added 1e-17 is far below the precision of a double, so 1 + 1e-17 is 1 and the border is
    // exactly 1.5 again.
    lines[1].typeBorder = 1.5 * (1 + 1e-17);
    Editor editor(lines);
    editor.select({ 0, 1 });
    // The flags start as true, so a false must come from the call.
    bool colour = true;
    bool penOrWidth = true;
    bool shape = true;
    editor.widget->testCommonListItems(colour, penOrWidth, shape);
    // A flag is true when the selected rows differ: blue against green here, but the same pen 1,
    // width 2 and border 1.5.
    QVERIFY(colour);
    QVERIFY(!penOrWidth);
    QVERIFY(!shape);
    editor.widget->row(1)->style().typeBorder = 1.6;
    editor.select({ 0, 1, 2 });
    editor.widget->testCommonListItems(colour, penOrWidth, shape);
    // Row 2 brings pen 3 and width 4, and row 1 now has border 1.6 against 1.5, so both flags turn
    // true.
    QVERIFY(penOrWidth);
    QVERIFY(shape);
}

void tst_LineStyleEditor::emptyArraySet()
{
    // A null pointer with a count of 0 is a valid set; the calls below must cope without a row.
    CZqLineProp editor(nullptr, nullptr, 0);
    QCOMPARE(editor.rowCount(), 0);
    QVERIFY(!editor.getResult());
    editor.refreshData();
    editor.changeSelectedListItems(0);
    QCOMPARE(editor.rowCount(), 0);
}

void tst_LineStyleEditor::penBox()
{
    CZqLineProp owner(nullptr, nullptr, 0);
    CListTypeLine pens(coreTypePenDashDot, &owner, "pens");
    QCOMPARE(pens.objectName(), QStringLiteral("pens"));
    QCOMPARE(pens.count(), 5);
    QCOMPARE(pens.getItem(), coreTypePenDashDot);
    QCOMPARE(pens.itemText(0), QStringLiteral("Solid"));
    QCOMPARE(pens.itemText(4), QStringLiteral("Dash-dot-dot"));
    QVERIFY(pens.itemIcon(0).isNull());
    QVERIFY(!pens.isEditable());
    // Pen 0 is not in the list and falls to the first entry; so does the unknown pen 9 below.
    pens.setItem(eCoreTypeShowPen(0));
    QCOMPARE(pens.currentIndex(), 0);
    pens.setItem(coreTypePenDashDotDot);
    QCOMPARE(pens.getItem(), coreTypePenDashDotDot);
    CListTypeLine unknown(eCoreTypeShowPen(9), &owner, nullptr);
    QCOMPARE(unknown.getItem(), coreTypePenSolid);
}

void tst_LineStyleEditor::names_data()
{
    // 0 names pens, 1 averages and 2 price fields, in the order of the branches in names.
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("pen 5") << 0 << 5 << QStringLiteral("DashDotDot");
    // Codes on either side of 1 to 5 share one fallback name; averages fall back to SMA and fields
    // to Open in the same way.
    QTest::newRow("pen 0") << 0 << 0 << QStringLiteral("No solid");
    QTest::newRow("pen 6") << 0 << 6 << QStringLiteral("No solid");
    QTest::newRow("pen -1") << 0 << -1 << QStringLiteral("No solid");
    QTest::newRow("pen 4") << 0 << 4 << QStringLiteral("DashDot");
    QTest::newRow("average 3") << 1 << 3 << QStringLiteral("EMA");
    QTest::newRow("average 4") << 1 << 4 << QStringLiteral("VMA");
    QTest::newRow("average 0") << 1 << 0 << QStringLiteral("SMA");
    QTest::newRow("average 5") << 1 << 5 << QStringLiteral("SMA");
    QTest::newRow("field close") << 2 << 3 << QStringLiteral("Close");
    QTest::newRow("field median") << 2 << 7 << QStringLiteral("(H+L)/2");
    QTest::newRow("field typical") << 2 << 10 << QStringLiteral("(H+L+C)/3");
    QTest::newRow("field average") << 2 << 11 << QStringLiteral("(O+H+L+C)/4");
    QTest::newRow("field volume") << 2 << 4 << QStringLiteral("Open");
}

void tst_LineStyleEditor::names()
{
    QFETCH(int, function);
    QFETCH(int, code);
    QFETCH(QString, name);
    // The old text must be replaced, as the functions both return the name and store it in out.
    QString out = QStringLiteral("stale");
    if (function == 0)
        QCOMPARE(getTypeShowLine(out, eCoreTypeShowPen(code)), name);
    else if (function == 1)
        QCOMPARE(getMovCode(out, code), name);
    else
        QCOMPARE(getFieldForCode(out, Common::DataArray::eCandleField(code)), name);
    QCOMPARE(out, name);
}

void tst_LineStyleEditor::showFields_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("close") << QByteArray("close") << true;
    QTest::newRow("Value") << QByteArray("Value") << true;
    QTest::newRow("Volume") << QByteArray("Volume") << false;
    // A name of 300 characters must be refused like an unknown one.
    QTest::newRow("long") << QByteArray(300, 'H') << false;
}

void tst_LineStyleEditor::showFields()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, shown);
    QCOMPARE(isShowField(name.constData()), shown);
    QVERIFY(!isShowField(nullptr));
}

QTEST_MAIN(tst_LineStyleEditor)
#include "tst_linestyleeditor.moc"
