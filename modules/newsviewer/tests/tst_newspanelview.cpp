/*
 * Checks the headline list model on its own, then a bound panel under simulated mouse clicks, and
 * last the rich-text headline item. Panel() fills a chart's news series, announces the indicator
 * and binds a new panel inside m_host; the tests then find QML items by name and compare them with
 * the model. Two recorders are installed once for the whole run: m_chartHeard collects the events
 * that reach the chart, and m_links the URLs handed to QDesktopServices. Code outside the test
 * bodies fills both, so cleanup() empties them between tests.
 */
#include "modules/newsviewer/tests/newspanelfixture.h"

#include "api/transportmessages.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/newsviewer/indicators/newsfinanceindicator.h"
#include "modules/newsviewer/indicators/newsindicator.h"
#include "modules/newsviewer/model/item.h"
#include "modules/newsviewer/model/list.h"
#include "modules/newsviewer/panel/qmlnewstitleviewer.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QDesktopServices>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Finds nothing while a row's delegate does not exist yet, so callers wait with QTRY_VERIFY on the
// last row before they use the others.
QQuickItem* Find(Components::NewsPanel* panel, const QString& name)
{
    return ZqTest::FindQuickItem(panel->rootObject(), name);
}

QPoint Centre(QQuickItem* item)
{
    // QTest clicks at widget coordinates, and in a QQuickWidget these are the scene's coordinates.
    // The item's own centre would land near the panel's corner for a nested row.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The ids of a list's rows, top first.
QList<int> Ids(const Model::List& list)
{
    QList<int> ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids << list.item(row)->GetNewsTitleData().id;
    return ids;
}

// Setup and teardown walk the same array, so no handler stays behind. "file" is in it so that a
// file link, if it were let through, would show up in the catcher instead of reaching the desktop.
const char* const kSchemes[] = { "http", "https", "mailto", "file" };

} // namespace

// QDesktopServices calls the slot by its name, "open", with one QUrl, so neither the name nor the
// signature can change without the registration in initTestCase().
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The title list model, the panel's QML offscreen and the headline item.
class tst_NewsPanelView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void modelTesterIsClean();
    void newestOnTopAtMostTwentySix();
    void selectionSurvivesRefillsAndLimit();
    void noticeOnlyIntoAnEmptyList();
    void recordsDifferInAnyByte();
    void programmaticSelectionIsNotAnnounced();
    void rowsAndTimes();
    void groupColoursByFirstAppearance();
    void qmllintIsClean();
    void panelShowsLettersHeaderAndNotice();
    void clicksThroughTheView();
    void currentRowScrollsToTheTop();
    void newHeadlineKeepsTheChoiceAndThePlace();
    void titleSpaces_data();
    void titleSpaces();
    void titleFitsItsText();
    void titleOpensLinks();

private:
    Components::NewsPanel* Panel(const QString& points, NewsPanelFixture::Chart** made = nullptr);

    NewsPanelFixture m_fixture;
    // Owns the widget that hosts the panel. It is declared after m_fixture and therefore destroyed
    // before it.
    std::unique_ptr<QWidget> m_host;
    LinkCatcher m_links;
    // One entry per event in order of arrival: the event code and a copy of the titles it carried.
    std::vector<std::pair<int, std::vector<NewsTitle>>> m_chartHeard;
};

void tst_NewsPanelView::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_fixture.addInstrument(QStringLiteral("EUR"), QStringLiteral("Euro"));
    coreSubscribeEvents subscribe {};
    std::strcpy(subscribe.name, "Quorvel Select News");
    subscribe.subscriberInterface = m_fixture.chart();
    subscribe.subscriberObject = m_fixture.chart();
    subscribe.mask = -1;
    m_fixture.core().events().addSubscribe(subscribe);
    m_fixture.core().answer(m_fixture.chart(), CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        ZQEvent event;
        // The parameter is an address passed as an integer. The event and its titles are copied
        // out here, so a recorded entry does not depend on the sender's memory once the callback
        // has returned.
        std::memcpy(&event, reinterpret_cast<const void*>(p1), sizeof event);
        const int code = event.code;
        const int length = event.length;
        // The length counts titles, not bytes: a click on one row arrives with length 1. A
        // negative length gives an empty vector, and without data the entries stay
        // value-initialised.
        std::vector<NewsTitle> titles(static_cast<size_t>(std::max(length, 0)));
        if (event.data)
            std::memcpy(static_cast<void*>(titles.data()), event.data, titles.size() * sizeof(NewsTitle));
        m_chartHeard.emplace_back(code, titles);
        return 0;
    });
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
}

