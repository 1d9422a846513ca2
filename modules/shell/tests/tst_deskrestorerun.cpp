// The whole terminal started twice with --game-mode and the real modules of the default desk. In
// the first start a probe module changes the desk as a user does: it drags two splitter handles,
// clicks a chart tab, zooms two charts out with the keys and scrolls the quotes list with the
// wheel, reads what the desk shows and exits through the File menu. The game account's desk file
// is written; the second start reads it back, and the probe reads the same splitter sizes, quotes
// frame, chart tab, bars on screen of every chart and quotes scroll position. Two horizontal lines
// drawn with the mouse in the first start, one dragged and one recoloured through its form, come
// back in the second at their prices and colours: drawn on the chart once its price range is
// widened, one deleted with the Delete key and brought back with Ctrl+Z.

#include "testsupport/gamebundle.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <algorithm>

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

// The horizontal lines of a desk file: colour and price of each, in file order.
QStringList HorizontalLines(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return { QStringLiteral("unreadable") };
    QStringList lines;
    const QDomNodeList studies = document.elementsByTagName(QStringLiteral("LsForDataPointArray"));
    for (int i = 0; i < studies.size(); ++i) {
        const QDomElement study = studies.at(i).toElement();
        // The desk writes the kind's blank as "&nbsp;".
        if (!study.attribute(QStringLiteral("NameLs")).startsWith(QLatin1String("Horizontal")))
            continue;
        const QDomElement line = study.firstChildElement(QStringLiteral("LineStudies"));
        const QDomElement point = line.firstChildElement(QStringLiteral("ControlPoint"));
        const QRgb colour = QRgb(line.attribute(QStringLiteral("Color")).toLongLong()) & 0xffffff;
        lines << QStringLiteral("#%1 %2")
                     .arg(colour, 6, 16, QLatin1Char('0'))
                     .arg(point.attribute(QStringLiteral("Value")));
    }
    return lines;
}

// The colours of the lines a reading found on the chart.
QSet<QString> Colours(const QStringList& received, const QString& prefix)
{
    QSet<QString> colours;
    for (const QString& line : Starting(received, prefix))
        if (!line.startsWith(QLatin1String("count ")))
            colours << line.section(QLatin1Char(' '), 1, 1);
    return colours;
}

QSet<QString> Colours(const QStringList& lines)
{
    QSet<QString> colours;
    for (const QString& line : lines)
        colours << line.section(QLatin1Char(' '), 0, 0);
    return colours;
}

} // namespace

void tst_DeskRestoreRun::deskComesBackAsLeft()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libDeskRestoreProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDrawingModule.so"), QStringLiteral("libDrawingModule.so")));
    const QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    QProcessEnvironment changing = env;
    changing.insert(QStringLiteral("ZQ_DESK_RESTORE_CHANGE"), QStringLiteral("1"));

    const ZqTest::GameRun first = ZqTest::RunGameTerminal(
        bundle, changing, bundle.terminal(), { QStringLiteral("--game-mode") }, 240000);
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
    // Two lines, the dragged one in the new line's colour and the other one in the colour its form
    // gave it, both drawn on the chart.
    const QStringList drawn = HorizontalLines(desk);
    const QString fresh = QStringLiteral("#2b339f");
    QCOMPARE(drawn.size(), 2);
    const QSet<QString> colours = Colours(drawn);
    QCOMPARE(colours.size(), 2);
    QVERIFY2(colours.contains(fresh), qPrintable(drawn.join(' ')));
    QVERIFY2(Colours(first.received, QStringLiteral("lines ")).contains(colours), qPrintable(first.log));
    const QString recoloured
        = *std::find_if(colours.begin(), colours.end(), [&](const QString& c) { return c != fresh; });
    QVERIFY(QFile::remove(bundle.recordFile()));

    QProcessEnvironment deleting = env;
    deleting.insert(QStringLiteral("ZQ_DESK_RESTORE_DELETE"), recoloured);
    const ZqTest::GameRun second = ZqTest::RunGameTerminal(
        bundle, deleting, bundle.terminal(), { QStringLiteral("--game-mode") }, 240000);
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
    // Both lines drawn once the price range takes them in; the recoloured one gone after Delete and
    // back after Ctrl+Z, the other one drawn throughout; the desk keeps both as they were.
    QVERIFY2(Colours(second.received, QStringLiteral("shown ")).contains(colours), qPrintable(second.log));
    const QSet<QString> deleted = Colours(second.received, QStringLiteral("deleted "));
    QVERIFY2(deleted.contains(fresh) && !deleted.contains(recoloured), qPrintable(second.log));
    QVERIFY2(Colours(second.received, QStringLiteral("undone ")).contains(colours), qPrintable(second.log));
    QCOMPARE(HorizontalLines(desk), drawn);
    QVERIFY2(!first.output.contains("ERROR: AddressSanitizer") && !first.output.contains("runtime error"),
        qPrintable(first.log));
    QVERIFY2(!second.output.contains("ERROR: AddressSanitizer") && !second.output.contains("runtime error"),
        qPrintable(second.log));
}

QTEST_GUILESS_MAIN(tst_DeskRestoreRun)
#include "tst_deskrestorerun.moc"
