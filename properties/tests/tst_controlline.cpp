/*
 * Checks the level line, the table that edits it and the spin box through their public calls and
 * through simulated keys, mouse presses and focus changes. Lines are built with LineOf, read back
 * with LevelsOf, and saved to a real file that a second SerializerFile then opens. The test object
 * holds one fake core, one temporary directory and a file counter, which the storage tests share.
 * Widget tests wait until their window is exposed before they send input or move the focus.
 */
#include "properties/levels/ccontrolline.h"
#include "properties/levels/cdoubletableitem.h"
#include "properties/levels/cpropertytable.h"
#include "properties/levels/cspinbox.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The default 255 is 0x0000FF, the blue that a new line starts with, so tests that don't pass a
// colour match a fresh line.
CControlLine LineOf(std::initializer_list<double> levels, uint32_t colour = 255)
{
    CControlLine line;
    for (double v : levels)
        line.addValue(v);
    line.colour = colour;
    return line;
}

QLineEdit* EditorAt(CPropertyTable& table, int row)
{
    auto* cell = dynamic_cast<CDoubleTableItem*>(table.item(row, 0));
    return cell ? cell->editor() : nullptr;
}

QList<double> LevelsOf(const CControlLine& line)
{
    QList<double> levels;
    for (int i = 0; i < line.count; ++i)
        levels << line[i];
    return levels;
}

} // namespace

class tst_ControlLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compare_data();
    void compare();
    void growsByTen();
    void levelAccess();
    void copyArrValue();
    void xmlForm();
    void savedLineComparesEqual_data();
    void savedLineComparesEqual();
    void nullNodes();
    void tableRows();
    void typingAddsAndClearingRemovesARow();
    void leavingACell_data();
    void leavingACell();
    void pressingTheDeleteColumn();
    void spinBoxText_data();
    void spinBoxText();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    // Kept between data rows, so savedLineComparesEqual gives each saved line a file of its own.
    int m_files = 0;
};

void tst_ControlLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_ControlLine::compare_data()
{
    QTest::addColumn<QList<double>>("a");
    QTest::addColumn<uint>("colourA");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<uint>("colourB");
    QTest::addColumn<bool>("equal");
    // With no levels on either side the colour is not looked at, so 255 equals 0xFF0000 here.
    QTest::newRow("both empty, colours differ")
        << QList<double>() << 255u << QList<double>() << 0xFF0000u << true;
    QTest::newRow("other order") << QList<double> { 30, 70 } << 255u << QList<double> { 70, 30 } << 255u
                                 << true;
    // Both counts are 2 and both 30s of the second line occur in the first, but 70 does not occur
    // in the second. A search in one direction alone would call the lines equal.
    QTest::newRow("repeated level") << QList<double> { 30, 70 } << 255u << QList<double> { 30, 30 } << 255u
                                    << false;
    QTest::newRow("colour differs") << QList<double> { 30 } << 255u << QList<double> { 30 } << 0xFF00u
                                    << false;
    // Colours match on their low 24 bits: 0xFF0000FF and 255 both leave 0x0000FF.
    QTest::newRow("alpha byte only") << QList<double> { 30 } << 255u << QList<double> { 30 } << 0xFF0000FFu
                                     << true;
    QTest::newRow("count differs") << QList<double> { 30 } << 255u << QList<double> { 30, 70 } << 255u
                                   << false;
    QTest::newRow("one empty") << QList<double>() << 255u << QList<double> { 30 } << 255u << false;
}

void tst_ControlLine::compare()
{
    QFETCH(QList<double>, a);
    QFETCH(uint, colourA);
    QFETCH(QList<double>, b);
    QFETCH(uint, colourB);
    QFETCH(bool, equal);
    CControlLine first;
    for (double v : a)
        first.addValue(v);
    first.colour = colourA;
    CControlLine second;
    for (double v : b)
        second.addValue(v);
    second.colour = colourB;
    QCOMPARE(first.compareLine(second), equal);
    QCOMPARE(second.compareLine(first), equal);
}

