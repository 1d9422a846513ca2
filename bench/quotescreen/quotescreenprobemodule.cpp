// A probe module the quote-to-screen bench loads into the terminal. Once the main window is up it
// finds the quotes table (the "QuoteVantorTable" frame's view) and the chart windows, watches
// their paint events and writes one line an event to the file descriptor named by
// ZQ_PAINT_PROBE_FD, with CLOCK_MONOTONIC nanoseconds:
//   "table <start> <end> <text>"  a paint of the table that covers the watched row, from its
//                                 start to the end of the view's own painting; <text> is the
//                                 row's Mid as the table shows it while it paints
//   "chart <start> <end>"         a paint of a chart window, the same way
//   "model <time> <time> <text>"  the table's model changed the watched row
//   "ready"                       once the table's row and a shown chart are watched (charts
//                                 made later are not watched)
// The watched row is the instrument named by ZQ_PAINT_PROBE_ROW ("EUR/USD" unless set).

#include "framework/module/moduleexports.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

const char* const kWatched = "quoteScreenWatched";
const int kMidColumn = 1;

qint64 Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QWidget* ChildOfClass(QWidget* under, const char* className)
{
    for (auto* child : under->findChildren<QWidget*>())
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    return nullptr;
}

// Times each paint of the watched widgets from its start to the end of the widget's own painting.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(int fd)
        : m_fd(fd)
        , m_row(qEnvironmentVariableIsSet("ZQ_PAINT_PROBE_ROW") ? qEnvironmentVariable("ZQ_PAINT_PROBE_ROW")
                                                                : QStringLiteral("EUR/USD"))
    {
        connect(&m_look, &QTimer::timeout, this, &PaintWatch::Look);
        m_look.start(200);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inside)
            return false;
        const bool table = watched == m_viewport;
        QByteArray text;
        if (table) {
            const QRect row = RowRect();
            if (row.isEmpty() || !static_cast<QPaintEvent*>(event)->region().intersects(row))
                return false;
            text = Mid();
        }
        // The event goes on to the widget's other filters and its handler here, so that the end
        // of its painting is seen.
        const qint64 start = Now();
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        const qint64 end = Now();
        Write((table ? QByteArray("table ") : QByteArray("chart ")) + QByteArray::number(start) + ' '
            + QByteArray::number(end) + (table ? ' ' + text : QByteArray()));
        return true;
    }

private:
    void Write(const QByteArray& line)
    {
        const QByteArray bytes = line + '\n';
        // A pipe takes a line this short whole; a bench that is gone hears no more.
        if (::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            m_look.stop();
    }

    QByteArray Mid() const
    {
        return m_view->model()->index(m_rowIndex, kMidColumn).data().toString().toLatin1();
    }

    // The watched row's rectangle in the viewport; empty while the row is not there.
    QRect RowRect()
    {
        QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
        if (!model)
            return QRect();
        if (m_rowIndex < 0 || m_rowIndex >= model->rowCount()
            || model->index(m_rowIndex, 0).data().toString() != m_row) {
            m_rowIndex = -1;
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data().toString() == m_row)
                    m_rowIndex = row;
            if (m_rowIndex < 0)
                return QRect();
        }
        const QRect first = m_view->visualRect(model->index(m_rowIndex, 0));
        return QRect(0, first.top(), m_viewport->width(), first.height());
    }

    void WatchTable(QAbstractItemView* view)
    {
        m_view = view;
        m_viewport = view->viewport();
        m_viewport->installEventFilter(this);
        connect(view->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                if (m_view && m_rowIndex >= first.row() && m_rowIndex <= last.row()
                    && kMidColumn >= first.column() && kMidColumn <= last.column()) {
                    const QByteArray at = QByteArray::number(Now());
                    Write("model " + at + ' ' + at + ' ' + Mid());
                }
            });
    }

    void Look()
    {
        bool chartShown = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!m_view)
                if (auto* frame = top->findChild<QWidget*>(QStringLiteral("QuoteVantorTable")))
                    if (auto* view
                        = qobject_cast<QAbstractItemView*>(ChildOfClass(frame, "components::Table")))
                        WatchTable(view);
            for (auto* chart : top->findChildren<QWidget*>())
                if (qstrcmp(chart->metaObject()->className(), "CRGraphWidget") == 0) {
                    if (!chart->property(kWatched).toBool()) {
                        chart->setProperty(kWatched, true);
                        chart->installEventFilter(this);
                    }
                    chartShown = chartShown || chart->isVisible();
                }
        }
        // Once ready the look stops, so that its walk over the windows does not share the
        // thread with the paints it times.
        if (!m_ready && m_view && m_view->isVisible() && chartShown && !RowRect().isEmpty()) {
            m_ready = true;
            m_look.stop();
            Write("ready");
        }
    }

    int m_fd;
    QString m_row;
    QTimer m_look;
    QPointer<QAbstractItemView> m_view;
    QPointer<QWidget> m_viewport;
    int m_rowIndex = -1;
    bool m_inside = false;
    bool m_ready = false;
};

} // namespace

class CQuoteScreenProbeModule : public CModule
{
public:
    // A bench module: the descriptor's placeholder description, build and versions stay.
    static constexpr ModuleMetadata Metadata { "CQuoteScreenProbeModule", "Bench.Quote to screen probe",
        "Noname module", 0, 0, 0, 20 };
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }

    int OnMainWindowLoading() override
    {
        bool ok = false;
        const int fd = qEnvironmentVariableIntValue("ZQ_PAINT_PROBE_FD", &ok);
        if (ok && fd > 2 && !m_watch)
            m_watch = std::make_unique<PaintWatch>(fd);
        return 0;
    }
    // The watched windows go with the main window.
    int OnMainWindowClosing() override
    {
        m_watch.reset();
        return 0;
    }

private:
    std::unique_ptr<PaintWatch> m_watch;
};

ZQ_DECLARE_MODULE(CQuoteScreenProbeModule)
