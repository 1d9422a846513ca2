/*
 * Checks how a trend line carries alerts: how it announces them, answers requests about them,
 * fires them on price movement and keeps them through saving and undo. A fake core records the
 * messages sent to a peer that plays the alert list. The usual path is that lineWithAlerts()
 * writes a desktop file, lets a new line load it and makes the line ready with one exchange; the
 * test then sends a request or runs calculate() over the bars. The module is started once in
 * initTestCase(), so cleanup() has to remove lines and recorded messages between cases.
 */
#include "api/alertrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "modules/linestudies/trendline/clsline.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A fixed instant, so the bar times do not depend on the clock.
constexpr long long kStart = 1700000000;
constexpr int kHour = 3600;
constexpr int kBars = 20;
// Past every bar a test appends: the line reaches the newest bar, so its alerts are evaluated.
constexpr long long kFuture = kStart + 100LL * kHour;

// At(2) is kStart + 7200. This equals series.time(2), because the series built here start at
// kStart and advance by one hour.
long long At(int bar)
{
    return kStart + bar * kHour;
}

// One alert as a desktop holds it; a key left out is not written.
struct Alert
{
    // The alert's identity: requests find an alert by this number and not by its place in the
    // list.
    int offset = 0;
    // 0 compares closed bars with the line, 1 follows the live price, and 2 looks at the time;
    // crossings_data() has rows for each.
    int condition = 0;
    // 0 fires on an upward crossing, 1 on a downward one.
    int direct = 0;
    bool enable = true;
    // With 0 the alert is not armed and stays silent even when it is enabled.
    int state = 1;
    // 0 lets the alert fire once; 1 lets it fire again and sends a notice along with each firing.
    int abrasion = 0;
    // False leaves the attribute out of the file, which shows what loading makes of a missing key;
    // writeRunApp does the same for "RunApp".
    bool writeHit = true;
    bool hit = false;
    bool writeRunApp = true;
};

// Reads a saved file with an outside program, so the check does not depend on the XML code under
// test. If xmllint cannot run, the result is empty and the comparison fails.
QByteArray XPath(const QString& file, const QString& expression)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    xmllint.waitForFinished();
    return xmllint.readAllStandardOutput().trimmed();
}

QString Text(const char16_t* buffer)
{
    return QString::fromUtf16(buffer);
}

// The series' last three closes, oldest first; the earlier bars close at `rest`.
void FillBars(BarSeries& series, double rest, double c3, double c2, double c1)
{
    // With 20 bars, indices 0 to 16 rest and 17, 18 and 19 get c3, c2 and c1. Bar 19 is the newest
    // and counts as still running, so a closed-bar alert compares c3 with c2. The four prices of a
    // bar are equal, which leaves no high or low to cross the line on its own.
    for (int i = 0; i < kBars - 3; ++i)
        series.append(kStart + i * kHour, rest, rest, rest, rest);
    const double last[3] = { c3, c2, c1 };
    for (int i = 0; i < 3; ++i)
        series.append(kStart + (kBars - 3 + i) * kHour, last[i], last[i], last[i], last[i]);
}

// The series must already hold a bar, since the new time is one hour after the last. The former
// newest bar becomes a closed one.
void AppendBar(BarSeries& series, double close)
{
    series.append(series.time(series.count() - 1) + kHour, close, close, close, close);
}

} // namespace

// One object serves the whole run, so the fixture, the started module and the alert peer are
// shared by the cases, and a case must leave them as the next one expects.
class tst_DrawingAlerts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void announcedOnceWhenReady();
    void countAndListRequests();
    void deleteRequest();
    void changeRequest_data();
    void changeRequest();
    void crossings_data();
    void crossings();
    void firesAgainOnlyWithAbrasion_data();
    void firesAgainOnlyWithAbrasion();
    void desktopRoundTrip();
    void undoMemoKeepsTheAlerts();
    void destructorWithdrawsTheList();
    // Has to stay last: it takes the alert peer away for good, and Qt Test runs the slots in the
    // order they are declared.
    void withoutTheAlertList();