void tst_NewsPanelView::cleanupTestCase()
{
    // The handlers are process-wide and point at m_links, a member of this object, so they have to
    // go before the object does.
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void tst_NewsPanelView::cleanup()
{
    // The session is closed while the panel still exists, and only then is the host destroyed. EUR
    // is added again for the next Panel() call. The recorders are emptied last, so that events
    // raised by these steps do not count in the next test.
    m_fixture.send(CORE_MWINDOW_SESSION_CLOSE);
    m_host.reset();
    m_fixture.addInstrument(QStringLiteral("EUR"), QStringLiteral("Euro"));
    m_chartHeard.clear();
    m_fixture.bodies.clear();
    m_links.opened.clear();
}

// A panel bound to EUR whose news series holds the points.
Components::NewsPanel* tst_NewsPanelView::Panel(const QString& points, NewsPanelFixture::Chart** made)
{
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    if (made)
        *made = &chart;
    std::vector<std::pair<int64_t, NewsTitle>> list;
    for (const QString& entry : points.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 time = entry.section(QLatin1Char(':'), 0, 0).toLongLong();
        const QString text = entry.section(QLatin1Char(':'), 2);
        list.push_back({ time, Title(time, entry.section(QLatin1Char(':'), 1, 1).toInt(), text) });
    }
    // The series is filled and announced before the panel is made, so that binding finds the
    // headlines already there.
    chart.news->SetNews(list);
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    m_host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The scrolling tests rely on this size: 20 or 26 rows have to be taller than the visible
    // area.
    m_host->resize(240, 500);
    Components::NewsPanel* panel = m_fixture.create(m_host.get());
    m_fixture.bind(panel, QStringLiteral("EUR"));
    m_host->show();
    // QVERIFY contains a plain return and cannot be used in a function that returns a pointer.
    // Callers get null instead and must check it.
    if (!QTest::qWaitForWindowExposed(m_host.get()))
        return nullptr;
    return panel;
}

void tst_NewsPanelView::modelTesterIsClean()
{
    QWidget owner;
    Model::List list(&owner);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Thirty rows go past the limit of 26, so the tester watches rows being removed as well as
    // inserted. The append after Clear() shows that an emptied model still takes rows.
    for (int i = 0; i < 30; ++i)
        list.AppendItem(Title(100 + i, i + 1), 100 + i, Qt::white);
    list.SetItemHeight(3, 40);
    list.Clear();
    list.AppendItem(Title(500, 77), 500, Qt::white);
    QCOMPARE(list.rowCount(), 1);
}

// Appended titles go on top; the 27th pushes the oldest out.
void tst_NewsPanelView::newestOnTopAtMostTwentySix()
{
    QWidget owner;
    Model::List list(&owner);
    for (int i = 1; i <= 27; ++i)
        list.AppendItem(Title(100 + i, i), 100 + i, Qt::white);
    QCOMPARE(list.rowCount(), Model::List::kMaxRows);
    QCOMPARE(Ids(list).front(), 27);
    // Ids 27 down to 2 are 26 rows; id 1 was the one dropped.
    QCOMPARE(Ids(list).back(), 2);
    // Without a widget to own its rows the list takes none.
    Model::List orphan(nullptr);
    orphan.AppendItem(Title(1, 1), 1, Qt::white);
    QCOMPARE(orphan.rowCount(), 0);
}

// The chosen title stays chosen through a clear and a refill, and through the loss of its row.
void tst_NewsPanelView::selectionSurvivesRefillsAndLimit()
{
    QWidget owner;
    Model::List list(&owner);
    QSignalSpy current(&list, &Model::List::currentIndexChangedByModule);
    QSignalSpy announced(&list, &Model::List::ItemNewsClicked);
    for (int i = 1; i <= 3; ++i)
        list.AppendItem(Title(100 + i, i), 100 + i, Qt::white);
    // The rows hold ids 3, 2, 1 from the top, so row 2 is the oldest title, id 1.
    list.ItemClicked(2);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(list.SelectedTitle().id, 1);
    // A new headline keeps the choice and tells the chart nothing.
    list.AppendItem(Title(104, 4), 104, Qt::white);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(list.SelectedTitle().id, 1);

    list.Clear();
    // Clearing takes the mark off the view, but the list remembers the chosen title itself, not
    // its row.
    QCOMPARE(current.last().at(0).toInt(), -1);
    for (int i = 1; i <= 4; ++i)
        list.AppendItem(Title(100 + i, i), 100 + i, Qt::white);
    current.clear();
    // Looks the remembered title up among the new rows: with ids 4, 3, 2, 1 it is now in row 3.
    list.UpdateSelected();
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.last().at(0).toInt(), 3);

    // Ids 5 to 26 fill the list and move id 1 to the last row. The next title pushes it out: the
    // view is told -1 once, while SelectedTitle() still gives id 1. Looking it up again finds no
    // row and reports -1 once more.
    for (int i = 5; i <= 26; ++i)
        list.AppendItem(Title(100 + i, i), 100 + i, Qt::white);
    current.clear();
    list.AppendItem(Title(127, 27), 127, Qt::white);
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.last().at(0).toInt(), -1);
    QCOMPARE(list.SelectedTitle().id, 1);
    QVERIFY(!list.GetItemByTitle(Title(101, 1)));
    current.clear();
    list.UpdateSelected();
    QCOMPARE(current.last().at(0).toInt(), -1);
}

