#include "modules/gameserver/replay/emitter.h"

#include "modules/gameserver/replay/replayevents.h"
#include "modules/gameserver/replay/rtenddataexc.h"

#include <QCoreApplication>

#include <ctime>

namespace gms {

Emitter::Emitter(QObject* receiver, const std::atomic<bool>& serversActive)
    : m_receiver(receiver)
    , m_serversActive(serversActive)
{
}

Emitter::~Emitter()
{
    m_stop = true;
    wait();
}

void Emitter::start()
{
    m_stop = false;
    QThread::start(QThread::LowestPriority);
}

void Emitter::stop()
{
    m_stop = true;
    wait();
    QCoreApplication::removePostedEvents(m_receiver);
}

void Emitter::ReturnToEmit()
{
    // The end-of-data event is posted just before the thread returns, which may still be running.
    wait();
    m_timeProcess.backUp();
    start();
}

void Emitter::emitRt(const PointTime& point)
{
    QCoreApplication::postEvent(m_receiver, new PostQuoteEvent(point.name, { QuotePair('M', point.value) }));
}

void Emitter::emitNews(const LanguageNews& languageAndNews)
{
    QCoreApplication::postEvent(m_receiver, new PostNewsEvent(languageAndNews.first, languageAndNews.second));
}

void Emitter::run()
{
    m_timeProcess.seed(static_cast<unsigned>(std::time(nullptr)));
    try {
        while (!m_stop) {
            // Paused while the servers are off: a short nap instead of a busy loop.
            if (!m_serversActive) {
                msleep(10);
                continue;
            }
            std::vector<PointTime> points;
            std::vector<LanguageNews> news;
            m_timeProcess.emitProcess(points, news);
            for (const PointTime& point : points)
                emitRt(point);
            for (const LanguageNews& item : news)
                emitNews(item);
            // Sleeps in slices, so that a stop is not held up by a whole step.
            for (unsigned long slept = 0; slept < StepMs && !m_stop; slept += 50)
                msleep(50);
        }
    } catch (const RtEndDataExc&) {
        QCoreApplication::postEvent(m_receiver, new EndDataEvent);
    } catch (...) {
        // Any other failure ends the replay: no more ticks arrive.
        qWarning("Emitter: the replay stopped on an unexpected failure");
    }
}

} // namespace gms
