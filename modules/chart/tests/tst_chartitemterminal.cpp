#include "testsupport/serverconfig.h"
#include "testsupport/terminalbundle.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// An instrument on a chart in the real terminal with the link module and the bar store on local
// quote and history servers: 5007 makes the item, a live quote reaches the window and retitles
// it, and after 3010 a new bar changes the window no more.
class tst_ChartItemTerminal : public QObject
{
    Q_OBJECT
private slots:
    void instrumentFromTheLink();
};

namespace {

// A line server on 127.0.0.1: greets every client with "OK", answers each command line, or each
// block of lines up to ".", with the script, and sends to every client on request.
class LineServer
{
public:
    explicit LineServer(std::function<QByteArray(const QByteArray&)> script)
        : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = m_server.nextPendingConnection()) {
                m_peers.emplace_back(peer);
                auto input = std::make_shared<QByteArray>();
                QObject::connect(peer, &QTcpSocket::readyRead, [this, peer, input] { read(peer, *input); });
                peer->write("OK\r\n");
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // Whether a client has started the live stream ("STAR") after subscribing to `symbol`.
    QString transcript() const { return QString::fromLatin1(m_transcript.join(' ')); }
    bool streams(const QByteArray& symbol) const
    {
        const qsizetype subscribed = m_transcript.lastIndexOf(symbol);
        return subscribed >= 0 && m_transcript.indexOf("STAR", subscribed) > subscribed;
    }

    void sendAll(const QByteArray& bytes)
    {
        for (const auto& peer : m_peers)
            if (peer->state() == QAbstractSocket::ConnectedState)
                peer->write(bytes);
    }

private:
    void read(QTcpSocket* peer, QByteArray& input)
    {
        input += peer->readAll();
        for (int end; (end = int(input.indexOf("\r\n"))) >= 0;) {
            const QByteArray line = input.left(end);
            input.remove(0, end + 2);
            m_transcript << line;
            const bool block
                = line == "REQU" || line == "DROP" || line == "HIST" || line == "HISN" || line == "OPT";
            if (m_pending.isEmpty() && !block) {
                peer->write(m_script(line));
                continue;
            }
            m_pending += line + "\r\n";
            if (line == ".") {
                peer->write(m_script(m_pending));
                m_pending.clear();
            }
        }
    }

    std::function<QByteArray(const QByteArray&)> m_script;
    QTcpServer m_server;
    std::vector<std::unique_ptr<QTcpSocket>> m_peers;
    QByteArray m_pending;
    QList<QByteArray> m_transcript;
};

// The instrument list, and no last prices or history: only the test's quotes give bars.
QByteArray Answer(const QByteArray& command)
{
    if (command == "LIST")
        return "OK\r\nEURUSD BAM x Euro 5\r\n.\r\n";
    if (command == "ELST" || command == "LAST" || command.startsWith("HIST\r\n")
        || command.startsWith("HISN\r\n"))
        return "OK\r\n.\r\n";
    return "OK\r\n";
}

QByteArray QuoteLine(qint64 time, const char* price)
{
    return "EURUSD M "
        + QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString("hh:mm:ss dd/MM/yyyy").toLatin1() + ' '
        + price + " 1\r\n";
}

} // namespace

