/*
 * Exercises the two editable level tables, one with colours and one without, by changing the cell
 * editors, calling the slots for clicks and reading the levels back. Table puts both classes
 * behind one set of helpers, so the tests fed by kinds_data run the same steps on each. A table
 * built with n levels has n + 1 rows, the last being the empty row where the next level is typed,
 * and the expected row counts follow from that.
 */
#include "modules/linestudies/levels/cdoubletableitem.h"
#include "modules/linestudies/levels/cpropertytable.h"
#include "modules/linestudies/levels/cpropertytablecolor.h"
#include "modules/linestudies/levels/cpropertytablecoloritem.h"
#include "modules/linestudies/tests/drawingfixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using LineStudies::CDoubleTableItem;
using LineStudies::CPropertyTable;

namespace {

// Answers the next modal colour dialog once it is up.
void WhenColorDialogShows(const QColor& answer)
{
    // The modal dialog blocks the call that opens it, so the answer has to be set up beforehand.
    // The timer fires inside the dialog's own event loop, and until the dialog is up it just tries
    // again 10 ms later.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is accepted, so it cannot fire twice. It is deleted later
        // because its own signal is still being handled.
        timer->stop();
        timer->deleteLater();
        dialog->setCurrentColor(answer);
        dialog->accept();
    });
    timer->start();
}

// A table takes the first levels and colours from these arrays, so row i starts with entry i of
// both.
const double kFive[] = { 0, 23.6, 38.2, 50, 61.8 };
const QColor kColors[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan };

// Either level table, behind one face.
struct Table
{
    // The constructor sets exactly one of the two, and the helpers choose by whether this one is
    // null.
    std::unique_ptr<CPropertyTable> plain;
    std::unique_ptr<CPropertyTableColor> coloured;

    // The flag differs by table: in the plain one it fixes the first two levels, in the coloured
    // one it keeps at least one level.
    Table(bool colour, int count, bool flag = false)
    {
        if (colour)
            coloured = std::make_unique<CPropertyTableColor>(
                count, kFive, kColors, QColor(Qt::magenta), 2, nullptr, "levels", flag, false);
        else
            plain = std::make_unique<CPropertyTable>(count, kFive, nullptr, flag);
    }
    QTableWidget* widget() const
    {
        // The casts give both branches one common type, without which the conditional would not
        // compile.
        return plain ? static_cast<QTableWidget*>(plain.get()) : static_cast<QTableWidget*>(coloured.get());
    }
    int rows() const { return widget()->rowCount(); }
    // Counted from the end, because the coloured table also has its colours in column 2.
    int markColumn() const { return widget()->columnCount() - 1; }
    QString label(int row) const { return widget()->item(row, 0)->text(); }
    bool marked(int row) const { return !widget()->item(row, markColumn())->icon().isNull(); }
    QLineEdit* edit(int row) const
    {
        return static_cast<CDoubleTableItem*>(widget()->item(row, 1))->lineEdit();
    }
    // Calls the slot directly, so the table need not be shown and no mouse position matters.
    void clickMark(int row) const
    {
        QTableWidgetItem* mark = widget()->item(row, markColumn());
        if (plain)
            plain->itemClickedSlot(mark);
        else
            coloured->itemClickedSlot(mark);
    }
    std::vector<double> levels(int count) const
    {
        // Minus 1 is not among the test levels, so entries that getLevel left alone can be
        // recognised.
        std::vector<double> values(size_t(count), -1);
        if (plain)
            plain->getLevel(count, values.data());
        else
            coloured->getLevel(count, values.data());
        return values;
    }
    QColor colour(int row) const
    {
        // Valid for the coloured table only, since the cast does not check what the cell really
        // holds.
        return static_cast<CPropertyTableColorItem*>(widget()->item(row, 2))->color();
    }
};

} // namespace

class tst_LevelTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }
    // The default locale belongs to the whole process. Resetting it after each test keeps the
    // comma of userLocale out of later tests, even when that test fails half way.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void kinds_data();
    void typingAddsALevel_data() { kinds_data(); }
    void typingAddsALevel();
    void clearingTheLastLevel_data() { kinds_data(); }
    void clearingTheLastLevel();
    void deleteMarks_data() { kinds_data(); }
    void deleteMarks();
    void firstTwoFixed();
    void keepOne_data();
    void keepOne();
    void lostFocus_data();
    void lostFocus();
    void validators();
    void colourCells();
    void userLocale();
    void selectedCellFrame();