private:
    // A line between two bars read from a desktop carrying `alerts`, made ready by one exchange.
    void* lineWithAlerts(BarSeries& series, const std::vector<Alert>& alerts, long long t0, double v0,
        long long t1, double v1, int count = -1);
    void writeDesk(const QString& path, const std::vector<Alert>& alerts, long long t0, double v0,
        long long t1, double v1, int count);
    static CLSLine* line(void* object) { return static_cast<CLSLine*>(object); }
    static void calculate(void* object) { CDrawingModule::CalcFunction(object, 2); }
    // Counts only messages addressed to the alert peer, so the same message sent elsewhere does
    // not show.
    int toAlerts(unsigned message) { return m_fixture.core().count(message, m_alerts); }

    DrawingFixture m_fixture;
    void* m_alerts = nullptr;
};

void tst_DrawingAlerts::initTestCase()
{
    // The peer must exist before start(), because the module looks for the alert list while
    // starting; the final comparison confirms that it was found.
    m_alerts = m_fixture.core().addPeer("ZQALERTS", "QUORVEL", "List alerts");
    // Registered for copying before anything is sent, since the tests read the records with as<>()
    // after the send has returned, in one case after the line is gone.
    m_fixture.core().copyRecord(ALERT_ADD_LIST, sizeof(alertItem));
    m_fixture.core().copyRecord(ALERT_DEL_LIST, sizeof(alertItem));
    m_fixture.core().copyRecord(ALERT_CHG, sizeof(alertItem));
    m_fixture.core().copyRecord(ALERT_TRIGGERED, sizeof(alertFired));
    m_fixture.core().copyRecord(ALERT_TRIGGERED_NOTIFY, sizeof(alertNotify));
    QVERIFY(m_fixture.start());
    QCOMPARE(DrawingFixture::module()->alertInterface(), m_alerts);
}

void tst_DrawingAlerts::cleanup()
{
    // Loops over a copy of the list, so that deleting an object can change the module's own list
    // meanwhile.
    for (CBaseClassLS* object : std::vector<CBaseClassLS*>(DrawingFixture::module()->objects()))
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    // Comes after the deletions, because a line with alerts withdraws them when it is destroyed
    // and that message would count in the next case.
    m_fixture.core().clear();
}

void tst_DrawingAlerts::writeDesk(const QString& path, const std::vector<Alert>& alerts, long long t0,
    double v0, long long t1, double v1, int count)
{
    // The same path is used by case after case, so the former file is removed before a new one is
    // written.
    QFile::remove(path);
    ZqTest::SerializerFile file(m_fixture.core(), path);
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    std::unique_ptr<CXMLWorkData> ls(root->createNode("LineStudies", 0));
    const long long time[2] = { t0, t1 };
    const double value[2] = { v0, v1 };
    // The line's two points, in order; together they define the line that the alerts are measured
    // against.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<CXMLWorkData> point(ls->createNode("ControlPoint", 1));
        point->writeDouble("Value", value[i], 8);
        point->writeInt64("Time", time[i]);
        point->writeParameters();
    }
    std::unique_ptr<CXMLWorkData> list(ls->createNode("Alerts", 1));
    // A negative count writes the true number of alerts. Any other value goes out as given and may
    // disagree with the items, as desktopRoundTrip() needs.
    list->writeInteger("Count", count < 0 ? int(alerts.size()) : count);
    list->writeBool("ReadNewAlertNames", true);
    // The list's name and the line's name are text keys that the module resolves, while the
    // instrument is plain text. The three make up "Alerts(Line,EUR/USD)" in
    // countAndListRequests().
    list->writeString("NameAlert", "LS0182");
    list->writeString("NameLS", "LS0006");
    list->writeString("NameInstrument", "EUR/USD");
    list->writeInteger("OwnerType", 1);
    for (const Alert& alert : alerts) {
        std::unique_ptr<CXMLWorkData> item(list->createNode("AlertItem", 1));
        item->writeBool("Enable", alert.enable);
        if (alert.writeHit)
            item->writeBool("HitCondition", alert.hit);
        item->writeString("NameCode", "LS0183");
        item->writeInteger("OffsetAlert", alert.offset);
        item->writeInteger("State", alert.state);
        if (alert.writeRunApp)
            item->writeBool("RunApp", true);
        item->writeString("PathApp", "/usr/bin/false");
        item->writeBool("Sound", true);
        item->writeString("PathSound", "/tmp/alert.wav");
        item->writeString("TextMessage", "crossed");
        item->writeInteger("Condition", alert.condition);
        item->writeInteger("Direct", alert.direct);
        item->writeDouble("Boreder", 0.25, 8);
        item->writeInteger("Abrasion", alert.abrasion);
        item->writeParameters();
    }
    // Called after the list's attributes are set, as for the points, the items and the enclosing
    // node.
    list->writeParameters();
    ls->writeParameters();
}