void tst_ChartItemTerminal::instrumentFromTheLink()
{
    LineServer quotes(&Answer), history(&Answer);
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    for (const char* name : { "libChartModule2.so", "libLinkModule.so", "libBarStoreModule.so" })
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartItemShellFixture.so"), "libZ_shell.so"));
    QVERIFY(QDir(bundle.resources()).mkpath(QStringLiteral("etc")));
    QVERIFY(ZqTest::WriteFile(bundle.resources() + QStringLiteral("/etc/transport.cfg"),
        QStringLiteral("<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                       "<History><First Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1></File>")
            .arg(quotes.port())
            .arg(history.port())
            .toUtf8()));

    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), bundle.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), bundle.path() + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), bundle.recordFile());
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(bundle.terminal(), {});
    QVERIFY(terminal.waitForStarted());

    // 10:00 of the last Wednesday: a trading hour inside the chart's month of history.
    QDateTime wednesday(QDateTime::currentDateTimeUtc().date(), QTime(10, 0), Qt::UTC);
    while (wednesday.date().dayOfWeek() != Qt::Wednesday || wednesday > QDateTime::currentDateTimeUtc())
        wednesday = wednesday.addDays(-1);
    const qint64 hour = wednesday.toSecsSinceEpoch();
    // The servers answer while the terminal runs; each quote goes out once the fixture asks, the
    // first once the quote link has subscribed the instrument and started its stream.
    bool quoted = false, quotedAgain = false;
    QElapsedTimer elapsed;
    elapsed.start();
    while (terminal.state() != QProcess::NotRunning && elapsed.elapsed() < 40000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        terminal.waitForFinished(5);
        const QStringList received = bundle.received();
        if (!quoted && received.contains(QStringLiteral("quote please")) && quotes.streams("EURUSD M")) {
            quotes.sendAll(QuoteLine(hour + 60, "1.15"));
            quoted = true;
        }
        if (!quotedAgain && received.contains(QStringLiteral("next quote please"))) {
            quotes.sendAll(QuoteLine(hour + 3600 + 60, "1.2"));
            quotedAgain = true;
        }
    }
    const bool finished = terminal.state() == QProcess::NotRunning;
    if (!finished) {
        terminal.kill();
        terminal.waitForFinished();
    }
    const QByteArray outputAll = terminal.readAll();
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n--- quotes: ") + quotes.transcript()
        + QStringLiteral("\n--- history: ") + history.transcript() + QStringLiteral("\n---\n")
        + QString::fromUtf8(outputAll.right(20000));
    QVERIFY2(finished && terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0,
        qPrintable(log));
    QVERIFY2(!received.contains(QStringLiteral("shell watchdog")), qPrintable(log));

    QVERIFY2(received.contains(QStringLiteral("interfaces 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("add 0")), qPrintable(log));
    // The item has the request's name and period; its first array is drawn as a close line.
    QVERIFY2(received.contains(QStringLiteral("item EURUSD Middle I 60 0 show=3")), qPrintable(log));
    const QString empty = received.filter(QRegularExpression("^empty title=")).value(0);
    QVERIFY2(!empty.contains(QStringLiteral("EURUSD")), qPrintable(log));
    // Before any bar the title names the instrument and its period.
    const QString added = received.filter(QRegularExpression("^added ")).value(0);
    const QString title = added.mid(added.indexOf(QStringLiteral("title=")) + 6);
    QVERIFY2(added.startsWith(QStringLiteral("added count=0 ")), qPrintable(log));
    QVERIFY2(title.contains(QStringLiteral("EURUSD 1 Hour Middle")), qPrintable(log));
    // The live quote reached the window: one bar, its close in the title (with the instrument's
    // five digits, or four while the line still has the precision it was made with: the link's
    // list may come after the window asked for the item).
    const QString closed = QRegularExpression::escape(title) + QStringLiteral(" \\(1\\.15000?\\) ?$");
    const QStringList quotedLines
        = received.filter(QRegularExpression(QStringLiteral("^quoted count=1 title=") + closed));
    QVERIFY2(quotedLines.size() == 1, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("stop 0")), qPrintable(log));
    // Stopped, the window keeps its title when the item takes the next hour's bar.
    const QString quotedTitle
        = quotedLines.value(0).mid(quotedLines.value(0).indexOf(QStringLiteral("title=")) + 6);
    QVERIFY2(received.contains(QStringLiteral("stopped count=2 title=") + quotedTitle), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("delete 0")), qPrintable(log));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
}

QTEST_MAIN(tst_ChartItemTerminal)
#include "tst_chartitemterminal.moc"
