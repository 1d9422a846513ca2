/*
 * Checks that a drop on a chart window becomes a DropCustomEvent holding its own copy of the
 * payload, and that CFindDateData copies, assigns and swaps by value. The symbol format carries a
 * count and a raw pointer, so small helpers pack and unpack such records inside a byte array. Two
 * tests build the event straight from a QDropEvent on the stack, while the drag test runs a real
 * QDrag and catches the posted event with an event filter. The tests share one chart fixture,
 * whose core is cleared after each run.
 */
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/widget/cfinddatedata.h"
#include "modules/chart/widget/dropcustomevent.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

const QString kSymbols = QStringLiteral("tavrin/symbol-indicator");

// The bytes hold only the address of the items, so the array must outlive every reader of the
// result.
QByteArray SymbolRecord(int32_t count, zqwcDataSourceItem* items)
{
    QByteArray bytes(int(sizeof(zqwcDataSourceList)), '\0');
    // Fields are copied by offset because a byte array promises no alignment for the record's
    // types.
    std::memcpy(bytes.data() + offsetof(zqwcDataSourceList, count), &count, sizeof count);
    std::memcpy(bytes.data() + offsetof(zqwcDataSourceList, items), &items, sizeof items);
    return bytes;
}

zqwcDataSourceItem Description(const QString& name)
{
    zqwcDataSourceItem item;
    std::memset(&item, 0, sizeof item);
    // Two bytes per UTF-16 unit and no terminator: "EURUSD" copies 12 bytes, and the zero fill
    // above ends the string. The name must therefore be shorter than the field.
    std::memcpy(item.instrument.name, name.utf16(), size_t(name.size()) * 2);
    return item;
}

QString NameOf(const zqwcDataSourceItem& item)
{
    return QString::fromUtf16(item.instrument.name);
}

// Reads the records a symbol list names, as the chart's drop handler does.
QStringList NamesIn(const QByteArray& bytes)
{
    // With a count of 0 the loop never runs and the pointer is not followed.
    int32_t count = 0;
    zqwcDataSourceItem* items = nullptr;
    std::memcpy(&count, bytes.constData() + offsetof(zqwcDataSourceList, count), sizeof count);
    std::memcpy(&items, bytes.constData() + offsetof(zqwcDataSourceList, items), sizeof items);
    QStringList names;
    for (int32_t i = 0; i < count; ++i)
        names << NameOf(items[i]);
    return names;
}

// Runs a check on every posted drop a widget receives.
class DropWatch : public QObject
{
public:
    // Must be set before the filter is installed, since calling an empty std::function throws.
    std::function<void(const DropCustomEvent&)> check;
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type number is the only proof that the downcast below is valid.
        if (event->type() == QEvent::Type(DropCustomEvent::kType)) {
            ++seen;
            check(*static_cast<DropCustomEvent*>(event));
        }
        // Returning false lets the event go on to the chart, so its own handler still runs.
        return false;
    }
};

} // namespace

// Drops on chart windows: copied whole and posted, so they outlive the drag and its source.
class tst_ChartDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void cleanup() { m_fixture.core().clear(); }
    void otherFormatsAreCopied();
    void symbolsFromOutsideAreSkipped_data();
    void symbolsFromOutsideAreSkipped();
    void dragBetweenTwoCharts();
    void findDateData();

private:
    ChartFixture m_fixture;
};

void tst_ChartDrop::otherFormatsAreCopied()
{
    QMimeData data;
    // The length is explicit because the data starts with a zero byte; without it the array would
    // be empty.
    const QByteArray binary("\0\1\2\xff tail", 9);
    data.setData(QStringLiteral("application/x-binary"), binary);
    data.setText(QStringLiteral("EURUSD"));
    QDropEvent drop(QPointF(12, 34), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    const DropCustomEvent event(&drop);
    QCOMPARE(int(event.type()), 1006);
    QCOMPARE(event.GetValue(), -1);
    QCOMPARE(event.GetData(), nullptr);
    QCOMPARE(event.GetPos(), QPoint(12, 34));
    QVERIFY(event.GetDescriptions().empty());
    QCOMPARE(event.encodedData(QStringLiteral("application/x-binary")), binary);
    QCOMPARE(event.encodedData(QStringLiteral("text/plain")), QByteArray("EURUSD"));
    QVERIFY(event.provides(QStringLiteral("application/x-binary")));
    // Format names are matched with their case.
    QVERIFY(!event.provides(QStringLiteral("Application/X-Binary")));
    QVERIFY(!event.provides(kSymbols));
}

void tst_ChartDrop::symbolsFromOutsideAreSkipped_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one record") << 1;
    // An empty list must be skipped with the same warning, so the count is not what decides.
    QTest::newRow("none") << 0;
}

