/*
 * Runs a chart line's text export through a real X clipboard and checks each cell of the result.
 * The same binary plays two roles: the test slot starts it again under xvfb-run with --copy, a
 * kind and a precision, and that child builds the line, sets the clipboard and prints what xclip
 * returns. The parent then splits the child's standard output into rows and cells. Both sides work
 * from kTimes and the same price formulas, so a change to the points must also be made in the
 * expected values.
 */
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Before, after 2038 and with no time.
const std::vector<qint64> kTimes { 1709251200, 2208988800, -60 };

// The line's points: values with thousands to group, volumes too.
struct Series
{
    // Holds raw pointers to this object and to the storage of points, so a Series must stay where
    // it was built: a copy would still point into the original.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Series(int kind, int precision)
    {
        // Zeroing first also ends the name: the copy below writes the 12 bytes of six UTF-16 units
        // and no terminator.
        std::memset(&array, 0, sizeof array);
        const QString name = QStringLiteral("EURUSD");
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        array.name.period = { 'I', kind == 1 ? 0 : 60, 0 };
        array.item = this;
        array.dataKind = kind;
        array.precision = precision;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        for (size_t i = 0; i < kTimes.size(); ++i) {
            // The first point gets open 1234567.5, high 1234568.5, low 1234566.5, close 1234567.75
            // and volume 2345678.125; each later one is 1 higher throughout.
            const double v = 1234567.5 + double(i);
            points.push_back({ kTimes[i], v, v + 1, v - 1, v + 0.25, 2345678.125 + double(i) });
        }
        // Taken only after the loop, because push_back may move the storage and leave an earlier
        // pointer dangling.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// The child's side: a chart line of the kind on the kit's fake core, its text on the X
// clipboard, and what xclip reads back from there on standard output.
int CopyAndRead(int kind, int precision)
{
    ChartFixture chart;
    // Each failing step has its own exit code, 2 to 5, which tells the parent where the child
    // stopped.
    if (!chart.start())
        return 2;
    QWidget host;
    CRGraphWidget* widget = chart.create(&host);
    if (!widget)
        return 3;
    Series series(kind, precision);
    CRIndicator* group = widget->AddIndicator(&series);
    CRPrimitive* line
        = group->AddPrimitive(widget->GetArea(0)->GetLayers().front(), 0, 0, PRIMITIVE_INDICATOR);
    line->Create(&series.array);
    QString text;
    line->GetStringRepresentation(text);
    QApplication::clipboard()->setText(text);

    QProcess xclip;
    QEventLoop loop;
    // Connected before the start so that the end can't be missed. A quit that comes before exec()
    // has no effect, hence the state check before the loop is entered.
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o") });
    if (!xclip.waitForStarted(5000))
        return 4;
    // The clipboard is served from this event loop while xclip asks for it.
    if (xclip.state() != QProcess::NotRunning)
        loop.exec();
    const QByteArray read = xclip.readAllStandardOutput();
    std::fwrite(read.constData(), 1, size_t(read.size()), stdout);
    std::fflush(stdout);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(widget));
    return xclip.exitCode() == 0 ? 0 : 5;
}

// Gets the expected time from the system's date command in UTC, so it doesn't rest on Qt's own
// date code: 1709251200 gives 01/03/24 00:00:00. On a timeout the returned text matches no real
// cell.
QString DateText(qint64 t)
{
    QProcess date;
    date.start(QStringLiteral("date"),
        { QStringLiteral("-u"), QStringLiteral("-d"), QStringLiteral("@%1").arg(t),
            QStringLiteral("+%d/%m/%y %H:%M:%S") });
    if (!date.waitForFinished(5000))
        return QStringLiteral("<no date>");
    return QString::fromUtf8(date.readAllStandardOutput()).trimmed();
}

} // namespace

// A chart line's data as text on the X clipboard of an Xvfb that xvfb-run starts, read back
// with xclip, in the C and the Russian locale.
class tst_ChartCopy : public QObject
{
    Q_OBJECT
private slots:
    void textReachesTheClipboard_data();
    void textReachesTheClipboard();
};