void* tst_DrawingAlerts::lineWithAlerts(BarSeries& series, const std::vector<Alert>& alerts, long long t0,
    double v0, long long t1, double v1, int count)
{
    const QString path = m_fixture.core().root() + QStringLiteral("/alerts.xml");
    // The file must be complete when this returns, as it is opened again below for loading.
    writeDesk(path, alerts, t0, v0, t1, v1, count);
    void* object = DrawingFixture::create("Line", &series);
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        // The node passed on is "Desk" itself, because the line looks for "LineStudies" beneath
        // the node it gets.
        root->fillNodeData(node);
        DrawingFixture::send(CORE_LOAD_REQUEST, P(object), reinterpret_cast<ZQ_LPARAM>(&node));
    }
    LineExchange x;
    // The chart's points are placed at 1.0, unlike those in the file. The crossing tests still
    // expect the loaded line, at 1.2, to be the one that counts.
    x.set(0, 1, series.time(1), 1, 1.0);
    x.set(1, 1, series.time(2), 2, 1.0);
    // Loading alone does not announce the alerts; this exchange, with both points placed, makes
    // the line ready.
    x.exchange(object);
    return object;
}

// The list goes out with the exchange that finds the last point placed, and only then.
void tst_DrawingAlerts::announcedOnceWhenReady()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(3), 3, 1.1);
    // State 0 with index -1 stands for a second point that is not placed yet, so the list must not
    // go out.
    x.set(1, 0, 0, -1, 0);
    x.call(object);
    QCOMPARE(toAlerts(ALERT_ADD_LIST), 0);
    x.set(1, 1, series.time(9), 9, 1.2);
    x.exchange(object);
    // Repeats the exchange with nothing changed, to show that a second announcement does not
    // follow.
    x.exchange(object);
    const auto sent = m_fixture.core().take(ALERT_ADD_LIST);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].object, m_alerts);
    const auto head = sent[0].as<alertItem>();
    // The plus turns the field into a value, so QCOMPARE binds no reference to a member of the
    // record. The same form is used for the other record fields.
    QCOMPARE(+(head.object), object);
    QCOMPARE(+(head.moduleInterface), m_fixture.core().interfaceOf("LineStudies"));
    // The second parameter carries the number of alerts. A line without any still announces
    // itself, with 0, and stays inactive.
    QCOMPARE(int(sent[0].p2), 0);
    QVERIFY(!line(object)->alertsActive());

    void* loaded = lineWithAlerts(series, { Alert {} }, At(2), 1.1, At(8), 1.2);
    // The count is 1 and not 2, because take() has already removed the first line's message.
    QCOMPARE(m_fixture.core().count(ALERT_ADD_LIST, m_alerts), 1);
    QCOMPARE(int(m_fixture.core().take(ALERT_ADD_LIST)[0].p2), 1);
    QVERIFY(line(loaded)->alertsActive());
}

