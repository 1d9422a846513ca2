// The whole terminal started with --game-mode under xvfb-run and the desk's modules, with a probe
// that trades as a user does: the deal form from the Trade button's menu (EUR bought with limits,
// GBP sold), the EUR row's take-profit changed from the tool bar, the GBP row closed with its close
// button, today's statement by time from Report, then Close Session and Exit from the File menu.
// The statement the browser stub was given is rendered here by the web engine. A second start is
// ended with SIGTERM while a deal form is open; a third shows the desk with no old dialog, and the
// files the runs wrote read whole.

#include "testsupport/gamebundle.h"

#include <QApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// A number as the terminal shows it, in the system locale's format.
double Number(QString text)
{
    const QLocale system = QLocale::system();
    text.remove(system.groupSeparator());
    text.replace(system.decimalPoint(), QStringLiteral("."));
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : qQNaN();
}

QVariant Script(QWebEngineView& view, const QString& script)
{
    QVariant out;
    QEventLoop loop;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        out = value;
        loop.quit();
    });
    loop.exec();
    return out;
}

bool Sanitized(const ZqTest::GameRun& run)
{
    return !run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error")
        && !run.output.contains("LeakSanitizer");
}

} // namespace

class tst_TradeRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tradesThroughTheWindows();
    void secondStartEndsWithAFormOpen();
    void thirdStartShowsNoOldDialog();

private:
    ZqTest::GameRun Run(const QString& run, const QString& terminateAt = {});

    TerminalBundle m_bundle;
    QString m_opened;
    QString m_stubs;
    QString m_shots;
    QString m_xvfb;
};