private:
    DrawingFixture m_fixture;
};

void tst_LevelTables::kinds_data()
{
    QTest::addColumn<bool>("colour");
    QTest::newRow("percent") << false;
    QTest::newRow("coloured") << true;
}

// An empty table has one empty row; typing into it adds the row below and marks the level.
void tst_LevelTables::typingAddsALevel()
{
    QFETCH(bool, colour);
    Table table(colour, 0);
    QCOMPARE(table.rows(), 1);
    QCOMPARE(table.label(0), QStringLiteral("Level 1"));
    QVERIFY(!table.marked(0));
    QCOMPARE(table.widget()->rowHeight(0), 20);
    // setText emits the same change signal as typing does, so the table reacts as it would to a
    // user.
    table.edit(0)->setText(QStringLiteral("5"));
    QCOMPARE(table.rows(), 2);
    QCOMPARE(table.label(1), QStringLiteral("Level 2"));
    QVERIFY(table.marked(0));
    QVERIFY(!table.marked(1));
    // The new row must have its editor at once, or no further level could be typed.
    QVERIFY(table.edit(1));
    if (colour) {
        // A typed level takes the default colour given to the constructor, magenta, and not the
        // first entry of kColors.
        QCOMPARE(table.colour(0), QColor(Qt::magenta));
        QCOMPARE(table.colour(1), QColor(Qt::white));
    }
    QCOMPARE(table.levels(1), std::vector<double>({ 5 }));
    // Typing on in the same row adds nothing more.
    table.edit(0)->setText(QStringLiteral("55"));
    QCOMPARE(table.rows(), 2);
}

// Emptying the last level removes the empty row below; the emptied row becomes the empty row.
void tst_LevelTables::clearingTheLastLevel()
{
    QFETCH(bool, colour);
    Table table(colour, 3);
    QCOMPARE(table.rows(), 4);
    QCOMPARE(table.edit(1)->text(), QStringLiteral("23.60"));
    // Row 1 is in the middle, so emptying it removes nothing.
    table.edit(1)->clear();
    QCOMPARE(table.rows(), 4);
    // Row 2 holds the last level. Once it is empty, the empty row 3 goes and row 2 takes over its
    // part, which leaves three rows.
    table.edit(2)->clear();
    QCOMPARE(table.rows(), 3);
    QVERIFY(!table.marked(2));
    // This row was emptied too, but it still counts as a level and keeps its mark.
    QVERIFY(table.marked(1));
    if (colour)
        QCOMPARE(table.colour(2), QColor(Qt::white));
}

// The mark of level 3 of 5 removes it; the rest are numbered again.
void tst_LevelTables::deleteMarks()
{
    QFETCH(bool, colour);
    Table table(colour, 5);
    // Row 5 is the empty row, and a click in its mark column removes nothing.
    table.clickMark(5);
    QCOMPARE(table.rows(), 6);
    table.clickMark(2);
    QCOMPARE(table.rows(), 5);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(table.label(row), QStringLiteral("Level %1").arg(row + 1));
    QCOMPARE(table.levels(4), std::vector<double>({ 0, 23.6, 50, 61.8 }));
    // A count that does not match the table writes nothing.
    QCOMPARE(table.levels(5), std::vector<double>(5, -1));
    // The colours move up with their levels: yellow belonged to 50 in row 3, which is now row 2.
    if (colour)
        QCOMPARE(table.colour(2), QColor(Qt::yellow));
}