// 15007 answers the count and the list's name; 15008 copies the alerts into the caller's array;
// a foreign object or a null record changes nothing.
void tst_DrawingAlerts::countAndListRequests()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    Alert second;
    second.offset = 7;
    second.condition = 2;
    void* object = lineWithAlerts(series, { Alert {}, second }, At(2), 1.1, At(8), 1.2);

    auto request = std::make_unique<alertItem>();
    std::memset(request.get(), 0, sizeof(alertItem));
    request->object = object;
    QCOMPARE(DrawingFixture::send(ALERT_GET_COUNT_ALERTS, P(request.get())), 0);
    QCOMPARE(+(request->count), 2);
    // The names' keys have their default texts; the instrument stays as written.
    QCOMPARE(Text(request->name), QStringLiteral("Alerts(Line,EUR/USD)"));

    // The request has no array at this point; the call must answer 0 and write nothing.
    QCOMPARE(DrawingFixture::send(ALERT_GET_LIST_ALERTS, P(request.get())), 0);
    // An array sized for fewer alerts gets no more than it holds.
    std::vector<alertItemData> array(3);
    // A marker in the second element: with count 1 it must still be there after the call, and with
    // count 2 it is replaced by the identity 7.
    array[1].offsetAlert = -1;
    request->count = 1;
    request->alerts = reinterpret_cast<unsigned char*>(array.data());
    QCOMPARE(DrawingFixture::send(ALERT_GET_LIST_ALERTS, P(request.get())), 0);
    QCOMPARE(+(array[1].offsetAlert), -1);
    request->count = 2;
    QCOMPARE(DrawingFixture::send(ALERT_GET_LIST_ALERTS, P(request.get())), 0);
    QCOMPARE(+(array[1].offsetAlert), 7);
    QCOMPARE(+(array[1].condition), 2);
    QCOMPARE(Text(array[0].name), QStringLiteral("Alert management"));

    auto foreign = std::make_unique<alertItem>();
    std::memset(foreign.get(), 0, sizeof(alertItem));
    // The address of something that is no drawing object; the count of -5 would change if the
    // request were answered.
    foreign->object = &series;
    foreign->count = -5;
    DrawingFixture::send(ALERT_GET_COUNT_ALERTS, P(foreign.get()));
    QCOMPARE(+(foreign->count), -5);
    QCOMPARE(DrawingFixture::send(ALERT_GET_COUNT_ALERTS, 0), 0);
    QCOMPARE(DrawingFixture::send(ALERT_RQ_CHNG_ALERTS, 0), 0);
}

// The alerts named by identity are switched off and the request goes back as 15001.
void tst_DrawingAlerts::deleteRequest()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    Alert second;
    second.offset = 1;
    void* object = lineWithAlerts(series, { Alert {}, second }, At(2), 1.1, At(8), 1.2);
    // Drops the announcement made while loading, so that only the request's own messages remain.
    m_fixture.core().clear();

    auto request = std::make_unique<alertItem>();
    std::memset(request.get(), 0, sizeof(alertItem));
    request->object = object;
    request->count = 1;
    // The count says 1 but there is no array, so nothing may be switched off or passed on.
    DrawingFixture::send(ALERT_RQ_DEL_ALERTS, P(request.get()));
    QCOMPARE(toAlerts(ALERT_DEL_LIST), 0);

    alertItemData named {};
    // Names the second alert; the first, with identity 0, must stay enabled although it comes
    // earlier in the list.
    named.offsetAlert = 1;
    request->alerts = reinterpret_cast<unsigned char*>(&named);
    DrawingFixture::send(ALERT_RQ_DEL_ALERTS, P(request.get()));
    QCOMPARE(+(line(object)->alert(0).enable), 1);
    QCOMPARE(+(line(object)->alert(1).enable), 0);
    const auto sent = m_fixture.core().take(ALERT_DEL_LIST);
    QCOMPARE(int(sent.size()), 1);
    // The very same record goes back to the alert list, not a new one.
    QCOMPARE(sent[0].p1, P(request.get()));
    QCOMPARE(int(sent[0].p2), 1);
}

void tst_DrawingAlerts::changeRequest_data()
{
    QTest::addColumn<bool>("wasEnabled");
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("otherEnabled");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("active");
    // The message follows from the switch before and after: off to on adds, on to off deletes, and
    // an unchanged switch reports a change. A message of 0 means that nothing is sent.
    QTest::newRow("switched on") << false << 0 << true << false << int(ALERT_ADD_LIST) << true;
    QTest::newRow("switched off") << true << 0 << false << false << int(ALERT_DEL_LIST) << false;
    // The line stays active here, because the alert that the request does not mention is still
    // enabled.
    QTest::newRow("switched off, other on") << true << 0 << false << true << int(ALERT_DEL_LIST) << true;
    QTest::newRow("changed, on") << true << 0 << true << false << int(ALERT_CHG) << true;
    QTest::newRow("changed, off") << false << 0 << false << false << int(ALERT_CHG) << false;
    // No alert has identity 9, so the request finds nothing to change.
    QTest::newRow("unknown identity") << false << 9 << true << false << 0 << false;
}

