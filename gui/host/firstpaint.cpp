#include "gui/host/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace Gui {

namespace {

// Waits for the window's first paint, then hands the work to the event loop once and goes.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* window, std::function<void()> work)
        : QObject(QCoreApplication::instance())
        , m_window(window)
        , m_work(std::move(work))
    {
        // The window's own area may be covered by its children: a paint of any of them counts.
        QCoreApplication::instance()->installEventFilter(this);
        connect(window, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &FirstPaintWatch::Run); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The paint goes on to the window first; the work follows it in the event loop.
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_window
            && static_cast<QWidget*>(watched)->window() == m_window)
            QTimer::singleShot(0, this, &FirstPaintWatch::Run);
        return false;
    }

private:
    void Run()
    {
        if (m_done)
            return;
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        deleteLater();
        if (work)
            work();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_work;
    bool m_done = false;
};

} // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> work)
{
    if (!window || !window->isVisible() || window->isMinimized()) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
        return;
    }
    new FirstPaintWatch(window, std::move(work));
}

} // namespace Gui
