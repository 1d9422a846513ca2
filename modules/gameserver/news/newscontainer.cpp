/*
 * Numbers incoming items, stores them in arrival order and then tells the subscribers. The vector
 * owns the items, while the id index holds weak pointers, so both must be trimmed together. Items
 * and subscribers have separate locks, and posting releases the first before it takes the second.
 */
#include "modules/gameserver/news/newscontainer.h"

#include "modules/gameserver/store/gmsexceptions.h"

#include <QMutexLocker>

#include <algorithm>

namespace gms {

NewsContainer::NewsContainer(const std::string& language, unsigned historyDays)
    : m_language(language)
    , m_historyDays(historyDays == 0 ? DefaultHistoryDays : historyDays)
    , m_lastCleanUp(std::time(nullptr))
{
}

NewsHandle NewsContainer::postNews(const RawNews& raw)
{
    try {
        const unsigned id = m_nextId++;
        NewsHandle news = addNews(std::make_shared<const News>(id, raw, this));
        QMutexLocker lock(&m_subscriberMutex);
        // The lock is held throughout the loop, so unsubscribe on another thread waits until the
        // current round of calls has ended.
        for (Subscriber* subscriber : m_subscribers)
            subscriber->onNewsPosted(news);
        return news;
    } catch (const BadNewsException&) {
        // A rejected item is reported to the caller as an empty handle.
        return NewsHandle();
    }
}

NewsHandle NewsContainer::addNews(const NewsHandle& news)
{
    QMutexLocker lock(&m_newsMutex);
    m_news.push_back(news);
    m_index[news->id()] = news;
    cleanUpHistory();
    return news;
}

// Runs with the news lock held by addNews. A pass needs more than 3600 seconds since the last one,
// so 3600 still returns and 3601 goes on.
void NewsContainer::cleanUpHistory()
{
    const time_t now = std::time(nullptr);
    if (now - m_lastCleanUp <= CleanUpPeriod)
        return;
    m_lastCleanUp = now;
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-static_cast<qint64>(m_historyDays));
    if (m_news.empty() || m_news.front()->storedAt() >= cutOff)
        return;
    auto firstKept = std::find_if(m_news.begin(), m_news.end(),
        [&cutOff](const NewsHandle& news) { return news->storedAt() > cutOff; });
    // The ids are read through the vector's handles, so the index is cleared before those handles
    // are erased.
    for (auto it = m_news.begin(); it != firstKept; ++it)
        m_index.erase((*it)->id());
    m_news.erase(m_news.begin(), firstKept);
}

void NewsContainer::listHisn(std::vector<NewsHandle>& out, unsigned n) const
{
    QMutexLocker lock(&m_newsMutex);
    const size_t count = std::min<size_t>(n, m_news.size());
    // Walks back from the newest item: with five stored and n = 3, it appends indexes 4, 3 and 2.
    for (size_t i = 0; i < count; ++i)
        out.push_back(m_news[m_news.size() - 1 - i]);
}

NewsHandle NewsContainer::operator[](unsigned id) const
{
    QMutexLocker lock(&m_newsMutex);
    auto it = m_index.find(id);
    NewsHandle news = it == m_index.end() ? NewsHandle() : it->second.lock();
    if (!news)
        throw NewsNotFoundException("NewsContainer::operator[]");
    return news;
}

void NewsContainer::subscribe(Subscriber* subscriber)
{
    QMutexLocker lock(&m_subscriberMutex);
    m_subscribers.insert(subscriber);
}

void NewsContainer::unsubscribe(Subscriber* subscriber)
{
    QMutexLocker lock(&m_subscriberMutex);
    m_subscribers.erase(subscriber);
}

// Numbering continues after a clear and subscribers stay registered.
void NewsContainer::clearNews()
{
    QMutexLocker lock(&m_newsMutex);
    m_news.clear();
    m_index.clear();
}

} // namespace gms