void tst_ControlLine::growsByTen()
{
    CControlLine line;
    QCOMPARE(line.state, -1);
    QCOMPARE(line.colour, 255u);
    for (int i = 0; i < 10; ++i)
        QVERIFY(line.addValue(i));
    // Ten levels fill the first block exactly; the eleventh, added next, takes the capacity to 20
    // with the count at 11.
    QCOMPARE(line.capacity, 10);
    QCOMPARE(line.state, 1);
    line.addValue(10);
    QCOMPARE(line.capacity, 20);
    QCOMPARE(line.count, 11);
    QVERIFY(line.valueExist(10));
    QVERIFY(!line.valueExist(10.5));
    CControlLine copy(line);
    QCOMPARE(LevelsOf(copy), LevelsOf(line));
    // The copy needs a block of its own, or freeing one line would pull the levels from under the
    // other.
    QVERIFY(copy.values != line.values);
    // Drops the levels but keeps the block for reuse, so the capacity stays at 20 until
    // shiftMemo(5) cuts it to 5.
    line.inicPosition();
    QCOMPARE(line.count, 0);
    QCOMPARE(line.capacity, 20);
    QCOMPARE(line.shiftMemo(5), 0);
    QCOMPARE(line.capacity, 5);
    line.freeMemo();
    QCOMPARE(line.capacity, 0);
    QVERIFY(!line.values);
}

void tst_ControlLine::levelAccess()
{
    CControlLine line = LineOf({ 1, 2 });
    line.changeValue(1, 5);
    // Two levels mean positions 0 and 1. Changes at 2 and -1 are ignored, and reads there give
    // 0.0.
    line.changeValue(2, 9);
    line.changeValue(-1, 9);
    QCOMPARE(LevelsOf(line), (QList<double> { 1, 5 }));
    QCOMPARE(line[2], 0.0);
    QCOMPARE(line[-1], 0.0);
    QCOMPARE(line.shiftMemo(1), 1);
}

void tst_ControlLine::copyArrValue()
{
    const double source[] = { 4, 5, 6 };
    CControlLine line = LineOf({ 1, 2 });
    QCOMPARE(line.copyArrValue(source, 3), 0);
    QCOMPARE(line.count, 2);
    QCOMPARE(line.capacity, 3);
    QCOMPARE(line[1], 5.0);
    QCOMPARE(line.copyArrValue(source, 2), 0);
    QCOMPARE(line.count, 0);
    QCOMPARE(line.copyArrValue(nullptr, 2), 1);
    QCOMPARE(line.copyArrValue(source, 0), 1);
}

void tst_ControlLine::xmlForm()
{
    const QString path = m_dir.filePath(QStringLiteral("form.xml"));
    {
        ZqTest::SerializerFile file(m_core, path);
        auto node = file.node("Indicator");
        // The second level has nine decimals and is stored with eight, so it comes back as
        // 80.12345679.
        QCOMPARE(LineOf({ 20, 80.123456789 }).writeData(node.get()), 0);
    }
    ZqTest::SerializerFile file(m_core, path);
    auto node = file.node("Indicator");
    std::unique_ptr<CXMLWorkData> child(node->createNode("HorizLine", 0));
    QVERIFY(child);
    // The fallbacks passed to the reads, such as -1 here and red for the colour, differ from the
    // expected values, so a missing entry can't pass for a stored one.
    QCOMPARE(child->readInteger("Count", -1), 2);
    QCOMPARE(child->readDouble("Hline1", 0), 20.0);
    QCOMPARE(child->readString("Hline2", QString()), QStringLiteral("80.12345679"));
    QCOMPARE(child->readString("Hline1", QString()), QStringLiteral("20.00000000"));
    QCOMPARE(child->readColor("Color", QColor(Qt::red)), QColor(Qt::blue));
    // Starts with three levels and another colour, so the read has to replace the contents: two
    // levels must remain, not five.
    CControlLine read = LineOf({ 1, 2, 3 }, 0xFF00);
    QCOMPARE(read.readData(node.get()), 0);
    QCOMPARE(LevelsOf(read), (QList<double> { 20, 80.12345679 }));
    QCOMPARE(read.state, 1);
    QCOMPARE(read.colour, 255u);
}