void tst_LevelTables::firstTwoFixed()
{
    Table table(false, 4, true);
    QVERIFY(table.edit(0)->isReadOnly());
    QVERIFY(table.edit(1)->isReadOnly());
    QVERIFY(!table.edit(2)->isReadOnly());
    QVERIFY(!table.marked(0));
    QVERIFY(!table.marked(1));
    QVERIFY(table.marked(2));
    table.clickMark(0);
    // Asks for the removal directly, past the click, and a fixed row must withstand that as well.
    table.plain->deleteTableRow(1);
    QCOMPARE(table.rows(), 5);
    // Row 2 is the first that may go; the level below moves up and is numbered 3 in its place.
    table.clickMark(2);
    QCOMPARE(table.rows(), 4);
    QCOMPARE(table.label(2), QStringLiteral("Level 3"));
}

void tst_LevelTables::keepOne_data()
{
    QTest::addColumn<bool>("keepOne");
    // The count includes the empty row: 2 means the level was kept, 1 means only the empty row is
    // left.
    QTest::addColumn<int>("rows");
    QTest::newRow("keep one") << true << 2;
    QTest::newRow("may empty") << false << 1;
}

void tst_LevelTables::keepOne()
{
    QFETCH(bool, keepOne);
    QFETCH(int, rows);
    Table table(true, 1, keepOne);
    table.clickMark(0);
    QCOMPARE(table.rows(), rows);
}

void tst_LevelTables::lostFocus_data()
{
    QTest::addColumn<QString>("typed");
    // With two levels, rows 0 and 1 hold levels and row 2 is the empty row.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("minus alone") << QStringLiteral("-") << 0 << QStringLiteral("0.00");
    QTest::newRow("point alone") << QStringLiteral(".") << 0 << QStringLiteral("0.00");
    // An emptied level is completed to zero, while the empty row in the next entry stays blank.
    // Row 0 serves here because emptying the last level would turn it into the empty row.
    QTest::newRow("emptied level") << QString() << 0 << QStringLiteral("0.00");
    QTest::newRow("empty row") << QString() << 2 << QString();
    QTest::newRow("number") << QStringLiteral("1.5") << 1 << QStringLiteral("1.50");
}

// Leaving a cell completes what is not yet a number and shows the value with its precision.
void tst_LevelTables::lostFocus()
{
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, shown);
    Table table(true, 2);
    QLineEdit* edit = table.edit(row);
    // Set past the validator, as a paste would be refused by it.
    edit->setValidator(nullptr);
    edit->setText(typed);
    // Emitted by hand, since the editor never had the focus that it would lose.
    emit edit->editingFinished();
    QCOMPARE(table.edit(row)->text(), shown);
}

// The percent table takes negative values down to -99999; a non-negative table refuses a minus.
void tst_LevelTables::validators()
{
    Table plain(false, 1);
    const QValidator* validator = plain.edit(0)->validator();
    QVERIFY(validator);
    QString text = QStringLiteral("-99999");
    int position = 0;
    QCOMPARE(validator->validate(text, position), QValidator::Acceptable);
    // One below the lower bound. Invalid, as opposed to Intermediate, means that a line edit does
    // not let the last digit be typed at all.
    text = QStringLiteral("-100000");
    QCOMPARE(validator->validate(text, position), QValidator::Invalid);
    // QDoubleValidator accepts exponents by default, so the table has to restrict the notation for
    // this to be refused.
    text = QStringLiteral("1e3");
    QCOMPARE(validator->validate(text, position), QValidator::Invalid);
    // The last argument makes this table non-negative.
    CPropertyTableColor positive(1, kFive, kColors, Qt::red, 2, nullptr, nullptr, false, true);
    auto* edit = static_cast<CDoubleTableItem*>(positive.item(0, 1))->lineEdit();
    text = QStringLiteral("-1");
    QCOMPARE(edit->validator()->validate(text, position), QValidator::Invalid);
    // Sends real key events, to show that the minus is refused while typing and not only when the
    // validator is asked.
    QTest::keyClicks(edit, QStringLiteral("-"));
    QVERIFY(!edit->text().startsWith(QLatin1Char('-')));
}