// Without a drag of this program the record names memory the chart cannot read.
void tst_ChartDrop::symbolsFromOutsideAreSkipped()
{
    QFETCH(int, count);
    zqwcDataSourceItem item = Description(QStringLiteral("EURUSD"));
    QMimeData data;
    data.setData(kSymbols, SymbolRecord(count, &item));
    data.setText(QStringLiteral("kept"));
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Has to precede the constructor that logs the warning; the test also fails if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipped.*symbol-indicator")));
    const DropCustomEvent event(&drop);
    QVERIFY(!event.provides(kSymbols));
    QVERIFY(event.GetDescriptions().empty());
    QCOMPARE(event.encodedData(QStringLiteral("text/plain")), QByteArray("kept"));
}

// A real drag of this program from one chart window to another, on an Xvfb that xvfb-run starts
// (the offscreen platform has no drag): the posted drop still names valid records after the
// source freed its own.
void tst_ChartDrop::dragBetweenTwoCharts()
{
    // On another platform the test runs itself again as a child process, limited to this function.
    // The child's environment selects xcb, so it passes this branch by and does the real drag; its
    // exit code, 0 when nothing failed, becomes the result here.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QFAIL("xvfb-run is needed (scripts/setup installs it)");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral("xvfb-run"),
            { QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                QStringLiteral("dragBetweenTwoCharts") });
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        return;
    }
    QWidget from;
    QWidget to;
    from.setGeometry(0, 0, 300, 200);
    to.setGeometry(400, 0, 300, 200);
    CRGraphWidget* source = m_fixture.create(&from);
    CRGraphWidget* target = m_fixture.create(&to);
    QVERIFY(source && target);
    source->resize(300, 200);
    target->resize(300, 200);
    from.show();
    to.show();
    QVERIFY(QTest::qWaitForWindowExposed(&to));

    auto records = std::make_unique<zqwcDataSourceItem[]>(2);
    records[0] = Description(QStringLiteral("EURUSD"));
    records[1] = Description(QStringLiteral("Moving Average"));
    QStringList names;
    QByteArray copiedText;
    DropWatch watch;
    // Runs when the event is delivered, not here. A failing QCOMPARE inside leaves only the
    // lambda, but still marks the test as failed.
    watch.check = [&](const DropCustomEvent& event) {
        names = NamesIn(event.encodedData(kSymbols));
        copiedText = event.encodedData(QStringLiteral("text/plain"));
        QCOMPARE(int(event.GetDescriptions().size()), 2);
    };
    target->installEventFilter(&watch);

    // The drag takes ownership of the mime data, but not of the records its bytes point to.
    auto* data = new QMimeData;
    data->setData(kSymbols, SymbolRecord(2, records.get()));
    data->setText(QStringLiteral("two"));
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    QWindow* window = to.windowHandle();
    const QPoint at = target->mapTo(&to, QPoint(150, 100));
    // exec() blocks in an event loop of its own, so the mouse input is queued beforehand and plays
    // inside that loop.
    QTimer::singleShot(0, [window, at] {
        QTest::mouseMove(window, at);
        QTest::mouseMove(window, at + QPoint(1, 1));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(1, 1));
    });
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    // The source is done with its records before the chart handles the drop.
    std::memset(records.get(), 0xAB, 2 * sizeof(zqwcDataSourceItem));
    // From here on the names can come out right only if the event copied the items themselves and
    // points its record at those copies.
    records.reset();
    // Keeps the event loop running until the posted drop is delivered.
    QTRY_COMPARE(watch.seen, 1);
    QCOMPARE(action, Qt::CopyAction);
    QCOMPARE(names, QStringList({ "EURUSD", "Moving Average" }));
    QCOMPARE(copiedText, QByteArray("two"));
    // Both charts are deleted by message while their host widgets are still alive.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(source));
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(target));
}

// A fresh object has the flag set and an invalid date. The chosen one differs in both, so a copy
// that lost either member would show.
void tst_ChartDrop::findDateData()
{
    const GraphModule::CFindDateData fresh;
    QVERIFY(fresh.IsSaveDateTime());
    QVERIFY(!fresh.GetSavedDateTime().isValid());

    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    GraphModule::CFindDateData chosen;
    chosen.SetSavedDateTime(when);
    chosen.SetSaveDateTime(false);
    GraphModule::CFindDateData copy(chosen);
    QCOMPARE(copy.GetSavedDateTime(), when);
    QVERIFY(!copy.IsSaveDateTime());

    GraphModule::CFindDateData assigned;
    assigned = chosen;
    QCOMPARE(assigned.GetSavedDateTime(), when);
    QVERIFY(!assigned.IsSaveDateTime());
    // Self-assignment must leave the date intact.
    assigned = assigned;
    QCOMPARE(assigned.GetSavedDateTime(), when);

    GraphModule::CFindDateData other;
    // Swapping with a fresh object shows both directions: one side gains the date and the cleared
    // flag, the other falls back to the defaults.
    other.Swap(assigned);
    QCOMPARE(other.GetSavedDateTime(), when);
    QVERIFY(!other.IsSaveDateTime());
    QVERIFY(assigned.IsSaveDateTime());
    QVERIFY(!assigned.GetSavedDateTime().isValid());
}

// The generated main accepts function names as arguments, which the drag test's child process
// relies on.
QTEST_MAIN(tst_ChartDrop)
#include "tst_chartdrop.moc"
