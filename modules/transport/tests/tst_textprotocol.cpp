/*
 * Feeds raw bytes to a text protocol client and compares what comes back: lines, fields, numbers
 * and status bar records. LineRecorder overrides the line handler, so bytes go from feed() through
 * the base class's splitting into handleLine(), which stores each accepted line with its kind.
 * StatusReceiver does the same for posted events, which reach it when a test calls
 * sendPostedEvents(). The fixture is rebuilt around each test and data row: module first, then the
 * thread with its managers, then the client, and it is released in the reverse order.
 */
#include "common/utf16/fixedutf16.h"
#include "modules/transport/client/commontransportclient.h"
#include "modules/transport/client/updatestatusbarevent.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "transporttestkit.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Communication;

namespace {

// A client that records the lines it is handed; state 9 has no handler.
class LineRecorder : public CommonTransportClient
{
public:
    using CommonTransportClient::CommonTransportClient;

    QString GetConnectionStatusDescription() const override { return QString(); }
    // Stands in for the real count of history jobs, so a test sets pendingJobs and then calls
    // refresh() to see the effect.
    int getCountHistJob() const override { return pendingJobs; }
    void StartHistory() override { }
    // One call plays one read from the session. The bytes need not end at a line's end: the base
    // class keeps an unfinished line until a later call completes it.
    void feed(const QByteArray& bytes)
    {
        Buffer buffer(bytes.constData(), static_cast<unsigned long>(bytes.size()));
        pushDataFromSession(buffer);
    }
    // From here handleLine() returns false, as for a state without a handler, until the state
    // changes again.
    void stall() { setProtocolState(9); }
    void refresh() { refreshStatusBar(); }
    reportData& progress() { return report(); }

    QStringList lines;
    int pendingJobs = 0;

protected:
    // Returning false means the line was not taken; the test with state 9 relies on the splitter
    // then stopping instead of offering the same line forever.
    bool handleLine(const char* line, unsigned length) override
    {
        if (protocolState() == 9)
            return false;
        // The first test that matches names the kind, in the order ok, bad, end. A line that
        // matches none of them is plain data.
        QString kind = testOkRecive(line, length) ? "ok"
            : testBADRecive(line, length)         ? "bad"
            : testEndCommand(line, length)        ? "end"
                                                  : "line";
        // The text keeps its line ending, so "OK\r\n" is stored as "ok:OK\r\n" and a lost CR or LF
        // shows in the comparison.
        lines << kind + ':' + QString::fromLatin1(line, static_cast<int>(length));
        return true;
    }
};

// Collects the status bar records posted for the main window.
class StatusReceiver : public QObject
{
public:
    // The type is checked before the cast, because a QObject also receives Qt's own events. The
    // record is stored by value, since Qt deletes a posted event after delivering it.
    bool event(QEvent* event) override
    {
        if (event->type() != Transport::UpdateStatusBarEvent::Type)
            return QObject::event(event);
        records.push_back(static_cast<Transport::UpdateStatusBarEvent*>(event)->record());
        return true;
    }
    std::vector<mwiUpdateStatusBar> records;
};

} // namespace

class tst_TextProtocol : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleFixture> m_module;
    std::unique_ptr<WorkingThread> m_thread;
    boost::intrusive_ptr<LineRecorder> m_client;
    // A member and not a local of the test: the module's state is given its address, and a failed
    // QCOMPARE leaves the test at once, so the receiver has to live until cleanup() has destroyed
    // the module.
    StatusReceiver m_receiver;

