// The whole terminal started with --game-mode under xvfb-run and the desk's modules, with a probe
// that trades as a user does: EUR bought through the wizard, GBP sold through the deal form, the
// panel's Total read against its rows for 30 s, the EUR row's take-profit changed from the tool
// bar, AUD bought, the three rows closed one after the other with their close buttons, today's
// statement read in its window and handed to the browser stub, then Close Session and Exit from
// the File menu; right after each confirmation a tool-bar button is pressed once. A second start
// is ended with SIGTERM while a deal form is open; a third shows the desk with no old dialog, and
// the files the runs wrote read whole. Two more starts, on screens 1366 and 1024 pixels wide, read
// the positions panel's headers against their sections.

#include "testsupport/gamebundle.h"

#include <QApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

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
    void headersFitTheirSections_data();
    void headersFitTheirSections();

private:
    ZqTest::GameRun Run(const QString& run, const QString& terminateAt = {}, const QString& screen = {});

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
        QFAIL("xvfb-run is not installed (packages xvfb, xauth)");
}

ZqTest::GameRun tst_TradeRun::Run(const QString& run, const QString& terminateAt, const QString& screen)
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
    ZqTest::AddSanitizerOptions(env,
        QStringLiteral("detect_leaks=1:new_delete_type_mismatch=0:abort_on_error=1:fast_unwind_on_malloc=0:"
                       "malloc_context_size=16"));
    // SIGTERM goes to the terminal itself, which then runs offscreen; otherwise it runs on Xvfb.
    if (!terminateAt.isEmpty())
        return ZqTest::RunGameTerminal(
            m_bundle, env, m_bundle.terminal(), { QStringLiteral("--game-mode") }, 200000, terminateAt);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return ZqTest::RunGameTerminal(m_bundle, env, m_xvfb,
        { QStringLiteral("-a"), QStringLiteral("-s"),
            QStringLiteral("-screen 0 %1x24").arg(screen.isEmpty() ? QStringLiteral("1280x900") : screen),
            m_bundle.terminal(), QStringLiteral("--game-mode") },
        480000, terminateAt);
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
        received.filter(QRegularExpression(QStringLiteral("^confirmation closed 1 deal form 0$"))).size(), 3);
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^added GBP short lot 100000 .*"))),
        qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^added AUD long lot 100000 .*"))),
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

    // For 30 s after the deals the Total is the sum of the rows' results at every reading, while
    // the results moved.
    const QStringList totals
        = ZqTest::FixtureValue(received, QStringLiteral("totals samples ")).split(QLatin1Char(' '));
    QCOMPARE(totals.size(), 5);
    QVERIFY2(totals.at(0).toInt() > 100 && totals.at(2).toInt() > 1, qPrintable(totals.join(' ')));
    QVERIFY2(totals.at(4) == QLatin1String("0"),
        qPrintable(ZqTest::FixtureValue(received, QStringLiteral("total mismatch "))));
    // A row's payback is what closing it now pays back: the position's commission while its result
    // is not above its fixed profit (none yet here), nothing above it; one value each way per row,
    // whatever else happens (the limits change among it).
    QHash<QString, QSet<QString>> paybacks;
    for (const QString& line : received.filter(QRegularExpression(QStringLiteral("^payback seen ")))) {
        const QStringList parts = line.mid(13).split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 5 + (parts.value(2) == QLatin1String("not") ? 1 : 0));
        const bool above = parts.at(2) == QLatin1String("above");
        paybacks[parts.at(0) + (above ? QStringLiteral(" above") : QStringLiteral(" not above"))]
            << parts.at(1);
        if (above)
            QCOMPARE(Number(parts.at(1)), 0.0);
        else
            QVERIFY2(Number(parts.at(1)) > 0, qPrintable(line));
    }
    QVERIFY(!paybacks.isEmpty());
    for (auto it = paybacks.cbegin(); it != paybacks.cend(); ++it)
        QVERIFY2(
            it.value().size() == 1, qPrintable(it.key() + QLatin1Char(' ') + it.value().values().join(' ')));
    const QStringList payback
        = ZqTest::FixtureValue(received, QStringLiteral("row payback ")).split(QStringLiteral(" to "));
    QCOMPARE(payback.size(), 2);
    const auto rule = [](const QString& reading) {
        const QStringList cells = reading.split(QLatin1Char('|'));
        return Number(cells.value(1)) > 0 ? Number(cells.value(0)) == 0 : Number(cells.value(0)) > 0;
    };
    QVERIFY2(rule(payback.at(0)) && rule(payback.at(1)), qPrintable(payback.join(" to ")));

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

    // The moment each of the seven confirmations had closed one tool-bar button was pressed once:
    // it was enabled and opened its form or its message at that press; each of the four buttons had
    // its turn, Close Position right after the first deal and Trade right after the last close.
    const QStringList presses = received.filter(QRegularExpression(QStringLiteral("^pressed ")));
    QCOMPARE(presses.size(), 7);
    QSet<QString> pressed;
    for (const QString& line : presses) {
        QVERIFY2(!line.endsWith(QLatin1String(" opened nothing")), qPrintable(line));
        pressed << line.mid(8).section(QStringLiteral(" after "), 0, 0);
    }
    QCOMPARE(pressed,
        QSet<QString>({ QStringLiteral("Trade"), QStringLiteral("Change Limits"),
            QStringLiteral("Close Position"), QStringLiteral("Report") }));
    QCOMPARE(
        received.filter(QRegularExpression(QStringLiteral("^press .* open before none enabled 1$"))).size(),
        7);
    // The first deal's row is selected once its confirmation has closed: Close Position acts on it.
    QVERIFY2(received.contains(QStringLiteral("pressed Close Position after deal EUR opened Gui::FormClose")),
        qPrintable(presses.join('\n')));
    QVERIFY2(received.contains(QStringLiteral("pressed Trade after close AUD opened Gui::FormDeal")),
        qPrintable(presses.join('\n')));

    // Three rows closed one after the other, each confirmed: the confirmation names the position's
    // own direction and the close's; at the close the money moves by the result and the payback
    // (the total less the commission the deal took when it was made), and over the three round
    // trips by the sum of the totals.
    const double start = Number(ZqTest::FixtureValue(received, QStringLiteral("panel money ")));
    double totalSum = 0;
    int held = 0;
    QList<double> balances;
    QStringList closes;
    for (const char* name : { "GBP", "EUR", "AUD" }) {
        const QString instrument = QLatin1String(name);
        const QStringList figures = ZqTest::FixtureValue(
            received, QStringLiteral("close confirmation ") + instrument + QLatin1Char(' '))
                                        .split(QLatin1Char('|'));
        QCOMPARE(figures.size(), 6);
        const QString own
            = instrument == QLatin1String("GBP") ? QStringLiteral("Sold") : QStringLiteral("Bought");
        const QString close
            = instrument == QLatin1String("GBP") ? QStringLiteral("Bought") : QStringLiteral("Sold");
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^%1 [0-9,]+ %2/?\\S* at [0-9.]+\\. Position closed: %3 [0-9,]+ "
                                    "\\S*%2\\S* at [0-9.]+$")
                         .arg(own, instrument, close))
                     .match(figures.at(0))
                     .hasMatch(),
            qPrintable(figures.at(0)));
        const double result = figures.at(1).toDouble();
        const double commission = figures.at(2).toDouble();
        const double returned = figures.at(3).toDouble();
        const double total = figures.at(4).toDouble();
        QVERIFY(commission < 0);
        QVERIFY(qAbs(total - (result + commission + returned)) < 0.005);
        QVERIFY(qAbs(Number(figures.at(5)) - total) < 0.005);
        const QStringList moved
            = ZqTest::FixtureValue(received, QStringLiteral("after close ") + instrument + QLatin1Char(' '))
                  .split(QLatin1Char(' '));
        QCOMPARE(moved.size(), 8);
        QCOMPARE(moved.at(3), QStringLiteral("0"));
        const double before = Number(moved.at(5));
        const double after = Number(moved.at(7));
        QVERIFY2(qAbs(after - before - (result + returned)) < 0.005,
            qPrintable(QStringLiteral("%1 %2 %3").arg(instrument, moved.join(' '), figures.join('|'))));
        totalSum += total;
        balances << after;
        closes << instrument;
        // The form's Total read at the click is what the close booked, when the close was dealt at
        // the price on the button (the replay moves each price a few times a minute, so the fill
        // may rarely come at the next one).
        const QStringList shown = ZqTest::FixtureValue(
            received, QStringLiteral("close form total ") + instrument + QLatin1Char(' '))
                                      .split(QLatin1Char('|'));
        QCOMPARE(shown.size(), 2);
        const double clicked = Number(shown.at(1));
        const double filled = Number(figures.at(0).section(QStringLiteral(" at "), -1));
        QVERIFY2(clicked > 0 && filled > 0, qPrintable(shown.join('|') + QLatin1Char(' ') + figures.at(0)));
        if (qAbs(clicked - filled) < 1e-9) {
            QVERIFY2(qAbs(Number(shown.at(0)) - total) < 0.005,
                qPrintable(QStringLiteral("%1 form %2 booked %3")
                               .arg(instrument, shown.join('|'), figures.join('|'))));
            ++held;
        }
    }
    QVERIFY2(held >= 2, qPrintable(QStringLiteral("%1 of 3 closes at the button's price").arg(held)));
    QVERIFY2(qAbs(balances.last() - start - totalSum) < 0.005,
        qPrintable(QStringLiteral("%1 %2 %3").arg(start).arg(balances.last()).arg(totalSum)));

    // The statement in its own window: the three deals and the three closes among its lines, each
    // close with the balance the panel showed after it; then given to the browser.
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("viewer inside ")), QStringLiteral("1"));
    const QStringList statement = received.filter(QRegularExpression(QStringLiteral("^viewer line ")));
    QString text;
    for (const QString& line : statement)
        text += line.mid(12) + QLatin1Char('\n');
    for (const char* word : { "EUR/USD", "GBP/USD", "AUD/USD", "BUY", "SELL", "Limits change" })
        QVERIFY2(text.contains(QLatin1String(word)), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Close position")), 3);
    QCOMPARE(text.count(QStringLiteral("New trade")), 3);
    QVERIFY2(text.contains(QString::number(rate, 'f', 5)) || text.contains(QString::number(rate, 'f', 6)),
        qPrintable(text));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const double balance : balances)
        QVERIFY2(text.contains(QLatin1Char('$') + english.toString(balance, 'f', 2)), qPrintable(text));
    const QString file = ZqTest::FixtureValue(received, QStringLiteral("viewer file "));
    QVERIFY2(file.startsWith(m_bundle.path()), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("browser asked")), qPrintable(log));
    QFile record(m_opened);
    QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(log));
    const QStringList urls = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(urls.contains(QUrl::fromLocalFile(file).toString()) || urls.contains(file),
        qPrintable(urls.join(' ')));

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

