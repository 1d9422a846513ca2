// The whole terminal started twice with --game-mode and the real modules of the default desk. In
// the first start a probe module changes the desk as a user does: it drags two splitter handles,
// clicks a chart tab, zooms two charts out with the keys and scrolls the quotes list with the
// wheel, reads what the desk shows and exits through the File menu. The game account's desk file
// is written; the second start reads it back, and the probe reads the same splitter sizes, quotes
// frame, chart tab, bars on screen of every chart and quotes scroll position.

#include "testsupport/gamebundle.h"

#include <QFile>
#include <QtTest>

class tst_DeskRestoreRun : public QObject
{
    Q_OBJECT

private slots:
    void deskComesBackAsLeft();
};

namespace {

// The probe's last reading, without its prefix.
QStringList State(const QStringList& received)
{
    QStringList state;
    for (const QString& line : received)
        if (line.startsWith(QLatin1String("state ")))
            state << line.mid(6);
    return state;
}

QStringList Starting(const QStringList& lines, const QString& prefix)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}

// Numbers of a line, such as the sizes of a splitter.
QList<int> Numbers(const QString& text)
{
    QList<int> numbers;
    const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().toInt();
    return numbers;
}

// The same numbers within a pixel.
bool Near(const QList<int>& left, const QList<int>& right)
{
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i)
        if (qAbs(left[i] - right[i]) > 1)
            return false;
    return true;
}

} // namespace

void tst_DeskRestoreRun::deskComesBackAsLeft()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libDeskRestoreProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    const QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    QProcessEnvironment changing = env;
    changing.insert(QStringLiteral("ZQ_DESK_RESTORE_CHANGE"), QStringLiteral("1"));

    const ZqTest::GameRun first = ZqTest::RunGameTerminal(
        bundle, changing, bundle.terminal(), { QStringLiteral("--game-mode") }, 150000);
    QVERIFY(first.started);
    qInfo().noquote() << first.received.join('\n');
    QVERIFY2(first.finished && first.cleanExit, qPrintable(first.log));
    QVERIFY2(first.received.contains(QStringLiteral("exit question 1")), qPrintable(first.log));
    const QStringList before = Starting(first.received, QStringLiteral("before "));
    const QStringList left = State(first.received);
    QVERIFY2(!before.isEmpty() && left.size() == before.size(), qPrintable(first.log));
    // Each change took: the splitters, the tab and the zoom differ from the default desk's, and the
    // list is scrolled.
    QVERIFY2(left != before, qPrintable(first.log));
    const QString tab = ZqTest::FixtureValue(left, QStringLiteral("tab "));
    QCOMPARE(Numbers(tab).value(0), 2);
    QVERIFY(ZqTest::FixtureValue(before, QStringLiteral("tab ")) != tab);
    const QList<int> scroll = Numbers(ZqTest::FixtureValue(left, QStringLiteral("quotes scroll ")));
    QVERIFY2(scroll.value(0) > 0, qPrintable(left.join('\n')));
    QVERIFY(ZqTest::FixtureValue(before, QStringLiteral("zoom 0 "))
        != ZqTest::FixtureValue(left, QStringLiteral("zoom 0 ")));
    QVERIFY(ZqTest::FixtureValue(before, QStringLiteral("zoom 2 "))
        != ZqTest::FixtureValue(left, QStringLiteral("zoom 2 ")));
    QVERIFY(ZqTest::FixtureValue(before, QStringLiteral("quotes frame "))
        != ZqTest::FixtureValue(left, QStringLiteral("quotes frame ")));
    const QString desk = bundle.userData() + QStringLiteral("/users/GameMode/userdesktop.xml");
    // The desk file names the chart in front and the list's top row.
    QFile deskFile(desk);
    QVERIFY(deskFile.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(deskFile.readAll());
    QVERIFY2(written.contains(QRegularExpression(QStringLiteral("CurrentInstrument=\"[^\"]+\""))),
        qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("TopRow=\"%1\"").arg(scroll.value(2))), qPrintable(written));
    QVERIFY(QFile::remove(bundle.recordFile()));

    const ZqTest::GameRun second
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 150000);
    QVERIFY(second.started);
    qInfo().noquote() << second.received.join('\n');
    QVERIFY2(second.finished && second.cleanExit, qPrintable(second.log));
    const QStringList restored = State(second.received);
    QCOMPARE(restored.size(), left.size());
    for (int i = 0; i < left.size(); ++i) {
        // Sizes within a pixel; the tab, the bars on screen and the list's top row exactly.
        const QString& was = left[i];
        const QString& is = restored[i];
        if (was.startsWith(QLatin1String("splitter ")) || was.startsWith(QLatin1String("quotes frame "))
            || was.startsWith(QLatin1String("window ")))
            QVERIFY2(Near(Numbers(was), Numbers(is)), qPrintable(was + QStringLiteral(" / ") + is));
        else
            QCOMPARE(is, was);
    }
    QVERIFY2(!first.output.contains("ERROR: AddressSanitizer") && !first.output.contains("runtime error"),
        qPrintable(first.log));
    QVERIFY2(!second.output.contains("ERROR: AddressSanitizer") && !second.output.contains("runtime error"),
        qPrintable(second.log));
}

QTEST_GUILESS_MAIN(tst_DeskRestoreRun)
#include "tst_deskrestorerun.moc"
