#pragma once

#include "modules/gameserver/news/news.h"

#include <QRecursiveMutex>

#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gms {

typedef std::shared_ptr<const News> NewsHandle;

// The news of one language: the stored items, oldest first, and the live listeners.
class NewsContainer
{
public:
    class Subscriber
    {
    public:
        virtual ~Subscriber() = default;
        // Called on the GUI thread under the container's subscriber lock.
        virtual void onNewsPosted(const NewsHandle& news) = 0;
    };

    NewsContainer(const std::string& language, unsigned historyDays);
    NewsContainer(const NewsContainer&) = delete;
    NewsContainer& operator=(const NewsContainer&) = delete;

    const std::string& language() const { return m_language; }

    NewsHandle postNews(const RawNews& raw);
    NewsHandle addNews(const NewsHandle& news);
    void listHisn(std::vector<NewsHandle>& out, unsigned n) const;
    // Raises NewsNotFoundException "NewsContainer::operator[]" for an id not held.
    NewsHandle operator[](unsigned id) const;
    void subscribe(Subscriber* subscriber);
    void unsubscribe(Subscriber* subscriber);
    void clearNews();

    static constexpr unsigned DefaultHistoryDays = 60;
    static constexpr time_t CleanUpPeriod = 3600;

private:
    void cleanUpHistory();

    std::string m_language;
    unsigned m_historyDays;
    std::vector<NewsHandle> m_news;
    std::map<unsigned, std::weak_ptr<const News>> m_index;
    unsigned m_nextId = 1;
    std::set<Subscriber*> m_subscribers;
    time_t m_lastCleanUp;
    mutable QRecursiveMutex m_newsMutex;
    mutable QRecursiveMutex m_subscriberMutex;
};

} // namespace gms
