// CPU time per quote of the quotes table at level 5, shown offscreen and painting in this
// process, against a QTreeView of twelve columns over a QStandardItemModel given the same texts:
// 100 instruments, 1,000 quotes a second round-robin for 20 seconds (or the seconds given).
// Then the table's set-up at 1,000 and 3,000 instruments (medians of five processes each, started
// again from this program with --setup N): the time and the resident memory from the table's
// creation to its first paint with every instrument listed and the rows on screen with their
// delete buttons, against a QTreeView over a QStandardItemModel of the same rows and columns made
// and shown alike, both per instrument.
// The module runs on the test kit's core with the link module's day extremes played by it.

#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "modules/quotes/tests/quotestablefixture.h"
#include "modules/quotes/view/table.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <list>
#include <vector>

namespace {

// 100 for the quotes run, the count given for a set-up run.
int g_instruments = 100;
constexpr int kQuotesPerSecond = 1000;
constexpr int kColumns = 12;
constexpr int kDeleteColumn = 11;
constexpr int kSetUpProcesses = 5;
constexpr double kOpen = 1.20000;
constexpr double kHigh = 1.30000;
constexpr double kLow = 1.10000;

double CpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Quote
{
    int row;
    qint64 time;
    double close;
};

// Feeds `count` quotes at the set rate from the event loop, `deliver` handing each on; answers
// the process's CPU seconds from the first quote until the loop has painted after the last.
double Run(const std::vector<Quote>& quotes, const std::function<void(const Quote&)>& deliver)
{
    size_t sent = 0;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const size_t due = std::min(quotes.size(), size_t(clock.elapsed()) * kQuotesPerSecond / 1000);
        while (sent < due)
            deliver(quotes[sent++]);
        if (sent == quotes.size()) {
            tick.stop();
            QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        }
    });
    const double begin = CpuSeconds();
    clock.start();
    tick.start();
    QApplication::exec();
    return CpuSeconds() - begin;
}

QString Price(double value)
{
    return QString::number(value, 'f', 5);
}

QString Time(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("hh:mm:ss"));
}

// The process's resident memory now, in bytes.
double ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
    }
    return 0;
}