void tst_NewsPanelView::noticeOnlyIntoAnEmptyList()
{
    QWidget owner;
    Model::List list(&owner);
    const NewsTitle notice = Components::NewsIndicator::NoticeTitle(2);
    list.AppendItem(notice, 0, Qt::white);
    list.AppendItem(notice, 0, Qt::white);
    QCOMPARE(list.rowCount(), 1);
    list.AppendItem(Title(100, 1), 100, Qt::white);
    list.AppendItem(notice, 0, Qt::white);
    // The second notice is refused because the first is already a row, the third because a
    // headline is there too. The notice has id -1 and sits below the headline that came after it.
    QCOMPARE(Ids(list), QList<int>({ 1, -1 }));
}

void tst_NewsPanelView::recordsDifferInAnyByte()
{
    QWidget owner;
    Model::List list(&owner);
    list.AppendItem(Title(100, 1, QStringLiteral("Rates")), 100, Qt::white);
    QVERIFY(list.GetItemByTitle(Title(100, 1, QStringLiteral("Rates"))));
    // The lookup compares whole records, not ids: another fourth argument, a shorter text or
    // another time is enough for no match. A title used to find a row must therefore be an exact
    // copy.
    QVERIFY(!list.GetItemByTitle(Title(100, 1, QStringLiteral("Rates"), 1)));
    QVERIFY(!list.GetItemByTitle(Title(100, 1, QStringLiteral("Rate"))));
    QVERIFY(!list.GetItemByTitle(Title(101, 1, QStringLiteral("Rates"))));
}

