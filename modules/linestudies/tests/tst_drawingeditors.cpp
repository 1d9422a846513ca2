/*
 * Checks the module's property editors directly, with no chart around them. Editors that report to
 * a drawing object get a NotedLine, which records the calls so that a test can compare them. Most
 * tests take their cases from a data function and run once per row. The fixture must start first,
 * because a NotedLine is built on its module. In the colour tests the dialog's answer has to be
 * arranged before the click, since the click does not return until the dialog is closed.
 */
#include "api/propertyrecords.h"
#include "modules/linestudies/editors/ccolorpreviewframe.h"
#include "modules/linestudies/editors/ccombofield.h"
#include "modules/linestudies/editors/clineedit.h"
#include "modules/linestudies/editors/cmypropertyframe.h"
#include "modules/linestudies/editors/cpropertycolorwidget.h"
#include "modules/linestudies/editors/ctextedit.h"
#include "modules/linestudies/editors/doublepropertywidget.h"
#include "modules/linestudies/hline/clshline.h"
#include "modules/linestudies/tests/drawingfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

using LineStudies::CColorPreviewFrame;

namespace {

// Answers the next modal colour dialog once it is up: a colour, or cancel for an invalid one.
void WhenColorDialogShows(const QColor& answer, QString* title = nullptr)
{
    // The function returns before the dialog exists, so the timer lives on the heap and the lambda
    // captures by value. It fires inside the dialog's own event loop. The string behind title must
    // outlive the dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, title] {
        // Null while no modal widget is up or when it is of another type; the timer then keeps
        // running and looks again 10 ms later.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is closed, so it cannot answer twice. Deletion is deferred
        // because this code runs from the timer's own signal and still uses the captures.
        timer->stop();
        timer->deleteLater();
        if (title)
            *title = dialog->windowTitle();
        // A native dialog is rejected even when a colour was given, so the "chosen" row also fails
        // if the editor stops asking for the Qt dialog.
        if (!dialog->testOption(QColorDialog::DontUseNativeDialog) || !answer.isValid()) {
            dialog->reject();
            return;
        }
        dialog->setCurrentColor(answer);
        dialog->accept();
    });
    timer->start();
}

// A horizontal line that notes what its editors tell it.
class NotedLine : public CLSHLine
{
public:
    // Takes the module from the fixture's static accessor, so it can only be built once the
    // fixture has started.
    NotedLine()
        : CLSHLine(DrawingFixture::module(), nullptr, 0)
    {
    }
    // Does not call the base class, so the line itself keeps its colour and only the call is
    // recorded, oldest first.
    void changeColor(const QColor& color) override { colors.push_back(color); }
    void deleteWidgetProperty() override { ++dropped; }
    std::vector<QColor> colors;
    int dropped = 0;
};

// Visible and enabled state of each of the seven entries, by id.
QString MenuState(QMenu* menu)
{
    QString state;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Hidden is tested before enabled, so a hidden entry gives '-' whatever its enabled state.
        // Separators add no letter, which keeps each letter's position equal to the entry's place
        // among the seven.
        state += !action->isVisible() ? QLatin1Char('-')
            : action->isEnabled()     ? QLatin1Char('E')
                                      : QLatin1Char('d');
    }
    return state;
}

} // namespace

class tst_DrawingEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void colorWidget_data();
    void colorWidget();
    void colorPreviewFrame_data();
    void colorPreviewFrame();
    void doubleWidgetTruncates_data();
    void doubleWidgetTruncates();
    void comboFieldWithoutSlotOrHost_data();
    void comboFieldWithoutSlotOrHost();
    void propertyFrameTellsItsOwner();
    void editMenus_data();
    void editMenus();

private:
    DrawingFixture m_fixture;
};

void tst_DrawingEditors::colorWidget_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("chosen") << QColor(Qt::darkGreen) << QColor(Qt::darkGreen);
    // An invalid colour makes the helper cancel, so the expected value is the white the swatch
    // began with.
    QTest::newRow("cancelled") << QColor() << QColor(Qt::white);
}