// The anchor's rows, the instrument's name and "n/a" in every other column, shown in a tree view.
void ShowAnchor(QStandardItemModel& model, QTreeView& view, const std::vector<QByteArray>& names, QSize size)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setItem(row, 0, new QStandardItem(QString::fromLatin1(names[size_t(row)])));
        for (int column = 1; column < model.columnCount(); ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("n/a")));
    }
    view.setRootIsDecorated(false);
    view.setModel(&model);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool setUp = argc > 2 && std::strcmp(argv[1], "--setup") == 0;
    if (setUp)
        g_instruments = std::max(1, std::atoi(argv[2]));
    const int seconds = !setUp && argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    std::list<QuotesTable::Listed> listed;
    std::vector<QByteArray> names;
    for (int i = 0; i < g_instruments; ++i) {
        names.push_back(QByteArray("INS") + QByteArray::number(i));
        listed.emplace_back(i + 1, names.back().constData(), names.back().constData(), "", "");
    }
    ZqTest::FakeCore core;
    core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    core.answer(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, [&listed](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::InstrumentPositions positions;
        int at = 0;
        for (const QuotesTable::Listed& instrument : listed)
            positions.push_back({ at++, &instrument });
        reinterpret_cast<Common::InstrumentsManagerObserver*>(p1)->OnAppendInstruments(positions);
        return 0;
    });
    void* link = core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    core.answer(link, ZQTR_GET_ELST_DATA, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        zqtrElstData extremes {};
        extremes.open = kOpen;
        extremes.high = kHigh;
        extremes.low = kLow;
        extremes.highTime = 3600;
        extremes.lowTime = 7200;
        std::memcpy(reinterpret_cast<void*>(p2), &extremes, sizeof extremes);
        return 0;
    });
    QWidget mainWindow;
    void* window = core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    core.answer(window, MWI_GET_WINDOW_HANDLE, [&mainWindow](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<QWidget**>(p1) = &mainWindow;
        return 0;
    });
    ::Initialize(core.send(), core.handle(), nullptr);
    QuotesTable::Send(CORE_CREATE_INTERFACE);
    QuotesTable::Send(CORE_START_MODULE);
    QuotesTable::Send(CORE_MAIN_WINDOW_IS_LOADING);
    QuotesTable::Module()->GetProvider<levels::LevelsManager>()->ChangeLevel(5);

    if (setUp) {
        // The anchor first, kept while the table is made, so that neither takes the other's
        // freed memory.
        double before = ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        QStandardItemModel plain(g_instruments, kColumns);
        QTreeView plainView;
        ShowAnchor(plain, plainView, names, QSize(1000, 2200));
        const double anchorSeconds = Seconds(clock);
        const double anchorBytes = ResidentBytes() - before;

        before = ResidentBytes();
        clock.restart();
        QWidget host;
        host.resize(1000, 2200);
        QWidget toolbarHost;
        zqwcCreateComponent create { &host, &toolbarHost, nullptr, 0 };
        QuotesTable::Send(ZQ_WINDOW_COMPONENT_CREATE, QuotesTable::P(&create));
        auto* table = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(create.component));
        if (!table)
            return 1;
        QuotesTable::Send(MWI_FILL_DEFAULT_INSTRUMENTS, QuotesTable::P(create.component));
        table->resize(host.size());
        host.show();
        QCoreApplication::processEvents();
        const double projectSeconds = Seconds(clock);
        const double projectBytes = ResidentBytes() - before;
        if (table->model()->rowCount() < g_instruments) {
            std::fprintf(
                stderr, "the table lists %d of %d instruments\n", table->model()->rowCount(), g_instruments);
            return 1;
        }
        // Each row on screen shows its delete button, as the user sees the table.
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex cell = table->model()->index(row, kDeleteColumn);
            if (!table->viewport()->rect().intersects(table->visualRect(cell)))
                continue;
            const QWidget* button = table->indexWidget(cell);
            if (!button || !button->isVisible()) {
                std::fprintf(stderr, "row %d on screen has no delete button\n", row);
                return 1;
            }
        }
        std::printf("setup %d %.6f %.6f %.0f %.0f\n", g_instruments, projectSeconds, anchorSeconds,
            projectBytes, anchorBytes);
        host.hide();
        QuotesTable::Send(ZQ_WINDOW_COMPONENT_DELETE, QuotesTable::P(create.component));
        QuotesTable::Send(CORE_STOP_MODULE);
        return 0;
    }

    // Round-robin quotes, one a millisecond of game time, walking inside the day's range.
    std::vector<Quote> quotes;
    const int count = seconds * kQuotesPerSecond;
    std::vector<double> last(g_instruments, kOpen);
    for (int n = 0; n < count; ++n) {
        const int row = n % g_instruments;
        last[size_t(row)] += ((n * 7919) % 11 - 5) * 0.00001;
        quotes.push_back({ row, 1704067200 + n / 10, last[size_t(row)] });
    }

    // The project: the module's table in a host of the size a desk gives it.
    QWidget host;
    host.resize(1000, 2200);
    QWidget toolbarHost;
    zqwcCreateComponent create { &host, &toolbarHost, nullptr, 0 };
    QuotesTable::Send(ZQ_WINDOW_COMPONENT_CREATE, QuotesTable::P(&create));
    auto* table = dynamic_cast<components::Table*>(
        static_cast<QuotesModule::TableComponentInterface*>(create.component));
    if (!table) {
        std::fprintf(stderr, "no quotes table\n");
        return 1;
    }
    QuotesTable::Send(MWI_FILL_DEFAULT_INSTRUMENTS, QuotesTable::P(create.component));
    table->resize(host.size());
    host.show();
    auto storage = QuotesTable::Module()->GetProvider<Common::InstrumentsStorage>();
    std::vector<Common::CommonInstrument*> instruments;
    std::vector<zqtrUpdateQuote> records(g_instruments);
    for (int i = 0; i < g_instruments; ++i) {
        instruments.push_back(
            storage->GetInstrumentByIdentifier(QString::fromLatin1(names[size_t(i)])).get());
        std::memset(static_cast<void*>(&records[size_t(i)]), 0, sizeof(zqtrUpdateQuote));
        records[size_t(i)].key = instruments.back()->GetInstrumentName();
    }
    QCoreApplication::processEvents();
    const double project = Run(quotes, [&](const Quote& quote) {
        zqtrUpdateQuote& record = records[size_t(quote.row)];
        record.candle.time = quote.time;
        record.candle.close = quote.close;
        instruments[size_t(quote.row)]->SetQuote(&record);
    });
    host.hide();
    // The table must show what the anchor is given, or the figure measures nothing.
    const QAbstractItemModel* shown = table->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QByteArray name = shown->index(row, 0).data().toString().toLatin1();
        if (name.isEmpty())
            continue; // the input row of level 5
        const int at = int(std::find(names.begin(), names.end(), name) - names.begin());
        const Quote& last = quotes[size_t(count - g_instruments + at)];
        if (at >= g_instruments || shown->index(row, 1).data().toString() != Price(last.close)) {
            std::fprintf(stderr, "row %d (%s) shows %s\n", row, name.constData(),
                qPrintable(shown->index(row, 1).data().toString()));
            return 1;
        }
    }

    // The anchor: the same rows and texts, made before the run, set into a plain model.
    std::vector<std::vector<QString>> texts;
    {
        std::vector<double> previous1(g_instruments, 0), previous2(g_instruments, 0);
        for (const Quote& quote : quotes) {
            const size_t r = size_t(quote.row);
            texts.push_back({ Price(quote.close), Time(quote.time),
                QString::number((quote.close - kOpen) / kOpen * 100.0, 'f', 2),
                previous1[r] ? Price(previous1[r]) : QStringLiteral("n/a"),
                previous2[r] ? Price(previous2[r]) : QStringLiteral("n/a"), Time(3600), Price(kHigh),
                Time(7200), Price(kLow), Price(kOpen) });
            previous2[r] = previous1[r];
            previous1[r] = quote.close;
        }
    }
    QStandardItemModel model(g_instruments, kColumns);
    QTreeView view;
    ShowAnchor(model, view, names, host.size());
    size_t at = 0;
    const double anchor = Run(quotes, [&](const Quote& quote) {
        const std::vector<QString>& row = texts[at++];
        for (int column = 1; column <= int(row.size()); ++column)
            model.item(quote.row, column)->setText(row[size_t(column - 1)]);
    });
    view.hide();

    QuotesTable::Send(ZQ_WINDOW_COMPONENT_DELETE, QuotesTable::P(create.component));
    QuotesTable::Send(CORE_STOP_MODULE);
    std::printf("project quotes table     %10.3f s cpu  %10.1f us/quote\n", project, project * 1e6 / count);
    std::printf("anchor  QStandardItemModel %8.3f s cpu  %10.1f us/quote\n", anchor, anchor * 1e6 / count);

    // The set-up at the sizes a user reaches, each in fresh processes of this program: a set-up is
    // one sample, so each size takes the medians of several processes, the project's and the
    // anchor's figures of one process side by side.
    struct SetUpRow
    {
        int count;
        double time;
        double memory;
    };
    std::vector<SetUpRow> setUps;
    for (const int count : { 1000, 3000 }) {
        std::vector<double> projectTimes, anchorTimes, projectMemory, anchorMemory, timeRatios, memoryRatios;
        for (int run = 0; run < kSetUpProcesses; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--setup"), QString::number(count) });
            if (!child.waitForFinished(600000) || child.exitCode() != 0) {
                std::fprintf(stderr, "the set-up of %d instruments did not finish\n", count);
                return 1;
            }
            const QList<QByteArray> fields
                = child.readAllStandardOutput().trimmed().split('\n').back().split(' ');
            if (fields.size() != 6 || fields[0] != "setup") {
                std::fprintf(stderr, "the set-up of %d instruments printed no figures\n", count);
                return 1;
            }
            projectTimes.push_back(fields[2].toDouble());
            anchorTimes.push_back(fields[3].toDouble());
            projectMemory.push_back(fields[4].toDouble());
            anchorMemory.push_back(fields[5].toDouble());
            timeRatios.push_back(projectTimes.back() / anchorTimes.back());
            memoryRatios.push_back(projectMemory.back() / std::max(1.0, anchorMemory.back()));
        }
        const double projectSeconds = Median(projectTimes);
        const double anchorSeconds = Median(anchorTimes);
        const double projectBytes = Median(projectMemory);
        const double anchorBytes = Median(anchorMemory);
        std::printf("project set-up %5d instruments %9.1f ms %9.1f MB  (%.1f us, %.0f bytes an instrument)\n",
            count, projectSeconds * 1e3, projectBytes / 1e6, projectSeconds * 1e6 / count,
            projectBytes / count);
        std::printf("anchor  set-up %5d instruments %9.1f ms %9.1f MB  (%.1f us, %.0f bytes an instrument)\n",
            count, anchorSeconds * 1e3, anchorBytes / 1e6, anchorSeconds * 1e6 / count, anchorBytes / count);
        std::printf(
            "        set-up %5d instruments, each process's time ratio %.2f-%.2f, memory ratio %.2f-%.2f\n",
            count, *std::min_element(timeRatios.begin(), timeRatios.end()),
            *std::max_element(timeRatios.begin(), timeRatios.end()),
            *std::min_element(memoryRatios.begin(), memoryRatios.end()),
            *std::max_element(memoryRatios.begin(), memoryRatios.end()));
        setUps.push_back({ count, Median(timeRatios), Median(memoryRatios) });
    }

    std::printf("ratio quotes_cpu_per_quote_vs_qtreeview %.2f goal <=2\n", project / anchor);
    for (const SetUpRow& row : setUps) {
        std::printf("ratio quotes_setup_time_%d_vs_qtreeview %.2f goal <=1.5\n", row.count, row.time);
        std::printf("ratio quotes_setup_memory_%d_vs_qtreeview %.2f goal <=1.5\n", row.count, row.memory);
    }
    return 0;
}