void tst_NewsPanelView::programmaticSelectionIsNotAnnounced()
{
    QWidget owner;
    Model::List list(&owner);
    list.AppendItem(Title(100, 1), 100, Qt::white);
    list.AppendItem(Title(200, 2), 200, Qt::white);
    QSignalSpy current(&list, &Model::List::currentIndexChangedByModule);
    QSignalSpy announced(&list, &Model::List::ItemNewsClicked);
    // The view answers a programmatic selection the way it answers a click.
    connect(&list, &Model::List::currentIndexChangedByModule, &list, &Model::List::ItemClicked);
    // The rows are ids 2, 1. The first title handed in decides, so id 1 gives row 1, and the
    // second is ignored.
    list.SelectItem({ Title(100, 1), Title(200, 2) });
    QCOMPARE(current.last().at(0).toInt(), 1);
    // A title without a row clears the mark but is still remembered as the selection. The empty
    // list below changes nothing, so the signal count stays at two.
    list.SelectItem({ Title(300, 3) });
    QCOMPARE(current.last().at(0).toInt(), -1);
    QCOMPARE(list.SelectedTitle().id, 3);
    list.SelectItem({});
    QCOMPARE(current.size(), 2);
    QCOMPARE(announced.size(), 0);
    // A real click is announced again, so the silence does not outlast the programmatic selection.
    list.ItemClicked(0);
    QCOMPARE(announced.size(), 1);
}

void tst_NewsPanelView::rowsAndTimes()
{
    QWidget owner;
    Model::List list(&owner);
    // Built in local time, and the expected text is local time too, so the result does not depend
    // on the machine's time zone.
    const qint64 time = QDateTime(QDate(2026, 3, 14), QTime(9, 26)).toSecsSinceEpoch();
    list.AppendItem(Title(time, 1, QStringLiteral("<b>Rates</b>")), long(time), Qt::white);
    QCOMPARE(list.roleNames().value(33), QByteArray("description"));
    QCOMPARE(list.roleNames().value(34), QByteArray("dateTime"));
    QCOMPARE(list.data(list.index(0), 33).toString(), QStringLiteral("<b>Rates</b>"));
    QCOMPARE(list.data(list.index(0), 34).toString(), QStringLiteral("09:26 14.03"));
    QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!list.data(list.index(1), 33).isValid());
    // A height is 0 until it is set. Rows out of range read as 0 and refuse a new height.
    QCOMPARE(list.GetItemHeight(0), 0);
    QVERIFY(list.SetItemHeight(0, 31));
    QCOMPARE(list.GetItemHeight(0), 31);
    QVERIFY(!list.SetItemHeight(1, 31));
    QCOMPARE(list.GetItemHeight(-1), 0);
    QVERIFY(!list.item(1));
}

void tst_NewsPanelView::groupColoursByFirstAppearance()
{
    Components::NewsPanel* panel = Panel(QString());
    QVERIFY(panel);
    const QColor even(QStringLiteral("#EFF4FF"));
    const QColor odd = QPalette().color(QPalette::Current, QPalette::Base);
    // Colours alternate in the order in which values are first seen, not by size: 300 is first and
    // even, 100 second and odd, 200 third and even. A value seen before keeps its colour. Clearing
    // the titles restarts the count, so 100 then becomes even.
    QCOMPARE(panel->GetCandleColor(300), even);
    QCOMPARE(panel->GetCandleColor(100), odd);
    QCOMPARE(panel->GetCandleColor(300), even);
    QCOMPARE(panel->GetCandleColor(200), even);
    panel->ClearNewsTitles();
    QCOMPARE(panel->GetCandleColor(100), even);
}