void tst_ControlLine::savedLineComparesEqual_data()
{
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<uint>("colour");
    QTest::newRow("new line") << QList<double> { 20, 80 } << 255u;
    QTest::newRow("widest table level") << QList<double> { 99999.9999, -99999.1234, 0.0001 } << 255u;
    // rgb() sets the alpha byte, giving 0xFFC80A0A; the file keeps 0x00C80A0A, and compareLine
    // still finds the lines equal because it leaves that byte out.
    QTest::newRow("colour from a page") << QList<double> { -1.5, 0, 3.25 } << QColor(200, 10, 10).rgb();
    // Two lines without levels compare equal whatever their colour, so here the direct colour
    // check is the one that proves the colour was stored.
    QTest::newRow("no levels") << QList<double>() << 0x00FF00u;
}

void tst_ControlLine::savedLineComparesEqual()
{
    QFETCH(QList<double>, levels);
    QFETCH(uint, colour);
    CControlLine line;
    for (double v : levels)
        line.addValue(v);
    line.colour = colour;
    const QString path = m_dir.filePath(QStringLiteral("line%1.xml").arg(++m_files));
    {
        ZqTest::SerializerFile file(m_core, path);
        auto node = file.node("Indicator");
        QCOMPARE(line.writeData(node.get()), 0);
    }
    ZqTest::SerializerFile file(m_core, path);
    auto node = file.node("Indicator");
    CControlLine read;
    QCOMPARE(read.readData(node.get()), 0);
    QVERIFY(read.compareLine(line));
    QVERIFY(line.compareLine(read));
    QCOMPARE(read.colour, colour & 0x00FFFFFFu);
    QCOMPARE(LevelsOf(read), levels);
}

void tst_ControlLine::nullNodes()
{
    CControlLine line = LineOf({ 1 });
    QCOMPARE(line.writeData(nullptr), 1);
    QCOMPARE(line.readData(nullptr), 1);
    CXMLWorkData detached;
    QCOMPARE(line.writeData(&detached), 1);
    QCOMPARE(LevelsOf(line), QList<double> { 1 });
}

void tst_ControlLine::tableRows()
{
    CControlLine line = LineOf({ 20, 80 });
    CPropertyTable table(nullptr, line, nullptr, "levels");
    QCOMPARE(table.objectName(), QStringLiteral("levels"));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 2);
    QCOMPARE(EditorAt(table, 0)->text(), QStringLiteral("20.0000"));
    QCOMPARE(EditorAt(table, 1)->text(), QStringLiteral("80.0000"));
    QCOMPARE(EditorAt(table, 2)->text(), QString());
    QCOMPARE(table.rowHeight(0), 20);
    QVERIFY(!(table.item(0, 1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table.columnWidth(1), table.columnWidth(0) - 20);
    const int width = table.columnWidth(0);
    CControlLine other = LineOf({ 5 }, 0xFF00);
    table.InicData(other);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.columnWidth(0), width);
    const CControlLine* shown = table.getData();
    QCOMPARE(LevelsOf(*shown), QList<double> { 5 });
    QCOMPARE(shown->colour, 0xFF00u);
}