// Built without a colour the swatch is white; a click opens the non-native dialog, whose
// choice it takes and whose cancel changes nothing.
void tst_DrawingEditors::colorWidget()
{
    QFETCH(QColor, answer);
    QFETCH(QColor, expected);
    CPropertyColorWidget swatch;
    QCOMPARE(swatch.GetSelectedColor(), QColor(Qt::white));
    QCOMPARE(swatch.size(), QSize(50, 18));
    QCOMPARE(swatch.sizeHint(), QSize(50, 18));
    QString title;
    WhenColorDialogShows(answer, &title);
    // The release alone opens the dialog. The call comes back after the dialog has closed, so
    // title and colour can be read at once.
    QTest::mouseRelease(&swatch, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select color"));
    QCOMPARE(swatch.GetSelectedColor(), expected);
    CPropertyColorWidget red(QColor(Qt::red));
    QCOMPARE(red.GetSelectedColor(), QColor(Qt::red));
}

void tst_DrawingEditors::colorPreviewFrame_data()
{
    // The rows fit here too because the frame is also built white, which is what a cancel must
    // leave.
    colorWidget_data();
}

// The frame's choice goes to its drawing object; a cancel tells it nothing.
void tst_DrawingEditors::colorPreviewFrame()
{
    QFETCH(QColor, answer);
    QFETCH(QColor, expected);
    NotedLine line;
    CColorPreviewFrame frame(nullptr, Qt::white, &line);
    WhenColorDialogShows(answer);
    QTest::mouseRelease(&frame, Qt::LeftButton);
    QCOMPARE(frame.color(), expected);
    // Qt paints with the inactive group while the window is not active, so the colour has to reach
    // that group as well.
    QCOMPARE(frame.palette().color(QPalette::Inactive, frame.backgroundRole()), expected);
    QCOMPARE(line.colors.size(), size_t(answer.isValid() ? 1 : 0));
    // Setting the colour from code is reported like a choice in the dialog, so colors has an entry
    // to read even in the cancelled row.
    frame.setNewColorFrame(Qt::blue);
    QCOMPARE(line.colors.back(), QColor(Qt::blue));
    // Without a drawing object the frame still takes the colour.
    CColorPreviewFrame orphan(nullptr, Qt::red, nullptr);
    orphan.setNewColorFrame(Qt::green);
    QCOMPARE(orphan.color(), QColor(Qt::green));
}

void tst_DrawingEditors::doubleWidgetTruncates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("read");
    // Digits after the point are cut off, not rounded: 2.9 shows 2, and a typed 7.8 reads as 7.
    QTest::newRow("2.9") << 2.9 << QStringLiteral("2") << QStringLiteral("7.8") << 7;
    // The cut goes towards zero: -2.9 gives -2, where rounding down would give -3.
    QTest::newRow("-2.9") << -2.9 << QStringLiteral("-2") << QStringLiteral("-7.8") << -7;
    QTest::newRow("no number") << 0.4 << QStringLiteral("0") << QStringLiteral("abc") << 0;
    // 1e12 is beyond the range of int, and such a value becomes 0 both when shown and when read.
    QTest::newRow("too large") << 1e12 << QStringLiteral("0") << QStringLiteral("1e12") << 0;
}

void tst_DrawingEditors::doubleWidgetTruncates()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, read);
    CommonData::DoublePropertyWidget widget(nullptr, QStringLiteral("Level:"), value);
    auto* edit = widget.findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(widget.minimumSize(), widget.size());
    edit->setText(typed);
    QCOMPARE(widget.GetValue(), read);
    widget.SetEditEnabled(false);
    QVERIFY(!edit->isEnabled());
    // Reset replaces the typed text even while the edit is disabled, and truncates 5.5 in the same
    // way.
    widget.Reset(QStringLiteral("Other:"), 5.5);
    QCOMPARE(edit->text(), QStringLiteral("5"));
}

void tst_DrawingEditors::comboFieldWithoutSlotOrHost_data()
{
    QTest::addColumn<bool>("page");
    QTest::newRow("no page") << false;
    QTest::newRow("host not filled in") << true;
}

// Without a page slot or a host widget nothing is built, and no field is chosen.
void tst_DrawingEditors::comboFieldWithoutSlotOrHost()
{
    QFETCH(bool, page);
    NotedLine line;
    // The added group becomes page 0, the one the field is told to register on. Without it the
    // field has nowhere to put its item.
    if (page) {
        PROPERTY_GROUP group {};
        line.addGroup(group);
    }
    BarSeries series('I', 60, 4);
    CComboField field(&line, 0, QStringLiteral("Binding"), QStringLiteral("Select binding"), series.array(),
        Common::DataArray::CandleClose, true);
    QCOMPARE(field.isRegistered(), page);
    // Null in the "no page" row, which therefore skips this block. With a page, the constructor
    // has already stored the wanted size, while the window stays null because nobody has created
    // the host.
    if (PROPERTY* item = line.getPropertyItem(0, 0)) {
        PROPERTY_WIDGET_VALUE host;
        // The value is copied out as bytes, so the item's storage need not be aligned or typed as
        // a PROPERTY_WIDGET_VALUE.
        std::memcpy(&host, item->value, sizeof host);
        QCOMPARE(+(host.width), 201);
        QCOMPARE(+(host.height), 40);
        QVERIFY(!host.window);
    }
    // Must return quietly in both rows: with no host window there is nothing to build the frame
    // and label in.
    field.initField(series.array());
    QVERIFY(!field.frame());
    QVERIFY(!field.label());
    QCOMPARE(int(field.getField()), 8);
    QVERIFY(!field.SelectCurrentItem(QStringLiteral("CLOSE")));
}