// Each changed alert goes out alone, by what happened to its switch; the active flag also counts
// the alert the request did not carry (identity 1).
void tst_DrawingAlerts::changeRequest()
{
    QFETCH(bool, wasEnabled);
    QFETCH(int, identity);
    QFETCH(bool, enable);
    QFETCH(bool, otherEnabled);
    QFETCH(int, message);
    QFETCH(bool, active);
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    Alert first;
    first.enable = wasEnabled;
    Alert other;
    other.offset = 1;
    other.enable = otherEnabled;
    void* object = lineWithAlerts(series, { first, other }, At(2), 1.1, At(8), 1.2);
    m_fixture.core().clear();

    // Starts from the stored alert so that only the identity, the switch and the direction differ.
    // The direction goes from 0 to 1 and later shows whether the request was taken over.
    alertItemData changed = line(object)->alert(0);
    changed.offsetAlert = identity;
    changed.enable = enable ? 1 : 0;
    changed.direct = 1;
    auto request = std::make_unique<alertItem>();
    std::memset(request.get(), 0, sizeof(alertItem));
    request->object = object;
    request->count = 1;
    request->alerts = reinterpret_cast<unsigned char*>(&changed);
    DrawingFixture::send(ALERT_RQ_CHNG_ALERTS, P(request.get()));

    const int sent = toAlerts(ALERT_ADD_LIST) + toAlerts(ALERT_DEL_LIST) + toAlerts(ALERT_CHG);
    QCOMPARE(sent, message ? 1 : 0);
    QCOMPARE(line(object)->alertCount(), 2);
    QCOMPARE(line(object)->alertsActive(), active);
    if (!message) {
        // The unknown identity must leave the direction at its old 0.
        QCOMPARE(+(line(object)->alert(0).direct), 0);
        return;
    }
    const auto one = m_fixture.core().take(unsigned(message));
    QCOMPARE(int(one.size()), 1);
    QCOMPARE(int(one[0].p2), 1);
    const auto head = one[0].as<alertItem>();
    QCOMPARE(+(head.object), object);
    QCOMPARE(+(head.ownerType), 1);
    // The list holds two alerts, but the message describes only the changed one.
    QCOMPARE(+(head.count), 1);
    QCOMPARE(+(line(object)->alert(0).direct), 1);
    QCOMPARE(+(line(object)->alert(0).enable), enable ? 1 : 0);
}