void tst_TradeRun::headersFitTheirSections_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1366 by 768") << "1366x768";
    QTest::newRow("1024 by 768") << "1024x768";
}

// The window filling the screen: every header of the positions panel within its section, the
// Total's figure inside the panel with no scroll bar.
void tst_TradeRun::headersFitTheirSections()
{
    QFETCH(QString, screen);
    const ZqTest::GameRun run = Run(QStringLiteral("ZQ_PROBE_HEADERS"), QString(), screen);
    QVERIFY(run.started);
    const QString& log = run.log;
    qInfo().noquote() << run.received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    const QStringList headers = run.received.filter(QRegularExpression(QStringLiteral("^header \\d ")));
    QCOMPARE(headers.size(), 8);
    for (const QString& line : headers) {
        // "header i text|text width|text height|section width|section height|cut"
        const QStringList parts = line.section(QLatin1Char(' '), 2).split(QLatin1Char('|'));
        QCOMPARE(parts.size(), 6);
        QVERIFY2(!parts.at(0).isEmpty(), qPrintable(line));
        QVERIFY2(parts.at(1).toDouble() <= parts.at(3).toDouble() + 0.5, qPrintable(line));
        QVERIFY2(parts.at(2).toDouble() <= parts.at(4).toDouble() + 0.5, qPrintable(line));
        QVERIFY2(parts.at(5) == QLatin1String("0"), qPrintable(line));
    }
    const QStringList total
        = ZqTest::FixtureValue(run.received, QStringLiteral("total right ")).split(QLatin1Char(' '));
    QCOMPARE(total.size(), 8);
    QVERIFY2(total.at(0).toDouble() <= total.at(2).toDouble(), qPrintable(total.join(' ')));
    QCOMPARE(total.at(5), QStringLiteral("0"));
    QVERIFY2(!qIsNaN(Number(total.at(7))), qPrintable(total.join(' ')));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(Sanitized(run), qPrintable(log));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_TradeRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_traderun.moc"