// Going, a frame tells its owner first; one without an owner tells no one.
void tst_DrawingEditors::propertyFrameTellsItsOwner()
{
    NotedLine line;
    auto* frame = new CMyPropertyFrame(&line, nullptr, "binding");
    QCOMPARE(frame->objectName(), QStringLiteral("binding"));
    // Deleted by hand so that the count can be read while line still exists; the frame's
    // destructor calls into it.
    delete frame;
    QCOMPARE(line.dropped, 1);
    delete new CMyPropertyFrame(nullptr, nullptr);
    QCOMPARE(line.dropped, 1);
}

void tst_DrawingEditors::editMenus_data()
{
    QTest::addColumn<bool>("textEdit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    // Undo, redo, cut, copy, paste, clear, select all: E enabled, d disabled, - hidden.
    QTest::addColumn<QString>("state");
    // Both kinds of edit must give the same states, so the six cases are written once and make
    // twelve rows.
    for (bool textEdit : { false, true }) {
        const char* kind = textEdit ? "text edit, " : "line edit, ";
        // Nothing is selected, so cut and copy are off. The clipboard has text, which allows
        // paste, and the edit has text, which allows clear and select all.
        QTest::newRow(QByteArray(kind).append("text").constData())
            << textEdit << QStringLiteral("1.2345") << false << false << QStringLiteral("x") << "ddddEEE";
        // The selection turns cut and copy on, and select all goes off as there is nothing more to
        // select.
        QTest::newRow(QByteArray(kind).append("all selected").constData())
            << textEdit << QStringLiteral("1.2345") << false << true << QStringLiteral("x") << "ddEEEEd";
        QTest::newRow(QByteArray(kind).append("empty").constData())
            << textEdit << QString() << false << false << QStringLiteral("x") << "ddddEdd";
        QTest::newRow(QByteArray(kind).append("clipboard empty").constData())
            << textEdit << QStringLiteral("1.2345") << false << false << QString() << "dddddEE";
        // Entries that would change the text are hidden, not just disabled. Copy and select all
        // remain, and copy is off without a selection.
        QTest::newRow(QByteArray(kind).append("read-only").constData())
            << textEdit << QStringLiteral("1.2345") << true << false << QStringLiteral("x") << "---d--E";
        QTest::newRow(QByteArray(kind).append("read-only, all selected").constData())
            << textEdit << QStringLiteral("1.2345") << true << true << QStringLiteral("x") << "---E--d";
    }
}

// The menu's entries follow what the edit can do; a chosen entry acts on the edit.
void tst_DrawingEditors::editMenus()
{
    QFETCH(bool, textEdit);
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, state);
    // Set before the menu is built, because the paste entry's state depends on it.
    QApplication::clipboard()->setText(clipboard);
    // The order of these two matters: the menu is a child of the edit and must be destroyed first.
    // The other way round, the edit would delete the menu and the second pointer would delete it
    // again.
    std::unique_ptr<QWidget> edit;
    std::unique_ptr<QMenu> menu;
    if (textEdit) {
        auto* box = new CTextEdit(text, QString(), nullptr, "notes");
        edit.reset(box);
        box->setReadOnly(readOnly);
        if (selectAll)
            box->selectAll();
        menu.reset(box->createPopupMenu(QPoint()));
    } else {
        auto* line = new CLineEdit(text, nullptr, "value");
        edit.reset(line);
        line->setReadOnly(readOnly);
        if (selectAll)
            line->selectAll();
        menu.reset(line->createPopupMenu());
    }
    QCOMPARE(menu->parent(), edit.get());
    QCOMPARE(MenuState(menu.get()), state);
    // An editable menu has two separators besides its seven entries; a read-only one has none.
    QCOMPARE(menu->actions().size(), readOnly ? 7 : 9);
    const QList<QAction*> actions = menu->actions();
    QAction* selectAllEntry = actions.last();
    // Ids count from 0 in the order of the state string, so the seventh entry is 6.
    QCOMPARE(selectAllEntry->data().toInt(), 6);
    QCOMPARE(selectAllEntry->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // Rows whose state ends in d stop here, as a disabled entry does nothing when triggered.
    if (!selectAllEntry->isEnabled())
        return;
    selectAllEntry->trigger();
    // A new menu is built to see the edit's state after the selection. With everything selected,
    // its last entry must be disabled.
    std::unique_ptr<QMenu> after(textEdit ? static_cast<CTextEdit*>(edit.get())->createPopupMenu(QPoint())
                                          : static_cast<CLineEdit*>(edit.get())->createPopupMenu());
    QVERIFY(!after->actions().last()->isEnabled());
}

QTEST_MAIN(tst_DrawingEditors)
#include "tst_drawingeditors.moc"