private slots:
    // Qt Test calls this before each test function and each data row, so protocol state and
    // half-read lines don't carry over.
    void init()
    {
        m_module.reset(new ModuleFixture);
        m_thread.reset(new WorkingThread);
        JobManager* jobs = m_thread->CreateManager<JobManager>();
        SocketManager* sockets = m_thread->CreateManager<SocketManager>();
        m_client.reset(new LineRecorder(*jobs, *sockets));
    }
    void cleanup()
    {
        // The client was built on references to the thread's managers, so the fixture lets go of
        // it before the thread.
        m_client.reset();
        m_thread.reset();
        m_module.reset();
    }

    void linesAreHandledOnceWhereverTheReadsSplit()
    {
        const QByteArray stream = "OK\r\nEURUSD M 10:00:00 17/12/2013 1.1\r\n\nBADLY\r\n.\n.\r\n";
        // LF alone ends a line, so "\n" and ".\n" are lines of their own, but only ".\r\n" ends an
        // answer. "BADLY" counts as bad because the test looks at the first letters.
        const QStringList expected = { "ok:OK\r\n", "line:EURUSD M 10:00:00 17/12/2013 1.1\r\n", "line:\n",
            "bad:BADLY\r\n", "line:.\n", "end:.\r\n" };
        // Both ends are included: cut 0 makes the first read empty and the last cut makes the
        // second one empty. Cut 3 falls between the CR and LF of "OK\r\n", which must still give
        // one line. The stream ends in LF, so no pass leaves a remainder for the next.
        for (int cut = 0; cut <= stream.size(); ++cut) {
            m_client->lines.clear();
            m_client->feed(stream.left(cut));
            m_client->feed(stream.mid(cut));
            QCOMPARE(m_client->lines, expected);
        }
        m_client->lines.clear();
        for (char byte : stream)
            m_client->feed(QByteArray(1, byte));
        QCOMPARE(m_client->lines, expected);
    }

    void aStateWithoutHandlerKeepsTheLines()
    {
        m_client->stall();
        m_client->feed("OK\r\n.\r\n");
        QVERIFY(m_client->lines.isEmpty());
        // Disconnecting returns the state to 1 and drops the held bytes: the next feed yields its
        // own "OK" and neither of the two stalled lines.
        m_client->OnDisconnect();
        QCOMPARE(m_client->protocolState(), 1);
        m_client->feed("OK\r\n");
        QCOMPARE(m_client->lines, QStringList({ "ok:OK\r\n" }));
    }

    void lineTests_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("bad");
        QTest::addColumn<bool>("end");
        // Fields are separated by runs of blanks, so "A  B   C" has 3, and a line with nothing but
        // its ending still counts as 1.
        QTest::addColumn<int>("fields");
        QTest::newRow("ok with words") << QByteArray("OK done\r\n") << true << false << false << 2;
        QTest::newRow("bad and more letters") << QByteArray("BADNESS\r\n") << false << true << false << 1;
        QTest::newRow("line feed alone") << QByteArray("\n") << false << false << false << 1;
        QTest::newRow("point without CR") << QByteArray(".\n") << false << false << false << 1;
        QTest::newRow("runs of blanks") << QByteArray("A  B   C\r\n") << false << false << false << 3;
        QTest::newRow("seven fields") << QByteArray("a b c d e f g\r\n") << false << false << false << 7;
    }
    void lineTests()
    {
        QFETCH(QByteArray, line);
        const unsigned n = static_cast<unsigned>(line.size());
        QTEST(m_client->testOkRecive(line.constData(), n), "ok");
        QTEST(m_client->testBADRecive(line.constData(), n), "bad");
        QTEST(m_client->testEndCommand(line.constData(), n), "end");
        QTEST(m_client->getCountFieldInCommand(line.constData(), n), "fields");
    }

    void fieldsAndNumbers()
    {
        // The position is passed by address and moves on with each call, so the second call starts
        // at "BM". The flag tells whether the separator was met: true after "EURUSD", false for
        // "BM", which the end of the text closes. Both calls return 0.
        int at = 0;
        bool found = false;
        char out[8];
        QCOMPARE(m_client->getCharForStr("EURUSD BM", &at, out, 7, ' ', &found), 0);
        QVERIFY(found);
        QCOMPARE(QByteArray(out), QByteArray("EURUSD"));
        QCOMPARE(m_client->getCharForStr("EURUSD BM", &at, out, 7, ' ', &found), 0);
        QVERIFY(!found);
        QCOMPARE(QByteArray(out), QByteArray("BM"));
        at = 0;
        // A result of 1 is failure: eleven letters don't fit the limit of 7, and below, position
        // 40 lies beyond a text of five.
        QCOMPARE(m_client->getCharForStr("TOOLONGNAME x", &at, out, 7, ' ', &found), 1);
        at = 40;
        QCOMPARE(m_client->getCharForStr("short", &at, out, 7, ' ', &found), 1);

        char copy[4];
        // Six characters into four bytes leave "ABC" and the terminating zero.
        m_client->SBcopyStrToBuf("ABCDEF", 6, copy, sizeof copy);
        QCOMPARE(QByteArray(copy), QByteArray("ABC"));

        QCOMPARE(m_client->ConvertStringToDouble("1,2345\r\n"), 1.2345);
        QCOMPARE(m_client->ConvertStringToDouble("1.2345"), 1.2345);
        QCOMPARE(m_client->ConvertStringToDouble("x"), 0.0);
        QCOMPARE(QByteArray(m_client->getStrData('P')), QByteArray("Proc"));
        QCOMPARE(QByteArray(m_client->getStrData('Q')), QByteArray("Bid"));
    }

    // The forms a server sends and the odd ones around them read as strtod reads them, the
    // first ',' or '.' being the decimal point.
    void numbersReadAsBefore_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("price") << QByteArray("1.10234") << 1.10234;
        QTest::newRow("price, line end") << QByteArray("1.10234\r\n") << 1.10234;
        QTest::newRow("integer") << QByteArray("5") << 5.0;
        QTest::newRow("leading zeros") << QByteArray("007") << 7.0;
        QTest::newRow("negative") << QByteArray("-0.5") << -0.5;
        QTest::newRow("no integer part") << QByteArray(".5") << 0.5;
        QTest::newRow("negative, no integer part") << QByteArray("-.5") << -0.5;
        QTest::newRow("exponent") << QByteArray("1.5E-2") << 0.015;
        QTest::newRow("bare exponent letter") << QByteArray("1e") << 1.0;
        QTest::newRow("tenth") << QByteArray("0.1") << 0.1;
        QTest::newRow("largest") << QByteArray("1.7976931348623157e308") << 1.7976931348623157e308;
        QTest::newRow("smallest subnormal") << QByteArray("4.9e-324") << 4.9e-324;
        QTest::newRow("comma") << QByteArray("1,5") << 1.5;
        QTest::newRow("comma, then point") << QByteArray("1,5.3") << 1.5;
        QTest::newRow("point, then comma") << QByteArray("1.5,3") << 1.5;
        QTest::newRow("two points") << QByteArray("1.5.3") << 1.5;
        QTest::newRow("leading blank") << QByteArray(" 2.5") << 2.5;
        QTest::newRow("plus sign") << QByteArray("+2.5") << 2.5;
        QTest::newRow("two signs") << QByteArray("--1") << 0.0;
        QTest::newRow("hex") << QByteArray("0x10") << 16.0;
        QTest::newRow("negative hex float") << QByteArray("-0x1p1") << -2.0;
        QTest::newRow("overflow") << QByteArray("1e999") << inf;
        QTest::newRow("negative overflow") << QByteArray("-1e999") << -inf;
        QTest::newRow("underflow") << QByteArray("1e-999") << 0.0;
        QTest::newRow("infinity") << QByteArray("inf") << inf;
        QTest::newRow("not a number") << QByteArray("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("sign alone") << QByteArray("-") << 0.0;
        QTest::newRow("point alone") << QByteArray(".") << 0.0;
        QTest::newRow("word") << QByteArray("abc") << 0.0;
        // Only the first 120 characters are read.
        QTest::newRow("long digit run") << (QByteArray("1") + QByteArray(149, '0')) << 1e119;
    }
    void numbersReadAsBefore()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        const double read = m_client->ConvertStringToDouble(text.constData());
        // NaN never equals itself, so it gets its own test. QCOMPARE on doubles allows a small
        // tolerance, hence the plain == here; 17 digits in the message are enough to identify any
        // double.
        QVERIFY2(
            std::isnan(value) ? std::isnan(read) : read == value, qPrintable(QString::number(read, 'g', 17)));
        // 0.0 == -0.0 holds, so the sign is compared apart: "-0" must keep its minus, while "-"
        // and "--1" must give a positive zero.
        if (!std::isnan(value))
            QCOMPARE(std::signbit(read), std::signbit(value));
    }

    // Prices in the server's short form give the bits the general conversion gives, up to and
    // past fifteen significant digits and twenty-two decimals.
    void shortDecimalsReadExactly()
    {
        // The fixed seed repeats the same numbers in each run, so a failure can be reproduced.
        QRandomGenerator random(28);
        int checked = 0;
        for (int digits = 1; digits <= 18; ++digits) {
            for (int decimals = 0; decimals <= std::min(digits + 6, 24); ++decimals) {
                for (int k = 0; k < 12; ++k) {
                    QByteArray text = random.bounded(2) ? "-" : "";
                    QByteArray run;
                    // With more than one digit the first is never 0, so the run really has that
                    // many significant digits. A single digit may be 0, which with a minus also
                    // tries "-0".
                    for (int d = 0; d < digits; ++d)
                        run += char('0' + random.bounded(d == 0 && digits > 1 ? 1 : 0, 10));
                    // Leaves at least one digit before the point: "7" with 3 decimals becomes
                    // "0007" and then "0.007".
                    while (run.size() <= decimals)
                        run.prepend('0');
                    text += decimals > 0 ? run.left(run.size() - decimals) + '.' + run.right(decimals) : run;
                    double expected = 0;
                    // from_chars rounds correctly and ignores the locale, which makes it the
                    // reference.
                    std::from_chars(text.constData(), text.constData() + text.size(), expected);
                    const double read = m_client->ConvertStringToDouble(text.constData());
                    // Comparing bytes also catches a wrong sign on zero.
                    QVERIFY2(std::memcmp(&read, &expected, sizeof read) == 0, text.constData());
                    ++checked;
                }
            }
        }
        // Guards against loops that hardly run: the bounds give 297 pairs of digits and decimals,
        // 12 numbers each, 3564 in total.
        QVERIFY(checked > 2000);
    }

    void statusBarShowsTheLoadingJob()
    {
        StatusReceiver& receiver = m_receiver;
        m_module->state.SetStatusBarReceiver(&receiver);
        m_module->state.SetTranslator([](const char* key) {
            return QString(key) == "Tra0017Message" ? QStringLiteral("Loading") : QString(key);
        });
        // Nothing pending: the indicator is cleared.
        m_client->refresh();
        // No event loop runs during the test, so posted records wait until they are delivered
        // here.
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(receiver.records.size(), size_t(1));
        QCOMPARE(int(receiver.records[0].clear), 1);

        const coreDataRequest request = MakeRequest(MakeKey("EURUSD", 'M', 'I', 60), 0, 0, 200, 0);
        CORE_OBJECT_SYSTEM owner {};
        // The job has to be current and running, with its query built, before the refresh that
        // reports it.
        m_client->jobs().AddJobForHistory(owner, &request);
        oneUnitHist* current = static_cast<oneUnitHist*>(m_client->jobs().SetNewCurrJob());
        current->setState(JobRunning);
        char query[1000];
        QVERIFY(current->createQuery(query, sizeof query));
        m_client->pendingJobs = 1;
        m_client->refresh();
        coreCalcDpa point {};
        // 50 candles of the 200 requested make the 25 percent expected below.
        for (int i = 0; i < 50; ++i)
            m_client->jobs().AddCandleOne(point);
        m_client->refresh();
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(receiver.records.size(), size_t(3));
        QCOMPARE(int(receiver.records[1].clear), 0);
        QCOMPARE(receiver.records[1].percent, 0);
        QCOMPARE(receiver.records[2].percent, 25);
        QCOMPARE(Common::FixedUtf16Text(receiver.records[2].text, 1024), QString("Loading EURUSD I60"));
        QCOMPARE(m_client->progress().pending, 2);

        // Another link holding the bar leaves it alone.
        m_module->state.FreeStatusBar(&m_client->progress());
        // Once the client's report has released the bar, this one takes it, so the next refresh
        // posts nothing and the count stays at 3.
        reportData other;
        m_module->state.CheckStatusBar(&other);
        m_client->refresh();
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(receiver.records.size(), size_t(3));
    }
};

// Creates the application object that event delivery needs.
QTEST_MAIN(tst_TextProtocol)
#include "tst_textprotocol.moc"