void tst_NewsPanelView::qmllintIsClean()
{
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Common::RichTextItem::staticMetaObject, "RichTextItem", "QQuickPaintedItem", false },
        { &Components::QmlNewsTitleViewer::staticMetaObject, "QmlNewsTitleViewer", "Common::RichTextItem",
            true } });
    const QString source = QStringLiteral(ZQ_NEWSVIEWER_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Pins the number of documents, so that a wrong directory cannot leave the linter with nothing
    // to check.
    QCOMPARE(files.size(), 2);
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

// The header with the alias, the rows lettered from "A" newest first, and the notice in place
// of the list on a coarse period.
void tst_NewsPanelView::panelShowsLettersHeaderAndNotice()
{
    QString points;
    for (int i = 1; i <= 26; ++i)
        points += QStringLiteral("%1:%2,").arg(1000 + i).arg(i);
    Components::NewsPanel* panel = Panel(points);
    QVERIFY(panel);
    QCOMPARE(panel->status(), QQuickWidget::Ready);
    QTRY_VERIFY(Find(panel, QStringLiteral("itemDelegate25")));
    QCOMPARE(
        Find(panel, QStringLiteral("header"))->property("text").toString(), QStringLiteral("News for Euro"));
    // Every row has its own "letter" and "headline", so these are searched for inside one delegate
    // and not from the root.
    QCOMPARE(ZqTest::FindQuickItem(Find(panel, QStringLiteral("itemDelegate0")), QStringLiteral("letter"))
                 ->property("text"),
        QVariant(QStringLiteral("A")));
    QCOMPARE(ZqTest::FindQuickItem(Find(panel, QStringLiteral("itemDelegate25")), QStringLiteral("letter"))
                 ->property("text"),
        QVariant(QStringLiteral("Z")));
    QQuickItem* headline
        = ZqTest::FindQuickItem(Find(panel, QStringLiteral("itemDelegate0")), QStringLiteral("headline"));
    QCOMPARE(headline->property("text").toString().contains(QStringLiteral("News 26")), true);
    QVERIFY(Find(panel, QStringLiteral("scrollArea"))->isVisible());
    QVERIFY(!Find(panel, QStringLiteral("notice"))->isVisible());
    const QImage shown = panel->grabFramebuffer();
    QVERIFY(!shown.isNull());

    panel->GetList()->SetBigTimeframe(true);
    // Checked without waiting: the notice and the list must swap within the SetBigTimeframe()
    // call.
    QVERIFY(Find(panel, QStringLiteral("notice"))->isVisible());
    QVERIFY(!Find(panel, QStringLiteral("scrollArea"))->isVisible());
    QCOMPARE(Find(panel, QStringLiteral("notice"))->property("text").toString(),
        m_fixture.module()->CModule::tr("nf0002"));
}

// A click on a row marks it and goes to the chart as one record; a double click asks the news
// module for the body.
void tst_NewsPanelView::clicksThroughTheView()
{
    Components::NewsPanel* panel = Panel(QStringLiteral("100:41,200:42,300:43"));
    QVERIFY(panel);
    QTRY_VERIFY(Find(panel, QStringLiteral("itemDelegate2")));
    // Newest first, the rows are ids 43, 42, 41, so row 1 is id 42.
    QQuickItem* second = Find(panel, QStringLiteral("itemDelegate1"));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, Centre(second));
    QTRY_COMPARE(m_chartHeard.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].first, 3002);
    QCOMPARE(m_chartHeard[0].second.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].second[0].id, 42);
    QCOMPARE(Find(panel, QStringLiteral("list"))->property("currentIndex").toInt(), 1);
    QCOMPARE(second->property("color").value<QColor>(), QColor(QStringLiteral("#e3e8ed")));

    // The chart's own choice moves the mark and is not sent back.
    m_chartHeard.clear();
    NewsPanelFixture::raiseSelection(3001, { Title(100, 41) });
    QCOMPARE(Find(panel, QStringLiteral("list"))->property("currentIndex").toInt(), 2);
    // The chart is subscribed to the event raised here and hears it itself. That is the single
    // entry; an echo from the panel would be a second one.
    QCOMPARE(m_chartHeard.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].first, 3001);

    QTest::mouseDClick(
        panel, Qt::LeftButton, Qt::NoModifier, Centre(Find(panel, QStringLiteral("itemDelegate0"))));
    QTRY_COMPARE(m_fixture.bodies, std::vector<int32_t>({ 43 }));
}

