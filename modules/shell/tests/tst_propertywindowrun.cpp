// The whole terminal outside game mode, on servers of this process on 127.0.0.1: a scripted
// dealing server that takes the login and gives the account level 4, and quote and history
// servers whose history has hourly bars. A probe module in the terminal does what a user does
// with the mouse and keys: it logs in, puts the chart on hourly bars, adds an indicator from the
// chart's tool bar, clicks its line and double-clicks it, and works the property window that
// opens with the chart's page. The terminal is started twice on the same home: what was applied
// in the first start is the chart's in the second.

#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/gamebundle.h"
#include "testsupport/terminalbundle.h"

#include <QDateTime>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kModules[] = { "libShellModule.so", "libDealDeskModule.so", "libChartModule2.so",
    "libLinkModule.so", "libBarStoreModule.so", "libStudyCalcModule.so", "libQuotesModule.so" };

QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One chunk of an 8-bit XML message that answers no request.
QByteArray Chunk(const QByteArray& text)
{
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(4, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// Takes every login on both links, answers it with an account of the fixtures' instruments and
// positions, and offers level 4.
class DealingServer
{
public:
    DealingServer()
    {
        m_peer.setOnFrame([this](DealingPeer::Peer::Connection& connection, const DealingPeer::Frame& frame) {
            if (frame.type == 141 && connection.link == DealingPeer::Data)
                m_dataLogin = true;
            if (frame.type == 164 && connection.link == DealingPeer::Dealer)
                m_dealerLogin = true;
            if (m_dataLogin && m_dealerLogin) {
                m_dataLogin = m_dealerLogin = false;
                QTimer::singleShot(0, &m_peer, [this] { Answer(); });
            }
        });
    }

    bool isListening() const { return m_peer.isListening(); }
    quint16 port(DealingPeer::Link link, bool secondary) const { return m_peer.port(link, secondary); }
    int logins() const { return m_logins; }

private:
    void Answer()
    {
        using DealingPeer::Data;
        using DealingPeer::Dealer;
        ++m_logins;
        // The login's answers on both links; option 0x40 brings the level by message.
        m_peer.sendFrame(Data, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x40", 7));
        m_peer.sendFrame(Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7));
        m_peer.sendFrame(Dealer, 172, Fixture(ZQ_SESSION_FIXTURES, "version_172.bin"));
        m_peer.sendFrame(Dealer, 185, Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin"));
        m_peer.sendFrame(Data, 90, Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin"));
        m_peer.sendFrame(Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin"));
        m_peer.sendFrame(Data, 209, Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin"));
        m_peer.sendFrame(Data, 216, Chunk("<P SkillLevel=\"4\" IsStudy=\"0\"/>"));
    }

    DealingPeer::Peer m_peer;
    bool m_dataLogin = false;
    bool m_dealerLogin = false;
    int m_logins = 0;
};

// A line server on 127.0.0.1: greets every client with "OK" and answers each command line, or
// each block of lines up to ".", with the script.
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
                auto pending = std::make_shared<QByteArray>();
                QObject::connect(peer, &QTcpSocket::readyRead,
                    [this, peer, input, pending] { Read(peer, *input, *pending); });
                peer->write("OK\r\n");
            }
        });
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString transcript() const { return QString::fromLatin1(m_transcript.join(' ')); }

private:
    void Read(QTcpSocket* peer, QByteArray& input, QByteArray& pending)
    {
        input += peer->readAll();
        for (qsizetype end; (end = input.indexOf("\r\n")) >= 0;) {
            const QByteArray line = input.left(end);
            input.remove(0, end + 2);
            m_transcript << line;
            const bool block
                = line == "REQU" || line == "DROP" || line == "HIST" || line == "HISN" || line == "OPT";
            if (pending.isEmpty() && !block) {
                peer->write(m_script(line));
                continue;
            }
            pending += line + "\r\n";
            if (line == ".") {
                peer->write(m_script(pending));
                pending.clear();
            }
        }
    }

    std::function<QByteArray(const QByteArray&)> m_script;
    QTcpServer m_server;
    std::vector<std::unique_ptr<QTcpSocket>> m_peers;
    QList<QByteArray> m_transcript;
};

// The dealing fixtures' instruments by the names the desk asks for.
const char* const kInstruments[] = { "EUR", "JPY", "EURJPY", "XAU" };

QByteArray Time(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("hh:mm:ss dd/MM/yyyy").toLatin1();
}

// Bars of a period ending at `end`, at most `count`, with prices that rise and fall.
QByteArray Bars(
    const QByteArray& name, const QByteArray& side, const QByteArray& period, qint64 end, int count)
{
    static const QHash<QByteArray, int> steps { { "M1", 60 }, { "M5", 300 }, { "M10", 600 }, { "H", 3600 },
        { "H3", 10800 }, { "D", 86400 } };
    const int step = steps.value(period, 0);
    if (!step)
        return {};
    QByteArray out;
    const qint64 last = end / step * step;
    for (int i = count - 1; i >= 0; --i) {
        const qint64 t = last - qint64(i) * step;
        const double close = 1.1 + 0.01 * std::sin(double(t / step) / 5.0);
        const double open = close - 0.002 * std::cos(double(t / step) / 3.0);
        out += name + ' ' + side + ' ' + period + ' ' + Time(t) + ' ' + QByteArray::number(open, 'f', 5) + ' '
            + QByteArray::number(std::max(open, close) + 0.001, 'f', 5) + ' '
            + QByteArray::number(std::min(open, close) - 0.001, 'f', 5) + ' '
            + QByteArray::number(close, 'f', 5) + " 10\r\n";
    }
    return out;
}

// The quote and history servers' answers: the instruments, their periods, no last prices and a
// history of bars for every range or count asked.
QByteArray Answer(const QByteArray& command)
{
    if (command == "LIST") {
        QByteArray list = "OK\r\n";
        for (const char* name : kInstruments)
            list += QByteArray(name) + " BAM x " + name + " 5\r\n";
        return list + ".\r\n";
    }
    if (command.startsWith("INT ")) {
        const QByteArray name = command.mid(4).trimmed();
        QByteArray periods = "OK\r\n";
        for (const char* side : { "B", "A", "M" })
            for (const char* period : { "M1", "M5", "M10", "H", "H3", "D", "W", "M", "Y" })
                periods += name + ' ' + side + ' ' + period + " 00:00:00 01/01/2010\r\n";
        return periods + ".\r\n";
    }
    if (command.startsWith("HIST\r\n") || command.startsWith("HISN\r\n")) {
        const QList<QByteArray> words = command.split('\n').value(1).trimmed().split(' ');
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QByteArray bars;
        if (command.startsWith("HIST") && words.size() >= 7) {
            const QDateTime end = QDateTime::fromString(
                QString::fromLatin1(words[5] + ' ' + words[6]), QStringLiteral("hh:mm:ss dd/MM/yyyy"));
            bars = Bars(words[0], words[1], words[2], std::min(now, end.toSecsSinceEpoch()), 300);
        } else if (command.startsWith("HISN") && words.size() >= 4) {
            bars = Bars(words[0], words[1], words[2], now, std::min(300, words[3].toInt()));
        }
        return "OK\r\n" + bars + ".\r\n";
    }
    if (command == "ELST" || command == "LAST")
        return "OK\r\n.\r\n";
    return "OK\r\n";
}

bool PrepareBundle(TerminalBundle& bundle, const DealingServer& dealing, quint16 quotes, quint16 history)
{
    for (const char* name : kModules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(
            QStringLiteral(ZQ_FIXTURE_DIR "/libPropertyWindowRunProbe.so"), "libPropertyWindowRunProbe.so"))
        return false;
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    QFile config(etc + QStringLiteral("/transport.cfg"));
    if (!QDir().mkpath(etc) || !config.open(QIODevice::WriteOnly))
        return false;
    using DealingPeer::Data;
    using DealingPeer::Dealer;
    const QByteArray text = QStringLiteral(
        "<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
        "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal>"
        "<Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%5\"/></RealTime>"
        "<History><First Address=\"127.0.0.1\" Port=\"%6\"/></History></Address_ZqV1></File>")
                                .arg(dealing.port(Data, false))
                                .arg(dealing.port(Dealer, false))
                                .arg(dealing.port(Data, true))
                                .arg(dealing.port(Dealer, true))
                                .arg(quotes)
                                .arg(history)
                                .toUtf8();
    return config.write(text) == text.size();
}

// The terminal run to its end with this process's event loop turning, for the servers living here.
ZqTest::GameRun RunServed(const TerminalBundle& bundle, const QProcessEnvironment& env, int timeoutMs)
{
    ZqTest::GameRun run;
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    ZqTest::StartAsGroup(terminal, bundle.terminal(), {});
    run.started = terminal.waitForStarted();
    if (!run.started)
        return run;
    QDeadlineTimer deadline(timeoutMs);
    while (terminal.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);
    run.finished = terminal.state() == QProcess::NotRunning;
    if (!run.finished)
        ZqTest::KillGroup(terminal);
    run.cleanExit = terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0;
    run.output = terminal.readAll();
    run.received = bundle.received();
    run.log
        = QStringLiteral("exit status %1, code %2\n").arg(int(terminal.exitStatus())).arg(terminal.exitCode())
        + run.received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(run.output.right(20000));
    return run;
}

bool Sanitized(const ZqTest::GameRun& run)
{
    return !run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error");
}

} // namespace

class tst_PropertyWindowRun : public QObject
{
    Q_OBJECT

private slots:
    void chartPageThroughTheWindow();
};

void tst_PropertyWindowRun::chartPageThroughTheWindow()
{
    DealingServer dealing;
    LineServer quotes(&Answer), history(&Answer);
    QVERIFY(dealing.isListening() && quotes.isListening() && history.isListening());
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(PrepareBundle(bundle, dealing, quotes.port(), history.port()));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_PROBE_LOGIN"), QStringLiteral("Trader7"));
    env.insert(QStringLiteral("ZQ_PROBE_PASSWORD"), QStringLiteral("pw7secret"));
    const QString shots = qEnvironmentVariable("ZQ_PROPERTY_SHOTS");
    if (!shots.isEmpty())
        env.insert(QStringLiteral("ZQ_PROPERTY_SHOTS"), shots);

    // First start: the indicator, the window, Apply, another chart, Cancel.
    env.insert(QStringLiteral("ZQ_PROBE_START"), QStringLiteral("1"));
    const ZqTest::GameRun first = RunServed(bundle, env, 240000);
    const QString firstLog = first.log + QStringLiteral("\n--- quotes: ") + quotes.transcript()
        + QStringLiteral("\n--- history: ") + history.transcript() + bundle.logTails();
    QVERIFY(first.started);
    QVERIFY2(first.finished, qPrintable(firstLog));
    const QStringList& one = first.received;
    QVERIFY2(one.contains(QStringLiteral("done")), qPrintable(firstLog));
    // The double click on the indicator's line opened the window over the main window with the
    // chart's page.
    for (const char* line :
        { "caption RSI", "window over main window 1", "page Chart window", "typed autoscroll 1 positions 12",
            "window open after apply 1", "other page background #f8f8f8 applied 0",
            "own page background #204060", "cancelled window closed 1", "cancelled colour pixels 0" })
        QVERIFY2(one.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, firstLog)));
    // Applied, the chart's areas are drawn on the new background.
    const QStringList applied
        = ZqTest::FixtureValue(one, QStringLiteral("applied background pixels ")).split(QLatin1Char(' '));
    QVERIFY2(applied.size() == 5 && applied[0].toInt() > applied[2].toInt() / 3
            && applied[4] == QLatin1String("0"),
        qPrintable(firstLog));
    // Cancelled, the third colour is nowhere and the applied one stays.
    const QStringList cancelled
        = ZqTest::FixtureValue(one, QStringLiteral("cancelled background pixels ")).split(QLatin1Char(' '));
    QVERIFY2(cancelled.size() == 3 && cancelled[0].toInt() > cancelled[2].toInt() / 3, qPrintable(firstLog));
    QVERIFY2(first.cleanExit, qPrintable(firstLog));
    QVERIFY2(Sanitized(first), qPrintable(firstLog));

    // Second start on the same home: the chart keeps its background, its price series and its RSI,
    // whose line opens the window.
    env.insert(QStringLiteral("ZQ_PROBE_START"), QStringLiteral("2"));
    QVERIFY(QFile::remove(bundle.recordFile()));
    const ZqTest::GameRun second = RunServed(bundle, env, 240000);
    const QString secondLog = second.log + QStringLiteral("\n--- quotes: ") + quotes.transcript()
        + QStringLiteral("\n--- history: ") + history.transcript() + bundle.logTails();
    QVERIFY(second.started);
    QVERIFY2(second.finished, qPrintable(secondLog));
    const QStringList& two = second.received;
    QVERIFY2(two.contains(QStringLiteral("done")), qPrintable(secondLog));
    QCOMPARE(dealing.logins(), 2);
    const QStringList kept
        = ZqTest::FixtureValue(two, QStringLiteral("kept background pixels ")).split(QLatin1Char(' '));
    QVERIFY2(kept.size() == 3 && kept[0].toInt() > kept[2].toInt() / 3, qPrintable(secondLog));
    // The chart draws its hourly bars and the kept RSI under its one caption, with no click on
    // the time-frame bar; the page opened from that RSI's line holds what was applied.
    const QStringList price
        = ZqTest::FixtureValue(two, QStringLiteral("price series pixels ")).split(QLatin1Char(' '));
    QVERIFY2(!two.contains(QStringLiteral("clicked 1 hour")), qPrintable(secondLog));
    QVERIFY2(price.size() == 3 && price[0].toInt() * 10 >= price[2].toInt(), qPrintable(secondLog));
    for (const char* line :
        { "captions 1", "caption RSI", "background #204060", "autoscroll 1 positions 12" })
        QVERIFY2(
            two.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, secondLog)));
    QVERIFY2(second.cleanExit, qPrintable(secondLog));
    QVERIFY2(Sanitized(second), qPrintable(secondLog));
}

QTEST_GUILESS_MAIN(tst_PropertyWindowRun)
#include "tst_propertywindowrun.moc"
