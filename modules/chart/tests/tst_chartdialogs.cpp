/*
 * The chart's dialogs, its select panel and its small forms are driven on a chart widget whose
 * core is a fake that records messages and gives prepared answers. Each test gets a new chart from
 * init, while the fixtures and the host widget are shared by the whole run. AddLine and AddStudy
 * fill the chart with series, lines and studies, and the tests then read the dialogs' trees or the
 * chart's state. Modal dialogs are answered from inside: by a timer that waits for the active
 * modal widget, or by a runner function that handles the dialog and returns its result.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/uiservicemessages.h"
#include "api/undomessages.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/dialogs/buttoncancel.h"
#include "modules/chart/dialogs/buttonhelp.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/dialogs/cmyframe.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/dialogs/datetimedlg.h"
#include "modules/chart/dialogs/deletebytypedialog.h"
#include "modules/chart/dialogs/selectlsdlg.h"
#include "modules/chart/dialogs/selectsymdlg.h"
#include "modules/chart/dialogs/timeframeform.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/customevent.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

// The chart's dialogs, the select-object panel and the small forms, offscreen on the kit's fake
// core with its drawing-tools fixture.
class tst_ChartDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest runs init and cleanup around each test function and, where there is a _data function,
    // around each of its rows, so no row sees the chart of another.
    void init();
    void cleanup();
    void chooseLayerRows();
    void chooseLayerClicks_data();
    void chooseLayerClicks();
    void chooseLayerStartRow_data();
    void chooseLayerStartRow();
    void dateTimeData_data();
    void dateTimeData();
    void jumpToDate_data();
    void jumpToDate();
    void goToDateFromTheDialog_data();
    void goToDateFromTheDialog();
    void lineStudyScopeAndTypes();
    void symbolKindsShowTheirText();
    void checkRules_data();
    void checkRules();
    void indicatorScopeAndTypes();
    void deleteStudiesByType();
    void deleteIndicatorsByType();
    void deleteByTypeCancelled();
    void createdByTheChartEvent();
    void panelListSkipsDealSeries();
    void panelPreselectsTheInstrument_data();
    void panelPreselectsTheInstrument();
    void panelKeys_data();
    void panelKeys();
    void panelButtonKeys_data();
    void panelButtonKeys();
    void panelOpensOnce();
    void panelEscapesTheTemplateName();
    void timeFrameEntries_data();
    void timeFrameEntries();
    void timeFrameFormTexts();
    void swatchReportsPresses_data();
    void swatchReportsPresses();

private:
    // Both indexes count from 0 and must exist already. A new chart offers Layer(0, 0); other
    // places need CreateArea or CreateLayer first, as CreateLayer(1) for Layer(1, 1).
    CRGraphLayer* Layer(int area, int layer) const
    {
        return m_chart->GetArea(area)->GetLayers()[size_t(layer)];
    }
    // The tests pass root as true for an instrument and false for an indicator line. The period
    // letter and length become part of the series' name.
    CRPrimitive* AddLine(
        CRGraphLayer* layer, const QString& name, bool root, char period = 'D', int length = 1);
    // The kind is the name the dialogs group studies by.
    CRLineStudy* AddStudy(CRPrimitive* line, const char* kind);
    // The texts of the rows of a tree's column, top level rows only.
    static QStringList Column(const QTreeWidget* tree, int column);
    // The chart's nine time-frame names, as a report chart fills the form.
    QStringList TimeFrameNames() const;

    ChartFixture m_fixture;
    // Built on m_fixture's core and declared after it, so it is destroyed first.
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    // Becomes null by itself when the chart is deleted, which lets cleanup skip a chart that is
    // already gone.
    QPointer<CRGraphWidget> m_chart;
    // Owns the series behind the lines. The chart gets raw pointers to them, so an entry has to
    // live as long as the chart.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
};

// The drawing tools are put on the core before the fixture starts, so they are in place from the
// first message on. Both stay for the whole run, so a test that changes m_tools has to set it
// back.
void tst_ChartDialogs::initTestCase()
{
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
}

void tst_ChartDialogs::init()
{
    // Indicator groups are named after their item's array.
    m_fixture.core().answer(CORE_GET_DPA_DESC, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        // The item handle in p1 is the address of a ChartSeries that AddLine or a test gave to the
        // chart. Its array name is copied to the name field's offset in the caller's record, and
        // the record's other fields stay as they were.
        const coreNameInstrument name = static_cast<ChartSeries*>(reinterpret_cast<void*>(p1))->array.name;
        std::memcpy(reinterpret_cast<char*>(p2) + offsetof(coreFullNameDpa, name), &name, sizeof name);
        return 0;
    });
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
}

// The order matters: the chart is deleted while the series its lines point to still exist, then
// the series go. The core is cleared last, so that messages sent during the deletion do not reach
// the next test.
void tst_ChartDialogs::cleanup()
{
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_fixture.core().clear();
}

// Makes a series of 20 flat bars at 1.5 and a close line on it. The period length is written into
// the array's name before the line is made, so the chart meets the finished name from the start.
// m_series keeps the series until cleanup.
CRPrimitive* tst_ChartDialogs::AddLine(
    CRGraphLayer* layer, const QString& name, bool root, char period, int length)
{
    m_series.push_back(std::make_unique<ChartSeries>(name, FlatBars(20, 1.5), 4, period));
    m_series.back()->array.name.period.lenPeriod = length;
    return AddChartLine(m_chart, layer, m_series.back().get(), PRIMITIVE_CLOSE_LINE, root);
}

// The study attaches itself to the line, where CRLineStudy::OfPrimitive finds it, and the tests do
// not delete the returned pointer. Each study starts at the same point, since these tests tell
// studies apart by kind and line.
CRLineStudy* tst_ChartDialogs::AddStudy(CRPrimitive* line, const char* kind)
{
    return new CRLineStudy(line, m_tools->drawingInterface(), kind, QPoint(10, 10));
}

QStringList tst_ChartDialogs::Column(const QTreeWidget* tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(column);
    return texts;
}

// Three layers: layer 3 first, layer 1 before the new-layer row; the scale column names the
// scale of layers 1 and 2 only; every line of a layer shows in its row.
void tst_ChartDialogs::chooseLayerRows()
{
    // Two more layers on top of the first make three, with indexes 0 to 2. Index 1 stays without
    // lines, to show what an empty layer looks like in the tree.
    m_chart->CreateLayer(0);
    m_chart->CreateLayer(0);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    CRPrimitive* pound = AddLine(Layer(0, 0), QStringLiteral("GBPUSD"), true);
    CRPrimitive* yen = AddLine(Layer(0, 2), QStringLiteral("USDJPY"), true);
    CChooseLayerDialog dialog(m_chart->GetArea(0), 0, QStringLiteral("Momentum"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select layer for Momentum"));
    QCOMPARE(dialog.size(), QSize(400, 200));
    const QTreeWidget* tree = dialog.GetTree();
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("#"));
    QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Source data"));
    // Rows run from the highest layer down, numbered from 1: index 2 is shown as 3. The last row
    // stands for a layer still to be made and takes the next number, 4.
    QCOMPARE(Column(tree, 0), QStringList({ "3", "2", "1", "4" }));
    QCOMPARE(Column(tree, 1), QStringList({ "Layer 3", "Layer 2", "Layer 1", "<New layer>" }));
    QCOMPARE(Column(tree, 2), QStringList({ "", "Left", "Right", "" }));
    // A blank follows each name, the last one too, so the expected text ends in a blank.
    QCOMPARE(tree->topLevelItem(2)->text(3), euro->GetDisplayName() + ' ' + pound->GetDisplayName() + ' ');
    QCOMPARE(tree->topLevelItem(0)->text(3), yen->GetDisplayName() + ' ');
    QCOMPARE(tree->topLevelItem(1)->text(3), QString());
    // Without a name the title has no "for".
    CChooseLayerDialog untitled(m_chart->GetArea(0), 0, QString());
    QCOMPARE(untitled.windowTitle(), QStringLiteral("Select layer"));
}

void tst_ChartDialogs::chooseLayerClicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("result");
    // The result is a layer index and not a row: with three layers, row 0 gives 2, row 1 gives 1
    // and row 2 gives 0. Row 3, the new layer, gives -1.
    QTest::newRow("layer 3") << 0 << false << 2;
    QTest::newRow("layer 1") << 2 << false << 0;
    QTest::newRow("new-layer row") << 3 << false << -1;
    QTest::newRow("double click on layer 2") << 1 << true << 1;
    QTest::newRow("double click on the new-layer row") << 3 << true << -1;
    // Row -1 makes the test pass a null item. The dialog opened on layer index 1, so the -1 shows
    // that a null item replaces the earlier choice and does not keep it.
    QTest::newRow("no row") << -1 << false << -1;
}

void tst_ChartDialogs::chooseLayerClicks()
{
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(int, result);
    m_chart->CreateLayer(0);
    m_chart->CreateLayer(0);
    CChooseLayerDialog dialog(m_chart->GetArea(0), 1, QString());
    QTreeWidgetItem* item = row < 0 ? nullptr : dialog.GetTree()->topLevelItem(row);
    if (doubleClick)
        dialog.OnDoubleClicked(item, 0);
    else
        dialog.OnSelectionChanged(item, 0);
    QCOMPARE(dialog.GetResult(), result);
    // A single click just notes the choice and leaves the dialog's result at Rejected, its value
    // from the start; a double click notes it and accepts at once.
    QCOMPARE(dialog.result(), doubleClick ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void tst_ChartDialogs::chooseLayerStartRow_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("result");
    QTest::newRow("layer 2") << 1 << "2" << 1;
    QTest::newRow("new layer") << -1 << "3" << -1;
    // The chart has two layers here, so index 5 does not exist. The dialog then starts on the
    // new-layer row, numbered 3, and gives -1, the same as when it is opened with -1.
    QTest::newRow("past the layers") << 5 << "3" << -1;
}

void tst_ChartDialogs::chooseLayerStartRow()
{
    QFETCH(int, given);
    QFETCH(QString, current);
    QFETCH(int, result);
    m_chart->CreateLayer(0);
    CChooseLayerDialog dialog(m_chart->GetArea(0), given, QString());
    QCOMPARE(dialog.GetTree()->currentItem()->text(0), current);
    QCOMPARE(dialog.GetResult(), result);
}

void tst_ChartDialogs::dateTimeData_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QTime>("shown");
    QTest::newRow("intraday") << true << true << QTime(14, 37);
    // Here the remembered time of 14:37 must not reach the editor, which keeps the 09:15 it was
    // given before.
    QTest::newRow("daily bars keep the editor's time") << false << false << QTime(9, 15);
}

// The date comes from the remembered date-time; the result is a UTC date-time of the editors.
void tst_ChartDialogs::dateTimeData()
{
    QFETCH(bool, withTime);
    QFETCH(bool, remember);
    QFETCH(QTime, shown);
    DateTimeDlg dialog(&m_host);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Date and time"));
    // The date shows whole in its field.
    QVERIFY(dialog.GetDateEdit()->width() >= dialog.GetDateEdit()->sizeHint().width());
    QVERIFY(dialog.rect().contains(dialog.GetDateEdit()->geometry()));
    QVERIFY(dialog.GetDateEdit()->calendarPopup());
    QVERIFY(dialog.GetOkButton()->isDefault());
    QCOMPARE(dialog.size(), QSize(248, 143).expandedTo(dialog.minimumSizeHint()));
    // The editor is set to a time that differs from the remembered 14:37. Whichever of the two
    // shows after SetData tells whether the time was taken over or left alone.
    dialog.SetTime(QTime(9, 15));
    GraphModule::CFindDateData data(QDateTime(QDate(2024, 3, 5), QTime(14, 37), Qt::UTC));
    data.SetSaveDateTime(remember);
    dialog.SetData(data, withTime);
    QCOMPARE(dialog.Date(), QDate(2024, 3, 5));
    QCOMPARE(dialog.Time(), shown);
    QCOMPARE(dialog.IsChecked(), remember);
    // The date and the check box are both changed before GetData, so the result has to come from
    // the editors and cannot be the data passed in.
    dialog.SetDate(QDate(2023, 12, 31));
    dialog.SetChecked(!remember);
    const GraphModule::CFindDateData result = dialog.GetData();
    QCOMPARE(result.GetSavedDateTime().timeSpec(), Qt::UTC);
    QCOMPARE(result.GetSavedDateTime(), QDateTime(QDate(2023, 12, 31), shown, Qt::UTC));
    QCOMPARE(result.IsSaveDateTime(), !remember);
}

void tst_ChartDialogs::jumpToDate_data()
{
    QTest::addColumn<char>("period");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QTime>("shownTime");
    // 300 bars from 2023-11-14 22:00 UTC: the last hourly bar is at 09:00.
    QTest::newRow("hourly bars, accepted") << 'I' << 60 << true << QTime(9, 0);
    QTest::newRow("hourly bars, cancelled") << 'I' << 60 << false << QTime(9, 0);
    // Each daily bar of this series is at 22:00, so a shown time of 00:00 can only be the editor's
    // own.
    QTest::newRow("daily bars keep the editor's time") << 'D' << 1 << true << QTime(0, 0);
}

// The dialog starts at the chart's last bar; OK stores the choice with the module and moves the view.
void tst_ChartDialogs::jumpToDate()
{
    QFETCH(char, period);
    QFETCH(int, length);
    QFETCH(bool, accept);
    QFETCH(QTime, shownTime);
    // Integer division cuts the start to a whole hour: 22:13:20 becomes 22:00:00. With steps of
    // 3600 s the hourly bars then lie on whole hours, 299 of them after the start being 09:00 on
    // 27 November.
    const int64_t start = 1700000000 / 3600 * 3600;
    const int64_t step = period == 'I' ? 3600 : 86400;
    m_series.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), FlatBars(300, 1.5), 4, period, start, step));
    m_series.back()->array.name.period.lenPeriod = length;
    CRPrimitive* line = AddChartLine(m_chart, Layer(0, 0), m_series.back().get(), PRIMITIVE_CANDLES, true);
    line->ClearPos();
    m_chart->CreateScrollBar();
    // With 50 of the 300 bars on screen and the scroll bar moved to the end, there is room for the
    // view to go back.
    m_chart->GetScrollBar()->SetScreenDataPoints(50);
    m_chart->UpdatePrimitivePositions();
    m_chart->GetScrollBar()->SetScrollBarValue(300);
    m_chart->GetScrollBar()->setValue(300);
    const int before = m_chart->GetScrollBar()->value();
    // The module outlives a single row, and so does the date it stores. An empty value put in
    // first makes sure that what is read after the dialog was not left by an earlier row.
    ChartFixture::module()->SetFindDateData(GraphModule::CFindDateData());
    const QDateTime last = QDateTime::fromSecsSinceEpoch(start + 299 * step, Qt::UTC);
    // Both targets lie inside the series and well outside the 50 bars shown. Five days before 27
    // November is midnight on the 22nd, 129 hourly bars before the last one; the daily target is
    // about 100 bars back.
    const QDateTime target(last.date().addDays(period == 'I' ? -5 : -100), QTime(0, 0), Qt::UTC);
    QDate shownDate;
    QTime shown;
    QTimer answer;
    answer.setInterval(10);
    // OnJumpToDate returns only after its modal dialog has closed, so the answer has to come from
    // the dialog's own event loop. The timer looks every 10 ms for a DateTimeDlg as the active
    // modal widget and stops itself once it has found one, so the dialog is answered once.
    connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<DateTimeDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        shownDate = dialog->Date();
        shown = dialog->Time();
        dialog->SetDate(target.date());
        dialog->SetTime(QTime(0, 0));
        accept ? dialog->accept() : dialog->reject();
    });
    answer.start();
    m_chart->OnJumpToDate();
    QCOMPARE(shownDate, last.date());
    QCOMPARE(shown, shownTime);
    const QDateTime stored = ChartFixture::module()->GetFindDateData().GetSavedDateTime();
    // After a cancel the module must still hold the empty date and the view must stand where it
    // was.
    if (!accept) {
        QVERIFY(!stored.isValid());
        QCOMPARE(m_chart->GetScrollBar()->value(), before);
        return;
    }
    QCOMPARE(stored, target);
    QVERIFY(m_chart->GetScrollBar()->value() < before);
}

void tst_ChartDialogs::goToDateFromTheDialog_data()
{
    // The series has the letter 'I' in each row; a length of 0 makes it a tick series. The step is
    // the number of seconds between two bars.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("step");
    // The editor's section the keys step back, and by how much.
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("back");
    QTest::addColumn<QDateTime>("target");
    // 300 bars from 2023-11-14 22:00 UTC.
    QTest::newRow("hourly bars, five days back") << 60 << 3600 << int(QDateTimeEdit::DaySection) << 5
                                                 << QDateTime(QDate(2023, 11, 22), QTime(9, 0), Qt::UTC);
    // Ticks 20 s apart: the last at 23:39:40, shown as 23:39.
    QTest::newRow("ticks, half an hour back") << 0 << 20 << int(QDateTimeEdit::MinuteSection) << 30
                                              << QDateTime(QDate(2023, 11, 14), QTime(23, 9), Qt::UTC);
}

// The jump opens the form; keys in its editors and a click on OK move the shown bars to
// the time chosen, and keep them there when the next price comes.
void tst_ChartDialogs::goToDateFromTheDialog()
{
    QFETCH(int, length);
    QFETCH(int, step);
    QFETCH(int, section);
    QFETCH(int, back);
    QFETCH(QDateTime, target);
    const int64_t start = 1700000000 / 3600 * 3600;
    m_series.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), FlatBars(300, 1.5), 4, 'I', start, step));
    m_series.back()->array.name.period.lenPeriod = length;
    CRPrimitive* line = AddChartLine(m_chart, Layer(0, 0), m_series.back().get(), PRIMITIVE_CANDLES, true);
    line->ClearPos();
    m_chart->CreateScrollBar();
    m_chart->GetScrollBar()->SetScreenDataPoints(50);
    m_chart->UpdatePrimitivePositions();
    // The view goes to the end of the series with autoscroll on. Without this starting state, the
    // check that autoscroll is off after the jump would prove nothing.
    m_chart->MoveGraphics2Autopos();
    QVERIFY(m_chart->GetTimeScale()->IsAutoScroll());
    ChartFixture::module()->SetFindDateData(GraphModule::CFindDateData());
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    // Gives the times of the first and last bar on screen. It paints into an image first, because
    // painting brings the layer's paint state up to date. The end is held to the 300 bars that
    // exist: with first bar 270 and 50 bars on screen the last index is 299, not 319.
    const auto shown = [this] {
        m_chart->UpdatePrimitivePositions();
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
        const LayerPaintState& state = Layer(0, 0)->PaintState();
        const CRTimeScale* scale = m_chart->GetTimeScale();
        return std::make_pair(scale->GetPosTime(state.firstVisible),
            scale->GetPosTime(std::min(state.firstVisible + state.barsOnScreen, 300) - 1));
    };
    // The target must lie before the view at this point, so that finding it in the view later is
    // the result of the jump.
    QVERIFY(shown().first > target.toSecsSinceEpoch());

    QString title;
    bool fits = false;
    bool focused = false;
    QTimer answer;
    answer.setInterval(10);
    // Focus can come a little after the dialog shows. The timer lets 499 ticks of 10 ms pass
    // without it, about five seconds, before it goes on to report a failure.
    int waits = 0;
    connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<DateTimeDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        QDateEdit* date = dialog->GetDateEdit();
        // The form opens in its date editor.
        if (!date->hasFocus() && ++waits < 500)
            return;
        answer.stop();
        title = dialog->windowTitle();
        fits = date->width() >= date->sizeHint().width() && dialog->rect().contains(date->geometry());
        focused = date->hasFocus();
        // The dialog has to be closed in this case too, or the modal loop would not return. The
        // flag carries the failure out to the check after the loop.
        if (!focused) {
            dialog->reject();
            return;
        }
        // A day section is stepped in the date editor. Other sections belong to the time editor,
        // which gets the focus by a click in its left part.
        QDateTimeEdit* edit = date;
        if (section != QDateTimeEdit::DaySection) {
            edit = dialog->GetTimeEdit();
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
        }
        // Set after the click, since the click can choose a section itself.
        edit->setCurrentSection(QDateTimeEdit::Section(section));
        // Each press of Down takes one unit off the current section: 30 presses turn 23:39 into
        // 23:09, and 5 turn the 27th into the 22nd.
        for (int i = 0; i < back; ++i)
            QTest::keyClick(edit, Qt::Key_Down);
        QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    });
    answer.start();
    m_chart->OnJumpToDate();
    QTRY_VERIFY_WITH_TIMEOUT(!answer.isActive(), 10000);
    QCOMPARE(title, QStringLiteral("Date and time"));
    QVERIFY(fits);
    QVERIFY(focused);
    QCOMPARE(ChartFixture::module()->GetFindDateData().GetSavedDateTime(), target);
    const auto [first, last] = shown();
    QVERIFY2(first <= target.toSecsSinceEpoch() && target.toSecsSinceEpoch() <= last,
        qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));
    // Autoscroll is off now: the next price leaves the view where the user took it.
    QVERIFY(!m_chart->GetTimeScale()->IsAutoScroll());
    m_chart->MoveGraphics2Autopos();
    QCOMPARE(shown().first, first);
    // The host widget is shared with the other tests, so it is hidden again.
    m_host.hide();
}

// Two trend lines and a horizontal line in one layer, one trend line in the second area.
void tst_ChartDialogs::lineStudyScopeAndTypes()
{
    m_chart->CreateArea(-1);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    CRPrimitive* pound = AddLine(Layer(1, 0), QStringLiteral("GBPUSD"), true);
    AddStudy(euro, "Line");
    AddStudy(euro, "Horizontal Line");
    AddStudy(euro, "Line");
    AddStudy(pound, "Line");
    SelectLsDlg dialog(&m_host);
    dialog.Create(m_chart);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete lines by type"));
    QCOMPARE(dialog.size(), QSize(250, 320));
    const QTreeWidget* scope = dialog.GetScopeTree();
    QCOMPARE(scope->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = scope->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("Chart window"));
    // The chart row is selected from the start, so a dialog confirmed without a choice of scope
    // covers the whole chart.
    QVERIFY(root->isSelected());
    QCOMPARE(root->childCount(), 2);
    QCOMPARE(root->child(1)->text(0), QStringLiteral("Chart area 2"));
    QCOMPARE(root->child(0)->child(0)->text(0), QStringLiteral("Layer 1"));
    // The kinds of a layer are in the order of their names, not in the order the studies were
    // made. A count follows when there is more than one.
    QCOMPARE(root->child(0)->child(0)->text(1), QStringLiteral("Horizontal Line, Line(2)"));
    QCOMPARE(root->child(1)->child(0)->text(1), QStringLiteral("Line"));
    QVERIFY(root->child(1)->child(0)->isExpanded() || root->child(1)->isExpanded());
    QCOMPARE(Column(dialog.GetTypeList(), 0), QStringList({ "All", "Horizontal Line", "Line" }));

    dialog.GetTypeList()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    QTreeWidgetItem* area = root->child(1);
    // This adds the area to the selection and does not clear the chart row, so two scopes come
    // back.
    area->setSelected(true);
    dialog.OnOK();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The number in a scope tells what the pointer beside it is: 1 for the chart, 2 for an area
    // and, in the indicator test below, 3 for a layer.
    const std::vector<SelectLsDlg::Scope> expected { { 1, m_chart.data() }, { 2, m_chart->GetArea(1) } };
    QVERIFY(dialog.GetScopes() == expected);
    QCOMPARE(dialog.GetTypes(), QStringList({ "Line" }));
}

// A kind named with "Symbol" shows its first study's text on white when that study has a text
// shape; without one, and for other kinds, the row has no picture.
void tst_ChartDialogs::symbolKindsShowTheirText()
{
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    AddStudy(euro, "Symbol Plain");
    lsShapeText text;
    // The zeroed record supplies the nulls that end the text and the font family.
    std::memset(&text, 0, sizeof text);
    text.text[0] = u'W';
    std::strcpy(text.family, "DejaVu Sans");
    text.bold = 1;
    // The shape set here goes to the studies made while it is set. "Symbol Plain" came earlier and
    // has the name without a text, "Symbols" has both, and "Text" has the shape without the name;
    // a picture is expected only for the second.
    m_tools->shapeKind = lsShapeKindText;
    m_tools->shapeData.assign(
        reinterpret_cast<const char*>(&text), reinterpret_cast<const char*>(&text) + sizeof text);
    AddStudy(euro, "Symbols");
    AddStudy(euro, "Text");
    // The tools fixture lives for the whole run, so it gets its line shape back before the next
    // studies are made.
    m_tools->shapeKind = lsShapeKindLine;
    m_tools->shapeData.clear();
    SelectLsDlg dialog(&m_host);
    dialog.Create(m_chart);
    const QTreeWidget* types = dialog.GetTypeList();
    QCOMPARE(Column(types, 0).mid(1), QStringList({ "Symbol Plain", "Symbols", "Text" }));
    QVERIFY(types->topLevelItem(1)->icon(0).isNull());
    QVERIFY(types->topLevelItem(3)->icon(0).isNull());
    const QImage picture = types->topLevelItem(2)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
    // Counts the pixels darker than middle gray. Eight of the 256 are enough to prove that a
    // letter was drawn, without tying the test to how a font renders it.
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    QVERIFY2(ink >= 8, qPrintable(QString::number(ink)));
}

void tst_ChartDialogs::checkRules_data()
{
    // The clicks are row numbers in order: 0 is the "All" row, 1 to 3 are A, B and C, and each
    // click turns that row's check over. The states have one digit for each row, "All" first.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("nothing checked") << QList<int> {} << "0000" << QStringList {};
    QTest::newRow("All checks every row") << QList<int> { 0 } << "1111" << QStringList { "A", "B", "C" };
    // The first click gives 1111. Turning row 2 off takes B out and "All" with it, which leaves
    // 0101 and the types A and C.
    QTest::newRow("one row off unchecks All") << QList<int> { 0, 2 } << "0101" << QStringList { "A", "C" };
    QTest::newRow("the last unchecked row checks All")
        << QList<int> { 0, 2, 2 } << "1111" << QStringList { "A", "B", "C" };
    // The third of these clicks leaves no row unchecked, so "All" becomes checked without being
    // clicked.
    QTest::newRow("rows one by one") << QList<int> { 1, 2, 3 } << "1111" << QStringList { "A", "B", "C" };
    QTest::newRow("All off clears every row") << QList<int> { 0, 0 } << "0000" << QStringList {};
}

// Both dialogs keep the first row and the other rows in step; the first row's name is never a result.
void tst_ChartDialogs::checkRules()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, states);
    QFETCH(QStringList, types);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    AddStudy(euro, "A");
    AddStudy(euro, "B");
    AddStudy(euro, "C");
    // The indicator lines get the same names as the studies, in the same order, so one expected
    // list serves both dialogs.
    AddLine(Layer(0, 0), QStringLiteral("A"), false);
    AddLine(Layer(0, 0), QStringLiteral("B"), false);
    AddLine(Layer(0, 0), QStringLiteral("C"), false);
    SelectLsDlg lines(&m_host);
    lines.Create(m_chart);
    SelectSymDlg indicators(&m_host);
    indicators.Create(m_chart);
    for (QTreeWidget* list : { lines.GetTypeList(), indicators.GetTypeList() }) {
        // "All" and the three kinds. The instrument itself must not show up as a row in the
        // indicator list.
        QCOMPARE(list->topLevelItemCount(), 4);
        for (int row : clicks) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            // A check state set from code emits itemChanged, as a click by the user does, so the
            // dialog's own rules run after each step.
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        QString shown;
        for (int i = 0; i < 4; ++i)
            shown += list->topLevelItem(i)->checkState(0) == Qt::Checked ? '1' : '0';
        QCOMPARE(shown, states);
    }
    lines.OnOK();
    indicators.OnOK();
    QCOMPARE(lines.GetTypes(), types);
    QCOMPARE(indicators.GetTypes(), types);
}

// Indicators over two areas: instruments are no indicators; names in the order first met.
void tst_ChartDialogs::indicatorScopeAndTypes()
{
    m_chart->CreateArea(-1);
    // The second area gets a second layer and its lines go there, which leaves Layer(1, 0) empty.
    m_chart->CreateLayer(1);
    AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    AddLine(Layer(0, 0), QStringLiteral("Momentum"), false);
    AddLine(Layer(0, 0), QStringLiteral("Average"), false);
    AddLine(Layer(0, 0), QStringLiteral("Average"), false);
    AddLine(Layer(1, 1), QStringLiteral("Bands"), false);
    AddLine(Layer(1, 1), QStringLiteral("Momentum"), false);
    SelectSymDlg dialog(&m_host);
    dialog.Create(m_chart);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete indicators by type"));
    const QTreeWidgetItem* root = dialog.GetScopeTree()->topLevelItem(0);
    // The scope tree lists the names in sorted order, while the type list further down keeps the
    // order in which they were first met: Momentum, Average, Bands.
    QCOMPARE(root->child(0)->child(0)->text(1), QStringLiteral("Average(2), Momentum"));
    // A layer without indicators keeps its row and has an empty text.
    QCOMPARE(root->child(1)->child(0)->text(1), QString());
    QCOMPARE(root->child(1)->child(1)->text(0), QStringLiteral("Layer 2"));
    QCOMPARE(root->child(1)->child(1)->text(1), QStringLiteral("Bands, Momentum"));
    QCOMPARE(Column(dialog.GetTypeList(), 0), QStringList({ "All", "Momentum", "Average", "Bands" }));
    QTreeWidgetItem* layer = root->child(1)->child(1);
    // The chart row is selected from the start. Without clearing it, the chart would come back as
    // a scope beside the layer.
    dialog.GetScopeTree()->clearSelection();
    layer->setSelected(true);
    dialog.GetTypeList()->topLevelItem(3)->setCheckState(0, Qt::Checked);
    dialog.OnOK();
    const std::vector<SelectSymDlg::Scope> expected { { 3, Layer(1, 1) } };
    QVERIFY(dialog.GetScopes() == expected);
    QCOMPARE(dialog.GetTypes(), QStringList({ "Bands" }));
}

namespace {
// Answers a delete-by-type dialog: selects the scope row at `path` (child indexes under the
// chart row; empty keeps the chart row) and checks the type rows named, then OK.
void AnswerDeleteByType(const QList<int>& path, const QStringList& types)
{
    // The runner is stored and called later, when the chart opens the dialog, so it captures its
    // arguments by value. It stays in force for later dialogs until another is set, which is why
    // the tests set a null one after use.
    DeleteByTypeDialog::SetRunner([path, types](DeleteByTypeDialog& dialog) {
        QTreeWidgetItem* row = dialog.GetScopeTree()->topLevelItem(0);
        // Each index goes one level down: { 1 } is the second area, and { 1, 1 } is the second
        // layer in it.
        for (int i : path)
            row = row->child(i);
        dialog.GetScopeTree()->clearSelection();
        row->setSelected(true);
        QTreeWidget* list = dialog.GetTypeList();
        // Starts at row 1, because row 0 is "All" and checking it would check the other rows as
        // well.
        for (int i = 1; i < list->topLevelItemCount(); ++i)
            if (types.contains(list->topLevelItem(i)->text(0)))
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        dialog.OnOK();
        return dialog.result();
    });
}
} // namespace

// Only the checked kind in the chosen area goes; it alone is selected while the deletion is
// recorded, and the selection from before comes back.
void tst_ChartDialogs::deleteStudiesByType()
{
    m_chart->CreateArea(-1);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    CRPrimitive* pound = AddLine(Layer(1, 0), QStringLiteral("GBPUSD"), true);
    CRLineStudy* euroLine = AddStudy(euro, "Line");
    CRLineStudy* level = AddStudy(euro, "Horizontal Line");
    CRLineStudy* poundLine = AddStudy(pound, "Line");
    CRLineStudy* poundLevel = AddStudy(pound, "Horizontal Line");
    // The selection is set for each study by hand, so that the state which has to come back
    // afterwards is known: one study and one line in the first area.
    for (CRLineStudy* study : { euroLine, poundLine, poundLevel })
        study->SetSelected(false);
    level->SetSelected(true);
    euro->SetSelected(true);
    std::vector<CRLineStudy*> recorded;
    bool linesSelected = false;
    // The chart sends this message while its temporary selection is in force, so the answer can
    // look at what the undo record would cover. After OnDeleteLsByType returns, that moment can no
    // longer be seen.
    m_fixture.core().answer(CORE_CREATE_UNDO_START, [&](ZQ_WPARAM, ZQ_LPARAM) {
        for (CRPrimitive* line : { euro, pound })
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                if (study->IsSelected())
                    recorded.push_back(study);
        linesSelected = euro->IsSelected() || pound->IsSelected();
        return 0;
    });
    AnswerDeleteByType({ 1 }, { "Line" });
    m_chart->OnDeleteLsByType();
    DeleteByTypeDialog::SetRunner(nullptr);
    QVERIFY(recorded == std::vector<CRLineStudy*> { poundLine });
    QVERIFY(!linesSelected);
    // The first area holds a "Line" too. It stays because just the second area was chosen.
    QCOMPARE(int(CRLineStudy::OfPrimitive(euro).size()), 2);
    QVERIFY(CRLineStudy::OfPrimitive(pound) == std::vector<CRLineStudy*> { poundLevel });
    // These two were selected before and were not part of the deletion; they must be selected
    // again, and no other study may have joined them.
    QVERIFY(level->IsSelected() && euro->IsSelected());
    QVERIFY(!euroLine->IsSelected() && !poundLevel->IsSelected());
}

// Indicator lines of the checked name in the chosen layer go, instruments and others stay.
void tst_ChartDialogs::deleteIndicatorsByType()
{
    m_chart->CreateArea(-1);
    m_chart->CreateLayer(1);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    CRPrimitive* kept = AddLine(Layer(0, 0), QStringLiteral("Average"), false);
    AddLine(Layer(1, 1), QStringLiteral("Average"), false);
    CRPrimitive* momentum = AddLine(Layer(1, 1), QStringLiteral("Momentum"), false);
    euro->SetSelected(true);
    // The "Average" line was added first, so it is at the front of its layer. The pointer is used
    // after the deletion for comparison only and is not followed.
    CRPrimitive* gone = Layer(1, 1)->GetPrimitives().front();
    int records = 0;
    std::vector<CRPrimitive*> recorded;
    m_fixture.core().answer(CORE_CREATE_UNDO_START, [&](ZQ_WPARAM, ZQ_LPARAM) {
        ++records;
        m_chart->GetSelectedPrimitives(recorded, true);
        return 0;
    });
    AnswerDeleteByType({ 1, 1 }, { "Average" });
    m_chart->OnDeleteIndByType();
    DeleteByTypeDialog::SetRunner(nullptr);
    // The deletion has to arrive as one undo record.
    QCOMPARE(records, 1);
    QVERIFY(recorded == std::vector<CRPrimitive*> { gone });
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    // The line of the same name in the first area stays, since the choice was a single layer of
    // the second.
    QVERIFY((lines == std::vector<CRPrimitive*> { euro, kept, momentum }));
    QVERIFY(euro->IsSelected() && !kept->IsSelected());
}

// Cancel, or OK with no kind checked, records and deletes nothing.
void tst_ChartDialogs::deleteByTypeCancelled()
{
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    AddLine(Layer(0, 0), QStringLiteral("Average"), false);
    AddStudy(euro, "Line");
    DeleteByTypeDialog::SetRunner([](DeleteByTypeDialog&) { return int(QDialog::Rejected); });
    m_chart->OnDeleteLsByType();
    m_chart->OnDeleteIndByType();
    // The empty path keeps the chart row and the empty list checks no kind, so this dialog is
    // accepted with nothing to delete. The count of undo messages below covers both this way out
    // and the rejected dialog.
    AnswerDeleteByType({}, {});
    m_chart->OnDeleteLsByType();
    m_chart->OnDeleteIndByType();
    DeleteByTypeDialog::SetRunner(nullptr);
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_START), 0);
    QCOMPARE(int(CRLineStudy::OfPrimitive(euro).size()), 1);
    std::vector<CRPrimitive*> lines;
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), 2);
}

// The chart sends event 1001 with itself; only then do the dialogs have content.
void tst_ChartDialogs::createdByTheChartEvent()
{
    SelectLsDlg lines(&m_host);
    SelectSymDlg indicators(&m_host);
    QVERIFY(!lines.GetScopeTree());
    QVERIFY(!indicators.GetScopeTree());
    CustomEvent other(1002, -1, m_chart.data());
    QCoreApplication::sendEvent(&lines, &other);
    QVERIFY(!lines.GetScopeTree());
    CustomEvent event(1001, -1, m_chart.data());
    QCoreApplication::sendEvent(&lines, &event);
    QCoreApplication::sendEvent(&indicators, &event);
    QVERIFY(lines.GetScopeTree());
    QVERIFY(indicators.GetScopeTree());
    // The chart has no studies, so the list holds nothing but the "All" row, and that is
    // unchecked.
    QCOMPARE(lines.GetTypeList()->topLevelItemCount(), 1);
    QCOMPARE(lines.GetTypeList()->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

void tst_ChartDialogs::panelListSkipsDealSeries()
{
    // On a report chart the six deal and order names are left out of the list. "St deal" stays in
    // it although it contains "deal", and an invisible line is left out as well, so two of the
    // nine lines remain.
    m_chart->SetReportChart(true);
    CRPrimitive* euro = AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    for (const char* name :
        { "Deal long", "Deal short", "Order long", "Order short", "Close long", "Close short" })
        AddLine(Layer(0, 0), QString::fromLatin1(name), false);
    CRPrimitive* strategy = AddLine(Layer(0, 0), QStringLiteral("St deal"), false);
    CRPrimitive* hidden = AddLine(Layer(0, 0), QStringLiteral("Hidden"), false);
    hidden->SetVisible(false);
    CSelectPrimitiveWidget panel(m_chart, QStringLiteral("Select data source"), QStringLiteral("Momentum"),
        nullptr, QString(), nullptr, false);
    QCOMPARE(panel.GetComboBox()->count(), 2);
    QCOMPARE(panel.GetComboBox()->itemText(0), euro->GetDisplayName());
    QCOMPARE(panel.GetComboBox()->itemText(1), strategy->GetDisplayName());
    QCOMPARE(panel.GetCurrentPrimitive(), euro);
    QCOMPARE(panel.windowTitle(), QStringLiteral("Select data source"));
    QCOMPARE(panel.size(), QSize(400, 128));
    QCOMPARE(panel.GetMessageLabel()->text(),
        QStringLiteral(
            "Select chart for data source <b>Momentum</b>. You can choose a line study from the list "
            "or just click on the chart."));
    // An empty chart has no line to offer.
    CRGraphWidget* empty = m_fixture.create(&m_host);
    {
        CSelectPrimitiveWidget none(empty, QString(), QString(), nullptr, QString(), nullptr, false);
        QVERIFY(!none.GetCurrentPrimitive());
    }
    // cleanup deletes m_chart alone, so this second chart is deleted here, after the panel built
    // on it has gone out of scope.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(empty));
}

void tst_ChartDialogs::panelPreselectsTheInstrument_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("period");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("current");
    // The list holds GBPUSD 'I' 5, St 'I' 60 and GBPUSD 'I' 60. The name alone would stop at entry
    // 0; the length has to match too to reach entry 2.
    QTest::newRow("same name and period") << false << "GBPUSD" << 'I' << 60 << 2;
    // Entry 0 has this very length, so 0 is a match here. In the rows with 'D' and with USDCHF
    // nothing matches, and 0 is the entry the panel falls back to.
    QTest::newRow("other length") << false << "GBPUSD" << 'I' << 5 << 0;
    QTest::newRow("other letter") << false << "GBPUSD" << 'D' << 60 << 0;
    QTest::newRow("unknown") << false << "USDCHF" << 'I' << 60 << 0;
    // The name and period fit entry 1, but on a report chart that line is passed over, and the
    // panel falls back to entry 0.
    QTest::newRow("a strategy line of a report is not taken") << true << "St" << 'I' << 60 << 0;
    QTest::newRow("a strategy line elsewhere is") << false << "St" << 'I' << 60 << 1;
}

void tst_ChartDialogs::panelPreselectsTheInstrument()
{
    QFETCH(bool, report);
    QFETCH(QString, name);
    QFETCH(char, period);
    QFETCH(int, length);
    QFETCH(int, current);
    m_chart->SetReportChart(report);
    AddLine(Layer(0, 0), QStringLiteral("GBPUSD"), true, 'I', 5);
    AddLine(Layer(0, 0), QStringLiteral("St"), false, 'I', 60);
    AddLine(Layer(0, 0), QStringLiteral("GBPUSD"), true, 'I', 60);
    coreNameInstrument instrument {};
    Common::SetFixedUtf16Text(instrument.name, name);
    instrument.period = { period, length, 0 };
    CSelectPrimitiveWidget panel(m_chart, QString(), QString(), nullptr, QString(), &instrument, false);
    QCOMPARE(panel.GetComboBox()->currentIndex(), current);
}

void tst_ChartDialogs::panelKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // The number of items the chart asks the core for, and so 1 just when the key confirms the
    // choice.
    QTest::addColumn<int>("chosen");
    QTest::newRow("Return") << int(Qt::Key_Return) << true << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << false << 0;
}

// Return and Enter put the panel's data source on the chosen line, Escape cancels; the cursor
// comes back.
void tst_ChartDialogs::panelKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, chosen);
    AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    CRPrimitive* pound = AddLine(Layer(0, 0), QStringLiteral("GBPUSD"), true);
    // Just the address matters: the panel hands it on, and it has to come back as the owner in the
    // request.
    int data = 7;
    // Makes the fake core keep the bytes of the record sent with this message, so that they can be
    // read after the call is over.
    m_fixture.core().copyRecord(CORE_CREATE_DPA_ITEM, sizeof(coreDemandsIndicator));
    m_chart->SelectPrimitive(
        QStringLiteral("Select data source"), QStringLiteral("Momentum"), &data, nullptr);
    QPointer<CSelectPrimitiveWidget> panel = m_chart->GetSelectPanel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(m_chart->cursor().shape(), Qt::BitmapCursor);
    // The second entry is chosen so that a request made for the preselected first line would be
    // noticed.
    panel->GetComboBox()->setCurrentIndex(1);
    QTest::keyClick(panel.data(), Qt::Key(key));
    QCOMPARE(!m_chart->GetSelectPanel(), closes);
    // The item asked for: the source by the panel's data, on the chosen line's instrument.
    const std::vector<ZqTest::FakeCore::Message> made = m_fixture.core().take(CORE_CREATE_DPA_ITEM);
    QCOMPARE(int(made.size()), chosen);
    if (chosen) {
        coreDemandsIndicator request;
        std::memcpy(&request, made.front().record.constData(), sizeof request);
        // The chosen line's instrument travels at the start of the field called unused, so it is
        // copied out from there.
        coreNameInstrument base;
        std::memcpy(&base, request.unused, sizeof base);
        QCOMPARE(request.owner, static_cast<void*>(&data));
        QCOMPARE(Common::FixedUtf16Text(request.name.name), QStringLiteral("Momentum"));
        QCOMPARE(Common::FixedUtf16Text(base.name), QStringLiteral("GBPUSD"));
        QCOMPARE(Common::FixedUtf16Text(base.name), Common::FixedUtf16Text(pound->GetDpa()->name.name));
    }
    if (closes) {
        QVERIFY(!panel->isVisible());
        QCOMPARE(m_chart->cursor().shape(), Qt::ArrowCursor);
        // The panel is hidden at once, but its deletion waits for the event loop. The macro keeps
        // events running until the QPointer turns null.
        QTRY_VERIFY(!panel);
    }
}

void tst_ChartDialogs::panelButtonKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("help");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return on help") << "help" << int(Qt::Key_Return) << 1 << false;
    QTest::newRow("Enter on help") << "help" << int(Qt::Key_Enter) << 1 << false;
    // Space would press an ordinary QPushButton. These two buttons must not react to it, while
    // Return and Enter work as a click.
    QTest::newRow("Space on help") << "help" << int(Qt::Key_Space) << 0 << false;
    QTest::newRow("Return on cancel") << "cancel" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Space on cancel") << "cancel" << int(Qt::Key_Space) << 0 << false;
    QTest::newRow("help clicked") << "click help" << 0 << 1 << false;
    QTest::newRow("cancel clicked") << "click cancel" << 0 << 0 << true;
}

// Help sends 3127 with "gr_win1.htm" in a zeroed buffer of 1024 units.
void tst_ChartDialogs::panelButtonKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, help);
    QFETCH(bool, closes);
    AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    // 1024 UTF-16 units are 2048 bytes, which is the size to keep from the record.
    m_fixture.core().copyRecord(CORE_SHOW_GLOBAL_HELP, 2048);
    m_chart->SelectPrimitive(QString(), QStringLiteral("Momentum"), nullptr, nullptr);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    // The cast gives both branches the same pointer type, as the conditional operator needs.
    QPushButton* target = button.endsWith(QLatin1String("help"))
        ? static_cast<QPushButton*>(panel->GetHelpButton())
        : panel->GetCancelButton();
    if (button.startsWith(QLatin1String("click")))
        target->click();
    else
        QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(m_fixture.core().count(CORE_SHOW_GLOBAL_HELP), help);
    if (help) {
        const QByteArray record = m_fixture.core().take(CORE_SHOW_GLOBAL_HELP).front().record;
        QCOMPARE(record.size(), 2048);
        QCOMPARE(Common::FixedUtf16Text(record.constData(), 1024), QStringLiteral("gr_win1.htm"));
        // The name has 11 characters, so it fills the first 22 bytes, and the rest of the buffer
        // must be zero.
        QCOMPARE(record.mid(22), QByteArray(2048 - 22, '\0'));
    }
    QCOMPARE(!m_chart->GetSelectPanel(), closes);
}

// A second request while the panel is open is ignored; closing the window cancels.
void tst_ChartDialogs::panelOpensOnce()
{
    AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    m_chart->SelectPrimitive(QStringLiteral("first"), QString(), nullptr, nullptr);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    m_chart->SelectPrimitive(QStringLiteral("second"), QString(), nullptr, nullptr);
    QCOMPARE(m_chart->GetSelectPanel(), panel);
    QCOMPARE(panel->windowTitle(), QStringLiteral("first"));
    QCOMPARE(m_chart->findChildren<CSelectPrimitiveWidget*>().size(), 1);
    panel->close();
    QVERIFY(!m_chart->GetSelectPanel());
}

// A template file's name is shown as text, in template mode, and Select then applies the template.
void tst_ChartDialogs::panelEscapesTheTemplateName()
{
    AddLine(Layer(0, 0), QStringLiteral("EURUSD"), true);
    // The file's name contains markup of its own. In the message it must appear as escaped text
    // inside the panel's bold tags, without folder or extension.
    const QString path = m_fixture.core().root() + QStringLiteral("/<b>bold & co.tpl");
    m_chart->SelectPrimitive(QStringLiteral("Select data source"), path, nullptr, nullptr, true);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    QVERIFY(panel->IsTemplateMode());
    QVERIFY(panel->GetMessageLabel()->text().contains(QStringLiteral("<b>&lt;b&gt;bold &amp; co</b>")));
    // Drops the messages recorded so far, so that the count of item requests below covers just
    // what the Select button causes.
    m_fixture.core().clear();
    QStringList warnings;
    // The warning goes into a list here instead of a message box that would wait for the user. The
    // hook is static and refers to a local variable, so it is replaced as soon as the click is
    // done.
    CRGraphWidget::SetPrompts(
        nullptr, [&warnings](QWidget*, const QString&, const QString& text) { warnings << text; });
    panel->GetSelectButton()->click();
    CRGraphWidget::SetPrompts(nullptr, [](QWidget*, const QString&, const QString&) {});
    QVERIFY(!m_chart->GetSelectPanel());
    QCOMPARE(m_fixture.core().count(CORE_CREATE_DPA_ITEM), 0);
    // The file is not there: the chart says so with its path.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.front().contains(path));
}

void tst_ChartDialogs::timeFrameEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    // Minutes and hours share the letter 'I' with the length in minutes, so 3 hours is 180. Day,
    // week, month and year have letters of their own and the length 1.
    QTest::newRow("0") << 0 << "1 minute" << 'I' << 1;
    QTest::newRow("1") << 1 << "5 minutes" << 'I' << 5;
    QTest::newRow("2") << 2 << "10 minutes" << 'I' << 10;
    QTest::newRow("3") << 3 << "1 hour" << 'I' << 60;
    QTest::newRow("4") << 4 << "3 hours" << 'I' << 180;
    QTest::newRow("5") << 5 << "Day" << 'D' << 1;
    QTest::newRow("6") << 6 << "Week" << 'W' << 1;
    QTest::newRow("7") << 7 << "Month" << 'M' << 1;
    QTest::newRow("8") << 8 << "Year" << 'Y' << 1;
}

// The names are asked from the chart, so the form is tested with the texts a chart really
// supplies, in the order of its entries.
QStringList tst_ChartDialogs::TimeFrameNames() const
{
    QStringList names;
    for (int i = 0; i < TimeFrameForm::kEntryCount; ++i)
        names << m_chart->GetComboboxItemTextByIndex(i);
    return names;
}

void tst_ChartDialogs::timeFrameEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(char, kind);
    QFETCH(int, length);
    TimeFrameForm form(&m_host);
    form.SetupForReport(TimeFrameNames());
    QCOMPARE(form.GetComboBox()->count(), TimeFrameForm::kEntryCount);
    // The form opens on "1 hour", whatever entry the row goes on to choose.
    QCOMPARE(form.GetComboBox()->currentIndex(), 3);
    QCOMPARE(form.GetComboBox()->itemText(entry), text);
    form.GetComboBox()->setCurrentIndex(entry);
    const namePeriod period = form.CurrentPeriod();
    QCOMPARE(period.kind, kind);
    QCOMPARE(period.lenPeriod, length);
    QCOMPARE(period.startTimePeriod, 0);
}

void tst_ChartDialogs::timeFrameFormTexts()
{
    // The name passed here does not show in the window title; the last argument makes the form
    // modal.
    TimeFrameForm form(&m_host, "ignored", true);
    QVERIFY(form.isModal());
    QCOMPARE(form.windowTitle(), QStringLiteral("Time Frame"));
    QCOMPARE(form.GetLabel()->text(), QStringLiteral("Choose time frame for report graph:"));
    QCOMPARE(form.minimumSize(), QSize(351, 110));
    QVERIFY(form.GetOkButton()->isDefault());
    form.SetupForReport(TimeFrameNames());
    // The setup for a report replaces the title the form was built with. The language change at
    // the end brings that title back.
    QCOMPARE(form.windowTitle(), QStringLiteral("report"));
    QCOMPARE(form.GetOkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(form.GetCancelButton()->text(), QStringLiteral("Cancel"));
    form.GetOkButton()->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // A language change gives the form its own texts back.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(form.windowTitle(), QStringLiteral("Time Frame"));
}

void tst_ChartDialogs::swatchReportsPresses_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_ChartDialogs::swatchReportsPresses()
{
    QFETCH(int, button);
    CMyFrame frame(&m_host, "swatch");
    frame.resize(50, 15);
    QSignalSpy spy(&frame, &CMyFrame::mousePressed);
    // Two presses at different points with a release between them have to give two signals: the
    // release adds none, and each mouse button counts.
    QTest::mousePress(&frame, Qt::MouseButton(button), {}, QPoint(5, 5));
    QTest::mouseRelease(&frame, Qt::MouseButton(button), {}, QPoint(5, 5));
    QTest::mousePress(&frame, Qt::MouseButton(button), {}, QPoint(40, 10));
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(tst_ChartDialogs)
#include "tst_chartdialogs.moc"