// The view scrolls a row chosen on the chart to its top.
void tst_NewsPanelView::currentRowScrollsToTheTop()
{
    QString points;
    for (int i = 1; i <= 26; ++i)
        points += QStringLiteral("%1:%2,").arg(1000 + i).arg(i);
    Components::NewsPanel* panel = Panel(points);
    QVERIFY(panel);
    QTRY_VERIFY(Find(panel, QStringLiteral("itemDelegate25")));
    QQuickItem* area = Find(panel, QStringLiteral("scrollArea"));
    // Without content taller than the area there would be nothing to scroll.
    QVERIFY(area->property("contentHeight").toReal() > area->height());
    // Row 5 (letter "F") holds the sixth newest title, id 21.
    NewsPanelFixture::raiseSelection(3001, { Title(1021, 21) });
    qreal above = 0;
    // Row heights depend on the wrapped text, so the expected offset is the sum of the five rows
    // above and not a multiple of one height.
    for (int row = 0; row < 5; ++row)
        above += Find(panel, QStringLiteral("itemDelegate%1").arg(row))->height();
    QVERIFY(above > 0);
    QCOMPARE(area->property("contentY").toReal(), above);
    NewsPanelFixture::raiseSelection(3001, { Title(1026, 26) });
    QCOMPARE(area->property("contentY").toReal(), 0.0);
}

// A headline that comes in on top while the user looks further down: the chosen headline keeps
// its mark, the rows the user sees stay where they are, and nothing goes to the chart.
void tst_NewsPanelView::newHeadlineKeepsTheChoiceAndThePlace()
{
    QString points;
    for (int i = 1; i <= 20; ++i)
        points += QStringLiteral("%1:%2,").arg(1000 + i).arg(i);
    NewsPanelFixture::Chart* chart = nullptr;
    Components::NewsPanel* panel = Panel(points, &chart);
    QVERIFY(panel && chart);
    QTRY_VERIFY(Find(panel, QStringLiteral("itemDelegate19")));
    QQuickItem* area = Find(panel, QStringLiteral("scrollArea"));
    // Leaves at least 100 pixels of scroll range, so that the position set next is a valid one.
    QVERIFY(area->property("contentHeight").toReal() > area->height() + 100);
    area->setProperty("contentY", 100.0);
    QQuickItem* chosen = Find(panel, QStringLiteral("itemDelegate6"));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, Centre(chosen));
    QTRY_COMPARE(m_chartHeard.size(), size_t(1));
    // With 20 titles, newest first, row 6 holds id 20 - 6 = 14.
    QCOMPARE(m_chartHeard[0].second[0].id, 14);
    QCOMPARE(Find(panel, QStringLiteral("list"))->property("currentIndex").toInt(), 6);
    const QPointF seen = chosen->mapToScene(QPointF(0, 0));

    std::vector<std::pair<int64_t, NewsTitle>> more;
    for (int i = 1; i <= 21; ++i)
        more.push_back({ 1000 + i, Title(1000 + i, i) });
    // The whole series is replaced, with the first 20 records built exactly as before. The choice
    // is found again only if they match in full.
    chart->news->SetNews(more);
    auto indicator = panel->GetNewsFinanceIndicator();
    QVERIFY(indicator);
    void* newsPart = const_cast<Components::NewsIndicator*>(indicator->GetNewsIndicator());
    QCOMPARE(m_fixture.update(chart->news.get(), newsPart, 0), 0);
    QCOMPARE(panel->GetList()->rowCount(), 21);
    QTRY_COMPARE(Find(panel, QStringLiteral("list"))->property("currentIndex").toInt(), 7);
    QQuickItem* moved = Find(panel, QStringLiteral("itemDelegate7"));
    QVERIFY(moved);
    QVERIFY(moved->property("current").toBool());
    QCOMPARE(panel->GetList()->item(7)->GetNewsTitleData().id, 14);
    // The new row on top moves the chosen one from row 6 to row 7. The scroll offset has to grow
    // by the new row's height for it to stay in place, which may take a few event loop passes;
    // less than a pixel of difference is allowed.
    QTRY_VERIFY2(qAbs(moved->mapToScene(QPointF(0, 0)).y() - seen.y()) < 1,
        qPrintable(QStringLiteral("%1 / %2").arg(moved->mapToScene(QPointF(0, 0)).y()).arg(seen.y())));
    QCOMPARE(m_chartHeard.size(), size_t(1));
}