void tst_DrawingAlerts::crossings_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("direct");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("c3");
    QTest::addColumn<double>("c2");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("next"); // a further bar's close, 0 for none
    QTest::addColumn<bool>("sameBar");
    QTest::addColumn<bool>("fires");
    // Closed bars against a flat line at 1.2.
    QTest::newRow("close up, reaches")
        << 0 << 0 << true << 1 << 1.1990 << 1.2000 << 1.25 << 0.0 << false << true;
    // The closed bar stops at 1.1995. The running bar is already at 1.25, above the line, but must
    // not count.
    QTest::newRow("close up, short") << 0 << 0 << true << 1 << 1.1990 << 1.1995 << 1.25 << 0.0 << false
                                     << false;
    // Both closed bars lie above 1.2, so there is a rise but no crossing.
    QTest::newRow("close up, above") << 0 << 0 << true << 1 << 1.2010 << 1.2020 << 1.25 << 0.0 << false
                                     << false;
    QTest::newRow("close down, reaches")
        << 0 << 1 << true << 1 << 1.2010 << 1.2000 << 1.1 << 0.0 << false << true;
    QTest::newRow("close down, short")
        << 0 << 1 << true << 1 << 1.2010 << 1.2005 << 1.1 << 0.0 << false << false;
    // Reaches the line from below, while the alert waits for a move from above.
    QTest::newRow("close down, wrong way")
        << 0 << 1 << true << 1 << 1.1990 << 1.2000 << 1.1 << 0.0 << false << false;
    // The live price: the first look sees no movement, a further bar's close moves it.
    QTest::newRow("price up, first look")
        << 1 << 0 << true << 1 << 1.1 << 1.1 << 1.25 << 0.0 << false << false;
    // The first run sees 1.19 and the appended bar then closes at 1.2. Exactly reaching the line
    // is enough, while 1.1999 in the next row is not.
    QTest::newRow("price up") << 1 << 0 << true << 1 << 1.1 << 1.1 << 1.19 << 1.2 << false << true;
    QTest::newRow("price up, short") << 1 << 0 << true << 1 << 1.1 << 1.1 << 1.19 << 1.1999 << false << false;
    QTest::newRow("price down") << 1 << 1 << true << 1 << 1.3 << 1.3 << 1.21 << 1.19 << false << true;
    QTest::newRow("price down, wrong way")
        << 1 << 1 << true << 1 << 1.3 << 1.3 << 1.19 << 1.21 << false << false;
    // The line's time limit is 0: any bar's time reaches it.
    QTest::newRow("time") << 2 << 0 << true << 1 << 1.1 << 1.1 << 1.1 << 0.0 << false << true;
    // The closes are those of the first row, which fires, so the switch alone makes the
    // difference; the next row does the same for the state.
    QTest::newRow("switched off") << 0 << 0 << false << 1 << 1.1990 << 1.2000 << 1.25 << 0.0 << false
                                  << false;
    QTest::newRow("not armed") << 0 << 0 << true << 0 << 1.1990 << 1.2000 << 1.25 << 0.0 << false << false;
    // Both points on one bar draw no price line.
    QTest::newRow("one bar, close") << 0 << 0 << true << 1 << 1.1990 << 1.2000 << 1.25 << 0.0 << true
                                    << false;
    QTest::newRow("one bar, price") << 1 << 0 << true << 1 << 1.1 << 1.1 << 1.19 << 1.2 << true << false;
    // The time needs no price line, so this condition fires even where the other two cannot.
    QTest::newRow("one bar, time") << 2 << 0 << true << 1 << 1.1 << 1.1 << 1.1 << 0.0 << true << true;
}

// The alert under test is the second of the list, behind one that is switched off, so that
// every alert of a list is seen to be evaluated.
void tst_DrawingAlerts::crossings()
{
    QFETCH(int, condition);
    QFETCH(int, direct);
    QFETCH(bool, enable);
    QFETCH(int, state);
    QFETCH(double, c3);
    QFETCH(double, c2);
    QFETCH(double, c1);
    QFETCH(double, next);
    QFETCH(bool, sameBar);
    QFETCH(bool, fires);
    BarSeries series('I', 60, 4);
    FillBars(series, 1.1, c3, c2, c1);
    Alert off;
    off.enable = false;
    Alert tested;
    tested.offset = 5;
    tested.condition = condition;
    tested.direct = direct;
    tested.enable = enable;
    tested.state = state;
    // A flat line at 1.2 into the future; on one bar both points stand at one future bar.
    void* object = lineWithAlerts(series, { off, tested }, sameBar ? kFuture : At(2), 1.2, kFuture, 1.2);
    m_fixture.core().clear();
    calculate(object);
    // Only the live-price rows have a further bar. The first run must stay silent there, as it
    // merely gives the price from which the movement is measured.
    if (next != 0) {
        QCOMPARE(toAlerts(ALERT_TRIGGERED), 0);
        AppendBar(series, next);
        calculate(object);
    }
    QCOMPARE(+(line(object)->alert(1).hitCondition), fires ? 1 : 0);
    QCOMPARE(+(line(object)->alert(0).hitCondition), 0);
    const auto sent = m_fixture.core().take(ALERT_TRIGGERED);
    QCOMPARE(int(sent.size()), fires ? 1 : 0);
    // These alerts have abrasion 0, so a firing brings no separate notice.
    QCOMPARE(toAlerts(ALERT_TRIGGERED_NOTIFY), 0);
    if (!fires)
        return;
    const auto fired = sent[0].as<alertFired>();
    QCOMPARE(+(fired.object), object);
    // The message names the alert by its identity 5, not by its index 1.
    QCOMPARE(+(fired.offsetAlert), 5);
    // The time reported is that of the newest bar, also when the crossing itself was found on
    // closed bars.
    QCOMPARE(qint64(fired.time), qint64(series.time(series.count() - 1)));
}