void tst_ControlLine::typingAddsAndClearingRemovesARow()
{
    CControlLine line = LineOf({ 20, 80 });
    CPropertyTable table(nullptr, line);
    table.resize(200, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QLineEdit* last = EditorAt(table, 2);
    last->setFocus();
    QTest::keyClicks(last, "12.5");
    // Typing into the empty row adds one new empty row below it for the whole entry, not one per
    // character: 3 becomes 4.
    QCOMPARE(table.rowCount(), 4);
    QVERIFY(EditorAt(table, 3));
    QCOMPARE(table.rowHeight(3), 20);
    QVERIFY(!table.item(2, 1)->icon().isNull() || QIcon(QStringLiteral(":/sDelete.png")).isNull());
    QCOMPARE(LevelsOf(*table.getData()), (QList<double> { 20, 80, 12.5 }));
    last->clear();
    // Clearing the cell takes the spare row away again, so this one is once more the single empty
    // row and its editor stays usable.
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(LevelsOf(*table.getData()), (QList<double> { 20, 80 }));
    QTest::keyClicks(last, "x");
    QCOMPARE(table.rowCount(), 3);
}

void tst_ControlLine::leavingACell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("levels");
    QTest::newRow("12.3 is formatted") << 0 << QStringLiteral("12.3") << 3 << QList<double> { 12.3, 80 };
    // A lone minus is no number, so leaving the cell counts as emptying it: 20 goes, and 80 plus
    // the empty row make two rows.
    QTest::newRow("lone minus deletes the row") << 0 << QStringLiteral("-") << 2 << QList<double> { 80 };
    QTest::newRow("lone e deletes the row") << 0 << QStringLiteral("e") << 2 << QList<double> { 80 };
    QTest::newRow("empty deletes the row") << 0 << QString() << 2 << QList<double> { 80 };
    // The emptied row must not remain beside the spare one, hence two rows and not three.
    QTest::newRow("emptied second row leaves one empty row") << 1 << QString() << 2 << QList<double> { 20 };
    // The last row is the spare one, so its text is cleared and the row stays.
    QTest::newRow("lone point in the last row is cleared")
        << 2 << QStringLiteral(".") << 3 << QList<double> { 20, 80 };
}

void tst_ControlLine::leavingACell()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, rows);
    QFETCH(QList<double>, levels);
    CControlLine line = LineOf({ 20, 80 });
    QWidget window;
    // Gives the focus somewhere to go, as leaving a cell is what triggers the check.
    QLineEdit other(&window);
    auto* table = new CPropertyTable(nullptr, line, &window);
    table->move(0, 30);
    table->resize(200, 100);
    window.resize(220, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* editor = EditorAt(*table, row);
    editor->setFocus();
    editor->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
    // The editor pointer is not used after this, as its row may be deleted.
    other.setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(table->rowCount(), rows);
    if (row == 0 && rows == 3)
        QCOMPARE(EditorAt(*table, 0)->text(), QStringLiteral("12.3000"));
    QCOMPARE(LevelsOf(*table->getData()), levels);
    QCOMPARE(EditorAt(*table, table->rowCount() - 1)->text(), QString());
}

void tst_ControlLine::pressingTheDeleteColumn()
{
    CControlLine line = LineOf({ 20, 50, 80 });
    CPropertyTable table(nullptr, line);
    table.itemPressedSlot(table.item(1, 1));
    QCOMPARE(LevelsOf(*table.getData()), (QList<double> { 20, 80 }));
    // Row 2 is now the empty one, so pressing its delete column changes nothing, and neither does
    // a press on a level column.
    table.itemPressedSlot(table.item(2, 1));
    table.itemPressedSlot(table.item(0, 0));
    QCOMPARE(table.rowCount(), 3);
    table.resize(200, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Taken by value before the press, which removes the row while the release is still to come.
    const QRect cell = table.visualItemRect(table.item(0, 1));
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(LevelsOf(*table.getData()), QList<double> { 80 });
}

void tst_ControlLine::spinBoxText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("number") << QStringLiteral("7") << QList<int> { 7 };
    // One signal per keystroke that leaves a number: 1, then 12.
    QTest::newRow("two digits") << QStringLiteral("12") << QList<int> { 1, 12 };
    // A minus alone holds no number yet, so nothing is emitted.
    QTest::newRow("lone minus") << QStringLiteral("-") << QList<int>();
}

void tst_ControlLine::spinBoxText()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, emitted);
    CSpinBox box(-20, 20, 2, nullptr, "width");
    QCOMPARE(box.objectName(), QStringLiteral("width"));
    QCOMPARE(box.minimum(), -20);
    QCOMPARE(box.singleStep(), 2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* edit = box.findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Attached after the box is emptied, so whatever the clearing emits is not counted.
    QSignalSpy spy(&box, &CSpinBox::changeSpinText);
    QTest::keyClicks(edit, typed);
    QList<int> got;
    for (const auto& args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
}

QTEST_MAIN(tst_ControlLine)
#include "tst_controlline.moc"