// A double click on a level's colour opens the dialog; the empty row's colour stays white.
void tst_LevelTables::colourCells()
{
    Table table(true, 2);
    QCOMPARE(table.colour(0), QColor(Qt::red));
    QCOMPARE(table.colour(2), QColor(Qt::white));
    WhenColorDialogShows(QColor(Qt::darkBlue));
    table.coloured->itemDoubleClickedSlot(table.widget()->item(0, 2));
    QCOMPARE(table.colour(0), QColor(Qt::darkBlue));
    // No answer is prepared this time; if the empty row opened a dialog, the test would hang here.
    table.coloured->itemDoubleClickedSlot(table.widget()->item(2, 2));
    QVERIFY(!QApplication::activeModalWidget());
    std::vector<QColor> colours(2);
    table.coloured->getLevelColor(2, colours.data());
    QCOMPARE(colours[0], QColor(Qt::darkBlue));
    QCOMPARE(colours[1], QColor(Qt::green));
    // Also becomes the colour for levels typed later: the 7 entered below gets gray, not the
    // magenta of the constructor. The empty row stays white.
    table.coloured->setColorToAllLevels(Qt::gray);
    QCOMPARE(table.colour(1), QColor(Qt::gray));
    QCOMPARE(table.colour(2), QColor(Qt::white));
    table.edit(2)->setText(QStringLiteral("7"));
    QCOMPARE(table.colour(2), QColor(Qt::gray));
    // Three values, because the typed 7 has made the table three levels long.
    const double values[] = { 1, 2, 3 };
    table.coloured->changeValue(0, values);
    QCOMPARE(table.edit(1)->text(), QStringLiteral("2.00"));
}

// Under a German locale a value shows with a comma, as glibc's printf writes it there, and
// reads back.
void tst_LevelTables::userLocale()
{
    // Set before the table is built, since a widget takes up the default locale when it is
    // created.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const double values[] = { 1.5 };
    CPropertyTableColor table(1, values, kColors, Qt::red, 2, nullptr, nullptr, false, false);
    auto* cell = static_cast<CDoubleTableItem*>(table.item(0, 1));
    QCOMPARE(cell->lineEdit()->text(), QStringLiteral("1,50"));
    double read = 0;
    table.getLevel(1, &read);
    QCOMPARE(read, 1.5);
    // A point is read correctly under the comma locale too.
    cell->lineEdit()->setText(QStringLiteral("2.25"));
    table.getLevel(1, &read);
    QCOMPARE(read, 2.25);
    QProcess locales;
    locales.start(QStringLiteral("locale"), { QStringLiteral("-a") });
    locales.waitForFinished();
    // Without this locale printf would fall back to the C rules, and the comparison below would
    // say nothing about German output.
    if (!locales.readAllStandardOutput().toLower().contains("de_de.utf8"))
        QFAIL("de_DE.UTF-8 is not installed: glibc's printf cannot be asked");
    QProcess printf;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LC_NUMERIC, and an empty value counts as not set, so this lets the next
    // setting take effect.
    environment.insert(QStringLiteral("LC_ALL"), QString());
    environment.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("de_DE.UTF-8"));
    printf.setProcessEnvironment(environment);
    // The number is passed as 1,5 because printf also reads its arguments by the locale.
    printf.start(QStringLiteral("/usr/bin/printf"), { QStringLiteral("%.2f"), QStringLiteral("1,5") });
    printf.waitForFinished();
    QCOMPARE(QString::fromUtf8(printf.readAllStandardOutput()), QStringLiteral("1,50"));
}

// A selected cell keeps its colours and shows a black frame of width 2.
void tst_LevelTables::selectedCellFrame()
{
    Table table(false, 2);
    QTableWidget* widget = table.widget();
    // With the highlight equal to the base colour, selecting a cell does not recolour it and the
    // frame alone shows the selection.
    QCOMPARE(widget->palette().color(QPalette::Active, QPalette::Highlight),
        widget->palette().color(QPalette::Active, QPalette::Base));
    widget->resize(220, 120);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    widget->setCurrentCell(0, 0);
    const QRect cell = widget->visualItemRect(widget->item(0, 0));
    const QImage image = widget->viewport()->grab().toImage();
    // One pixel in from the left edge still lies within a frame of width 2; the centre, checked
    // next, must keep the base colour.
    QCOMPARE(QColor(image.pixel(cell.left() + 1, cell.center().y())), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(cell.center())), widget->palette().color(QPalette::Base));
}

QTEST_MAIN(tst_LevelTables)
#include "tst_leveltables.moc"