void tst_DrawingAlerts::firesAgainOnlyWithAbrasion_data()
{
    QTest::addColumn<int>("abrasion");
    QTest::addColumn<int>("fired");
    QTest::addColumn<int>("notified");
    // The columns give the abrasion, the expected firings and the expected notices.
    QTest::newRow("once") << 0 << 1 << 0;
    QTest::newRow("abrasion") << 1 << 2 << 2;
}

// The live price crosses the line upwards twice.
void tst_DrawingAlerts::firesAgainOnlyWithAbrasion()
{
    QFETCH(int, abrasion);
    QFETCH(int, fired);
    QFETCH(int, notified);
    BarSeries series('I', 60, 4);
    FillBars(series, 1.1, 1.1, 1.1, 1.19);
    Alert alert;
    alert.condition = 1;
    alert.abrasion = abrasion;
    void* object = lineWithAlerts(series, { alert }, At(2), 1.2, kFuture, 1.2);
    m_fixture.core().clear();
    // Takes 1.19, below the line, as the starting price.
    calculate(object);
    // From 1.19 the price rises through 1.2, falls back below it and rises again: two upward
    // crossings, with the fall between them not counted.
    for (double close : { 1.21, 1.19, 1.21 }) {
        AppendBar(series, close);
        calculate(object);
    }
    QCOMPARE(toAlerts(ALERT_TRIGGERED), fired);
    const auto notices = m_fixture.core().take(ALERT_TRIGGERED_NOTIFY);
    QCOMPARE(int(notices.size()), notified);
    if (notified) {
        const auto notice = notices[0].as<alertNotify>();
        QCOMPARE(+(notice.object), object);
        QCOMPARE(+(notice.fired), 1);
    }
}

// "Count" 2 over three items loads two; missing "HitCondition" and "RunApp" read as false;
// the saved list holds what was loaded.
void tst_DrawingAlerts::desktopRoundTrip()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    Alert first;
    first.writeHit = false;
    first.writeRunApp = false;
    Alert second;
    second.offset = 3;
    second.condition = 1;
    second.direct = 1;
    second.abrasion = 1;
    second.hit = true;
    Alert third;
    third.offset = 9;
    // The final 2 is the "Count" written over three items, so the alert with identity 9 must not
    // be loaded.
    void* object = lineWithAlerts(series, { first, second, third }, At(2), 1.1, At(8), 1.2, 2);
    QCOMPARE(line(object)->alertCount(), 2);
    const alertItemData a = line(object)->alert(0);
    QCOMPARE(+(a.hitCondition), 0);
    QCOMPARE(+(a.runApp), 0);
    QCOMPARE(+(a.sound), 1);
    QCOMPARE(Text(a.pathApp), QStringLiteral("/usr/bin/false"));
    QCOMPARE(+(line(object)->alert(1).hitCondition), 1);
    QCOMPARE(+(line(object)->alert(1).offsetAlert), 3);

    // A file of its own, so the checks below cannot pass by reading the input of lineWithAlerts().
    const QString path = m_fixture.core().root() + QStringLiteral("/saved.xml");
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        DrawingFixture::send(CORE_SAVE_REQUEST, P(object), reinterpret_cast<ZQ_LPARAM>(&node));
    }
    const QString list = QStringLiteral("/Desk/LineStudies/Alerts");
    QCOMPARE(XPath(path, QStringLiteral("string(%1/@Count)").arg(list)), QByteArray("2"));
    QCOMPARE(XPath(path, QStringLiteral("count(%1/AlertItem)").arg(list)), QByteArray("2"));
    QCOMPARE(XPath(path, QStringLiteral("string(%1/@NameInstrument)").arg(list)), QByteArray("EUR/USD"));
    // XPath counts from 1, so item 2 here is alert(1) in the calls above.
    QCOMPARE(XPath(path, QStringLiteral("string(%1/AlertItem[2]/@OffsetAlert)").arg(list)), QByteArray("3"));
    QCOMPARE(XPath(path, QStringLiteral("string(%1/AlertItem[2]/@Direct)").arg(list)), QByteArray("1"));
    QCOMPARE(XPath(path, QStringLiteral("string(%1/AlertItem[2]/@Boreder)").arg(list)), QByteArray("0.25"));
    QCOMPARE(XPath(path, QStringLiteral("string(%1/AlertItem[1]/@PathSound)").arg(list)),
        QByteArray("/tmp/alert.wav"));

    void* copy = DrawingFixture::create("Line", &series);
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        DrawingFixture::send(CORE_LOAD_REQUEST, P(copy), reinterpret_cast<ZQ_LPARAM>(&node));
    }
    QCOMPARE(line(copy)->alertCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const alertItemData x = line(copy)->alert(i);
        const alertItemData y = line(object)->alert(i);
        // Compares whole records byte by byte, which also covers fields the checks above do not
        // name and the text buffers beyond their terminators.
        QCOMPARE(std::memcmp(&x, &y, sizeof x), 0);
    }
    QCOMPARE(Text(line(copy)->alertHead().name), Text(line(object)->alertHead().name));
}