void tst_NewsPanelView::titleSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    const QString nbsp(QChar(0xa0));
    // A lone &nbsp; becomes an ordinary space, while a run of two or more spaces of either kind
    // becomes no-break spaces, which rich text does not collapse into one.
    QTest::newRow("one &nbsp; between words") << "EUR&nbsp;up"
                                              << "EUR up";
    QTest::newRow("one space") << "EUR up"
                               << "EUR up";
    QTest::newRow("two spaces") << "EUR  up"
                                << "EUR" + nbsp + nbsp + "up";
    QTest::newRow("three spaces") << "EUR   up"
                                  << "EUR" + nbsp + nbsp + nbsp + "up";
    QTest::newRow("&nbsp; and a space") << "EUR&nbsp; up"
                                        << "EUR" + nbsp + nbsp + "up";
}

void tst_NewsPanelView::titleSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    Components::QmlNewsTitleViewer title;
    title.setTextFormat(Common::RichTextItem::RichText);
    QSignalSpy changed(&title, &Common::RichTextItem::textChanged);
    title.setText(text);
    QCOMPARE(changed.size(), 1);
    // Compares the raw text because toPlainText() turns no-break spaces into ordinary ones and
    // would hide the difference.
    QCOMPARE(title.Document()->toRawText(), plain);
}

void tst_NewsPanelView::titleFitsItsText()
{
    Components::QmlNewsTitleViewer title;
    title.setWidth(120);
    QFont font;
    font.setPixelSize(12);
    QSignalSpy fonts(&title, &Components::QmlNewsTitleViewer::fontChanged);
    title.setFont(font);
    // Setting an equal font again must not emit fontChanged.
    title.setFont(font);
    QCOMPARE(fonts.size(), 1);
    title.setText(QStringLiteral("Euro climbs"));
    const qreal one = title.height();
    const QFontMetrics metrics(font);
    // The height is that of the text wrapped at the item's width, plus 5. INT_MAX leaves the
    // measuring rectangle open downwards.
    QCOMPARE(int(one),
        metrics.boundingRect(QRect(0, 0, 120, INT_MAX), Qt::TextWordWrap, QStringLiteral("Euro climbs"))
                .height()
            + 5);
    title.setText(
        QStringLiteral("Euro climbs as the central bank keeps its rates and the dollar falls back"));
    QVERIFY(title.height() > one);
    const qreal tall = title.height();
    title.setWidth(600);
    QVERIFY(title.height() < tall);
    const qreal wide = title.height();
    // An empty text leaves the height as it was.
    title.setText(QString());
    QCOMPARE(title.height(), wide);
    // The format is kept for the next text only.
    title.setText(QStringLiteral("<b>bold</b>"));
    title.setTextFormat(Common::RichTextItem::PlainText);
    QCOMPARE(title.Document()->toPlainText(), QStringLiteral("bold"));
}

// A press on a link inside a row opens it through the browser gate: http, https and mailto only.
void tst_NewsPanelView::titleOpensLinks()
{
    Components::NewsPanel* panel
        = Panel(QStringLiteral("100:1:<a href='https://example.com/euro'>Euro</a> rises,200:2:<a "
                               "href='file:///etc/passwd'>File</a> here"));
    QVERIFY(panel);
    QTRY_VERIFY(Find(panel, QStringLiteral("itemDelegate1")));
    // Row 0 is the newer entry, the file link, and is clicked first. Had it been opened, it would
    // stand ahead of the https address in the list and the comparison would fail.
    for (int row : { 0, 1 }) {
        QQuickItem* delegate = Find(panel, QStringLiteral("itemDelegate%1").arg(row));
        QQuickItem* headline = ZqTest::FindQuickItem(delegate, QStringLiteral("headline"));
        QTRY_VERIFY(headline->height() > 0);
        // Both titles begin with their link, so a point 8 pixels in from the left falls on it.
        const QPointF link = headline->mapToScene(QPointF(8, headline->height() / 2));
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, link.toPoint());
    }
    QTRY_COMPARE(m_links.opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.com/euro")) }));
}

// The panel and its host are widgets and need a QApplication, which the guiless main does not
// create.
QTEST_MAIN(tst_NewsPanelView)
#include "tst_newspanelview.moc"