// Each row's header fixes both the expected columns and the values looked up by name in the test.
void tst_ChartCopy::textReachesTheClipboard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("header");
    const QStringList bars { "TIME", "OPEN", "HIGH", "LOW", "CLOSE", "VALUE", "VOLUME", "SIGN", "POSITION" };
    QTest::newRow("bars") << 0 << 2 << "C" << bars;
    QTest::newRow("bars, Russian") << 0 << 2 << "ru_RU.UTF-8" << bars;
    QTest::newRow("indicator line") << 2 << 4 << "C" << QStringList { "TIME", "VALUE" };
    QTest::newRow("ticks, Russian") << 1 << 1 << "ru_RU.UTF-8" << QStringList { "TIME", "VOLUME" };
}

void tst_ChartCopy::textReachesTheClipboard()
{
    QFETCH(int, kind);
    QFETCH(int, precision);
    QFETCH(QString, language);
    QFETCH(QStringList, header);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QFAIL("xvfb-run and xclip are needed (scripts/setup installs them)");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any platform set for the parent, as the child must talk to the X server that
    // xvfb-run starts.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), language);
    // LC_ALL overrides LANG and the single categories, so an inherited value can't change the
    // child's number format.
    environment.insert(QStringLiteral("LC_ALL"), language);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("xvfb-run"),
        { QStringLiteral("-a"), QCoreApplication::applicationFilePath(), QStringLiteral("--copy"),
            QString::number(kind), QString::number(precision) });
    QVERIFY(child.waitForFinished(30000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    const QString text = QString::fromUtf8(child.readAllStandardOutput());

    QStringList rows = text.split(QLatin1Char('\n'));
    // Three points make five pieces: the header, three rows and the empty string after the last
    // newline.
    QCOMPARE(rows.size(), int(kTimes.size()) + 2);
    QCOMPARE(rows.takeLast(), QString());
    QCOMPARE(rows.takeFirst(), header.join(QLatin1Char('\t')) + QLatin1Char('\t'));
    // The system locale of the child, as the language names it: it groups thousands.
    QLocale locale(
        language == QLatin1String("C") ? QLocale::c() : QLocale(QLocale::Russian, QLocale::Russia));
    // QLocale::c() leaves out group separators by default; resetting the options turns them on,
    // giving 1,234,567.75 for the first close.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    for (size_t i = 0; i < kTimes.size(); ++i) {
        QStringList cells = rows.at(int(i)).split(QLatin1Char('\t'));
        // Each row ends with a tab, so splitting yields one extra, empty cell.
        QCOMPARE(cells.size(), header.size() + 1);
        QCOMPARE(cells.takeLast(), QString());
        // A negative time must come out as an empty cell.
        QCOMPARE(cells.at(0), kTimes[i] < 0 ? QString() : DateText(kTimes[i]));
        for (int c = 1; c < header.size(); ++c) {
            const double v = 1234567.5 + double(i);
            const QString& name = header.at(c);
            // CLOSE, VALUE, SIGN and POSITION all fall through to the close value.
            const double expected = name == QLatin1String("OPEN") ? v
                : name == QLatin1String("HIGH")                   ? v + 1
                : name == QLatin1String("LOW")                    ? v - 1
                : name == QLatin1String("VOLUME")                 ? 2345678.125 + double(i)
                                                                  : v + 0.25;
            QString number = locale.toString(expected, 'f', precision);
            // Only the no-break space is removed, so commas in the C locale stay in the volume.
            if (name == QLatin1String("VOLUME"))
                number.remove(QChar(0x00A0));
            QCOMPARE(cells.at(c), number);
            // Counts the digits after the decimal point: 1234567,75 has two.
            QCOMPARE(cells.at(c).section(locale.decimalPoint(), 1).size(), precision);
        }
    }
    // Under ru_RU only the volume cells lose their no-break group separators.
    const QStringList first = rows.at(0).split(QLatin1Char('\t'));
    // This is -1 for the indicator line, which has no volume column and skips the check.
    const int volume = int(header.indexOf(QStringLiteral("VOLUME")));
    if (volume > 0)
        QVERIFY(!first.at(volume).contains(QChar(0x00A0)));
    if (language != QLatin1String("C") && header.size() > 2)
        QVERIFY(first.at(1).contains(QChar(0x00A0)));
}

int main(int argc, char** argv)
{
    // Must come before qExec, which would otherwise try to read --copy as an option of its own.
    if (argc == 4 && std::strcmp(argv[1], "--copy") == 0) {
        QApplication app(argc, argv);
        return CopyAndRead(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    QApplication app(argc, argv);
    tst_ChartCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chartcopy.moc"