// A line re-created by an undo reads the alerts its predecessor wrote into the memo.
void tst_DrawingAlerts::undoMemoKeepsTheAlerts()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    Alert fired;
    fired.offset = 4;
    // An alert that has already fired must keep its mark through the memo.
    fired.hit = true;
    void* source = lineWithAlerts(series, { Alert {}, fired }, At(2), 1.1, At(8), 1.2);
    ZqTest::SerializerFile memo(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/alertmemo.xml"));
    coreUndoAtom write { DrawingFixture::module()->interfaceHandle(), source, memo.serializer() };
    DrawingFixture::send(CORE_UNDO_COPY, P(&write));
    void* again = DrawingFixture::create("Line", &series);
    // Uses the same serializer as the write, but names the new line as the object to fill. No
    // exchange follows: the alerts must be there from the paste alone.
    coreUndoAtom read { DrawingFixture::module()->interfaceHandle(), again, memo.serializer() };
    DrawingFixture::send(CORE_UNDO_PASTE, P(&read));
    QCOMPARE(line(again)->alertCount(), 2);
    QCOMPARE(+(line(again)->alert(1).offsetAlert), 4);
    QCOMPARE(+(line(again)->alert(1).hitCondition), 1);
}

void tst_DrawingAlerts::destructorWithdrawsTheList()
{
    BarSeries series('I', 60, 4);
    series.fill(kBars, kStart, kHour, 1.1, 0.0001);
    void* object = lineWithAlerts(series, { Alert {}, Alert {} }, At(2), 1.1, At(8), 1.2);
    // Removes the announcement, leaving only what the deletion sends.
    m_fixture.core().clear();
    DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    const auto sent = m_fixture.core().take(ALERT_DEL_LIST);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].object, m_alerts);
    QCOMPARE(int(sent[0].p2), 2);
    // The line no longer exists here; its address is compared but not followed.
    QCOMPARE(+(sent[0].as<alertItem>().object), object);
}

// With no alert list registered nothing goes out, and a crossing still marks its alert.
void tst_DrawingAlerts::withoutTheAlertList()
{
    m_fixture.core().removePeers("ZQALERTS");
    // Starting again makes the module repeat its search for the alert list, which now finds none.
    QCOMPARE(DrawingFixture::send(CORE_START_MODULE), 0);
    QVERIFY(!DrawingFixture::module()->alertInterface());
    BarSeries series('I', 60, 4);
    // The closes of the first crossing row, 1.1990 to 1.2000, so the alert is due to fire.
    FillBars(series, 1.1, 1.1990, 1.2000, 1.25);
    void* object = lineWithAlerts(series, { Alert {} }, At(2), 1.2, kFuture, 1.2);
    calculate(object);
    QCOMPARE(+(line(object)->alert(0).hitCondition), 1);
    DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    // Counted without naming a receiver, so a message sent anywhere would be noticed.
    for (unsigned message : { ALERT_ADD_LIST, ALERT_DEL_LIST, ALERT_TRIGGERED })
        QCOMPARE(m_fixture.core().count(message), 0);
}

// The macro creates the application before the test object, which the fixture needs, as its
// constructor installs a translator.
QTEST_MAIN(tst_DrawingAlerts)
#include "tst_drawingalerts.moc"