void tst_TradeRun::initTestCase()
{
    QVERIFY(m_bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(m_bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libTradeRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    // The system browser: a stub that writes down its argument.
    m_stubs = m_bundle.path() + QStringLiteral("/stubs");
    m_opened = m_bundle.path() + QStringLiteral("/opened.txt");
    QVERIFY(QDir().mkpath(m_stubs));
    QFile stub(m_stubs + QStringLiteral("/xdg-open"));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$ZQ_OPENED_FILE\"\n");
    stub.close();
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_shots = qEnvironmentVariable("ZQ_TRADE_SHOTS", m_bundle.path() + QStringLiteral("/shots"));
    // The system's opener needs a real display: the terminal runs on Xvfb.
    m_xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (m_xvfb.isEmpty())
        QSKIP("xvfb-run is not installed (packages xvfb, xauth)");
}

ZqTest::GameRun tst_TradeRun::Run(const QString& run, const QString& terminateAt)
{
    QProcessEnvironment env = ZqTest::GameRunEnvironment(m_bundle);
    env.insert(QStringLiteral("PATH"), m_stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("ZQ_OPENED_FILE"), m_opened);
    env.insert(QStringLiteral("ZQ_DESK_SHOTS"), m_shots);
    if (!run.isEmpty())
        env.insert(run, QStringLiteral("1"));
    QFile::remove(m_bundle.recordFile());
    // A desktop of its own kind would choose its own opener.
    for (const char* name :
        { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID" })
        env.remove(QLatin1String(name));
    // The terminal is checked for leaks, which the web engine of this process is not.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
            QStringLiteral(
                "detect_leaks=1:new_delete_type_mismatch=0:abort_on_error=1:fast_unwind_on_malloc=0:"
                "malloc_context_size=16"));
    // SIGTERM goes to the terminal itself, which then runs offscreen; otherwise it runs on Xvfb.
    if (!terminateAt.isEmpty())
        return ZqTest::RunGameTerminal(
            m_bundle, env, m_bundle.terminal(), { QStringLiteral("--game-mode") }, 200000, terminateAt);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return ZqTest::RunGameTerminal(m_bundle, env, m_xvfb,
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
            m_bundle.terminal(), QStringLiteral("--game-mode") },
        200000, terminateAt);
}

void tst_TradeRun::tradesThroughTheWindows()
{
    const ZqTest::GameRun run = Run(QString());
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    QVERIFY2(received.filter(QStringLiteral("timeout ")).isEmpty(), qPrintable(log));

    // The practice account's money and no row; the side panel's demo body.
    const QLocale system = QLocale::system();
    const QString money = QLatin1Char('5') + system.groupSeparator() + QStringLiteral("000")
        + system.decimalPoint() + QStringLiteral("00");
    QCOMPARE(
        ZqTest::FixtureValue(received, QStringLiteral("panel money ")), money + QStringLiteral(" rows 0"));
    QCOMPARE(
        ZqTest::FixtureValue(received, QStringLiteral("side demo ")), QStringLiteral("1 account GAMEMODE"));

    // Level 1: the Trade button opens the wizard; EUR, Up, a size on the slider, both limits; its
    // summary names them and its deal is confirmed at that size with those limits.
    const QStringList limits
        = ZqTest::FixtureValue(received, QStringLiteral("limits set ")).split(QLatin1Char(' '));
    QCOMPARE(limits.size(), 2);
    const qint64 lot = qint64(Number(ZqTest::FixtureValue(received, QStringLiteral("wizard lot "))));
    QVERIFY2(lot > 0, qPrintable(log));
    QCOMPARE(received.filter(QStringLiteral("next enabled 1")).size(), 4);
    const QStringList summary
        = ZqTest::FixtureValue(received, QStringLiteral("wizard summary ")).split(QLatin1Char('|'));
    QCOMPARE(summary.size(), 3);
    QVERIFY2(summary.at(0).contains(QLatin1String("EUR")), qPrintable(log));
    QCOMPARE(Number(summary.at(1)), limits.at(0).toDouble());
    QCOMPARE(Number(summary.at(2)), limits.at(1).toDouble());
    QVERIFY2(
        received.contains(QRegularExpression(
            QStringLiteral("^confirmation EUR Bought %3 EUR\\S* at [0-9.]+\\|%1\\.00\\|%2\\.00\\|[0-9.]+$")
                .arg(limits.at(0), limits.at(1), QRegularExpression::escape(system.toString(lot))))),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("added EUR long lot %1 rate ").arg(lot)
                 + ZqTest::FixtureValue(received, QStringLiteral("row rate EUR "))),
        qPrintable(log));
    // Level 3's Trade menu offers the deal form: GBP chosen in its box and sold.
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("trade menu "))
                 .contains(QLatin1String("Don't Use Wizard")),
        qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(
                 QStringLiteral("^confirmation GBP Sold 100,000 GBP\\S* at [0-9.]+\\|.*"))),
        qPrintable(log));
    QCOMPARE(
        received.filter(QRegularExpression(QStringLiteral("^confirmation closed 1 deal form 0$"))).size(), 2);
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^added GBP short lot 100000 .*"))),
        qPrintable(log));

    // Two rows; EUR's at the rate of its position record, its P/L moving with the replay.
    QVERIFY2(received.contains(QStringLiteral("rows 2")), qPrintable(log));
    QStringList eur, gbp;
    for (const QString& line : received.filter(QRegularExpression(QStringLiteral("^row [01] ")))) {
        const QStringList cells = line.mid(6).split(QLatin1Char('|'));
        (cells.value(2).contains(QLatin1String("EUR")) ? eur : gbp) = cells;
    }
    QCOMPARE(eur.size(), 8);
    QCOMPARE(gbp.size(), 8);
    QCOMPARE(eur.at(0), QStringLiteral("Bought"));
    QCOMPARE(gbp.at(0), QStringLiteral("Sold"));
    QCOMPARE(Number(eur.at(1)), double(lot));
    const double rate = ZqTest::FixtureValue(received, QStringLiteral("row rate EUR ")).toDouble();
    QVERIFY2(rate > 0 && qAbs(Number(eur.at(3)) - rate) < 0.00005, qPrintable(eur.join('|')));
    QCOMPARE(Number(eur.at(4)), limits.at(0).toDouble());
    QCOMPARE(Number(eur.at(5)), limits.at(1).toDouble());
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("row pl moved ")) != QStringLiteral("<none>"),
        qPrintable(log));

    // The EUR row selected, Change Limits: the form on EUR, the new take-profit confirmed and shown,
    // and the chart's order line moved.
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("limit form ")).contains(QLatin1String("EUR")),
        qPrintable(log));
    const double takeProfit = ZqTest::FixtureValue(received, QStringLiteral("new take profit ")).toDouble();
    QVERIFY2(takeProfit > 0 && takeProfit != limits.at(0).toDouble(), qPrintable(log));
    QCOMPARE(Number(ZqTest::FixtureValue(received, QStringLiteral("limit confirmation "))), takeProfit);
    QCOMPARE(Number(ZqTest::FixtureValue(received, QStringLiteral("row take profit "))
                        .section(QStringLiteral(" to "), 1)),
        takeProfit);
    // The chart scales to take in both limits: the new take-profit lies farther from the price, so
    // the position's line moves away from the take-profit's line at the top.
    const QString lines = ZqTest::FixtureValue(received, QStringLiteral("chart lines "));
    const auto gap = [](const QString& reading) {
        const QStringList parts = reading.split(QLatin1Char('|'));
        const QStringList orders = parts.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return orders.size() == 2 ? parts.value(1).toInt() - orders.at(0).toInt() : -1;
    };
    const int gapBefore = gap(lines.section(QStringLiteral(" to "), 0, 0));
    const int gapAfter = gap(lines.section(QStringLiteral(" to "), 1));
    QVERIFY2(gapBefore > 0 && gapAfter > 0 && gapAfter != gapBefore, qPrintable(lines));

    // The GBP row's close button: the close form, its confirmation with the total; the row goes and
    // the money changes by that total.
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("close form ")).contains(QLatin1String("GBP")),
        qPrintable(log));
    const QStringList confirmation
        = ZqTest::FixtureValue(received, QStringLiteral("close confirmation ")).split(QLatin1Char('|'));
    QCOMPARE(confirmation.size(), 3);
    const double total = Number(confirmation.at(2));
    QVERIFY2(!qIsNaN(total), qPrintable(log));
    QCOMPARE(
        ZqTest::FixtureValue(received, QStringLiteral("after close rows ")), QStringLiteral("1 eur 1 gbp 0"));
    // The total counts the commission the deal took from the money when it was made: the money
    // before the GBP deal and after its close differ by it.
    const double before = Number(ZqTest::FixtureValue(received, QStringLiteral("money before deal GBP ")));
    const double after = Number(ZqTest::FixtureValue(received, QStringLiteral("money after close ")));
    QVERIFY2(qAbs(after - before - total) < 0.005,
        qPrintable(QStringLiteral("%1 %2 %3").arg(before).arg(after).arg(total)));

    // The statement: written into the reports folder and given to the browser.
    const QString file = ZqTest::FixtureValue(received, QStringLiteral("viewer file "));
    QVERIFY2(file.startsWith(m_bundle.path()), qPrintable(log));
    QFile record(m_opened);
    QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(log));
    const QStringList urls = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(urls.contains(QUrl::fromLocalFile(file).toString()) || urls.contains(file),
        qPrintable(urls.join(' ')));
    // Rendered, it names both deals and the close with their figures.
    QWebEngineView view;
    view.resize(1100, 800);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.load(QUrl::fromLocalFile(file));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QVERIFY(loaded.at(0).at(0).toBool());
    const QString text = Script(view, QStringLiteral("document.body.innerText")).toString();
    QVERIFY2(text.contains(QLatin1String("EUR")) && text.contains(QLatin1String("GBP")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("BUY"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("SELL"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(text.contains(QString::number(rate, 'f', 5)) || text.contains(QString::number(rate, 'f', 4)),
        qPrintable(text));
    // The close's row ends on the balance the panel shows after it (the confirmation's total also
    // counts the deal's commission, which the statement books on the deal's own row).
    QVERIFY2(text.contains(QLocale(QLocale::English, QLocale::UnitedStates).toString(after, 'f', 2)),
        qPrintable(text));
    if (!m_shots.isEmpty() && QDir().mkpath(m_shots)) {
        QImage picture;
        // The page is drawn a moment after it has loaded: many pixels differ from its background.
        const auto drawn = [](const QImage& image) {
            int differing = 0;
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    differing += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
            return differing;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            (picture = view.grab().toImage(), !picture.isNull() && drawn(picture) > 500), 30000);
        picture.save(m_shots + QStringLiteral("/statement-render.png"));
    }

    // Close Session, then Exit with its question answered: the terminal ends by itself.
    QVERIFY2(received.contains(QStringLiteral("file item Close Session 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    // The deal form left open closed with its session.
    QVERIFY2(received.contains(QStringLiteral("deal form open before logout")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("after logout dialog 0 deal form 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("file item Exit 1")), qPrintable(log));
    QVERIFY2(received.filter(QStringLiteral("exit question ")).size() == 1, qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(Sanitized(run), qPrintable(log));
}

void tst_TradeRun::secondStartEndsWithAFormOpen()
{
    const ZqTest::GameRun run = Run(QStringLiteral("ZQ_PROBE_SECOND"), QStringLiteral("form left open"));
    QVERIFY(run.started);
    const QString& log = run.log;
    qInfo().noquote() << run.received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("dialog at start 0")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("desk dialog 0 forms 0")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("form left open")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(Sanitized(run), qPrintable(log));
}

void tst_TradeRun::thirdStartShowsNoOldDialog()
{
    // Every XML file the runs wrote reads whole.
    QDirIterator files(m_bundle.path() + QStringLiteral("/home"), { QStringLiteral("*.xml") },
        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile xml(files.next());
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY2(document.setContent(&xml), qPrintable(xml.fileName()));
        ++read;
    }
    QVERIFY(read > 0);
    const ZqTest::GameRun run = Run(QStringLiteral("ZQ_PROBE_THIRD"));
    QVERIFY(run.started);
    const QString& log = run.log;
    qInfo().noquote() << run.received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("dialog at start 0")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("desk dialog 0 forms 0")), qPrintable(log));
    // The desk came back as the first run left it: the chart's automatic scale switched on. The
    // local dealing server's practice account starts afresh, with no position.
    QVERIFY2(run.received.contains(QStringLiteral("desk auto scale 1")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("desk rows 0 trade Trade")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(Sanitized(run), qPrintable(log));
}

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    tst_TradeRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_traderun.moc"
