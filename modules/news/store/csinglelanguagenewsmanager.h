/*
 * Declares the store for one language's news, with two kinds of access to its data. Methods such
 * as GetNewsCount and FindNews lock m_mutex themselves, while the Held getters and the iterators
 * expect the caller to have locked it through GetMutex. That lets a reader walk many items with no
 * change in between. While holding the lock, a caller must not use the first kind, because a plain
 * QMutex locked twice by one thread deadlocks.
 */
#pragma once

#include "api/dataitemrecords.h"
#include "api/instrumentrecords.h"
#include "modules/news/client/newsbaseclient.h"
#include "modules/news/linking/keywordmanager.h"
#include "modules/news/linking/textsearcher.h"

#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <memory>
#include <vector>

namespace Communication {
class CProxySettings;
}

namespace NewsfeedModule {

class CIndicatorsContainer;
class CNewsIndicator;
class CSingleNews;

// The calculation entry handed to the core with every news indicator.
int CalculateFunction(void* object, unsigned int mode);

// The news of one language: its client, the items by time and by id, and the indicators that
// read them. The client calls in on the worker thread; the store works on on the GUI thread
// through the events it posts to itself.
class CSingleLanguageNewsManager : public QObject
{
    Q_OBJECT

public:
    using News = std::shared_ptr<CSingleNews>;
    using TimeIndex = std::multimap<long, News>;
    using IdIndex = std::map<int, News>;

    // The gap to KeepCount keeps pruning rare: after a cut from 120 ids to 100, twenty more must
    // arrive before the next one.
    static constexpr int PruneAt = 120;
    static constexpr int KeepCount = 100;
    // The event numbers must not fall below QEvent::User, which is 1000, and must differ from
    // ShowNewsEvent's 1003, because event() tells its events apart by number alone.
    static constexpr QEvent::Type RecalculateAll = QEvent::Type(1001);
    static constexpr QEvent::Type RecalculateNew = QEvent::Type(1002);

    CSingleLanguageNewsManager(const QString& language, const Communication::CProxySettings& proxy);
    ~CSingleLanguageNewsManager() override;

    void Init();
    News AddNews(const News& item, bool history);
    void SetNewsBody(int id, const QString& body);
    void OnStartRealTime();
    void ShowNews(int id);
    void ShowNewsWidget(int id) const;
    void LoadHistory(int count);
    News FindNews(int id);
    void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const;
    QStringList UpdateHTML(const QString& text, bool important) const;
    void LoadKeyWords(const Common::CSettings& file);
    void LoadLinkPhrases(const Common::CSettings& file);
    QString CreateNameFleshNews(const coreNameInstrument& instrument) const;

    int CreateIndicator(coreCreateIndicator* record);
    int AddIndicator(CNewsIndicator* indicator);
    int RemoveIndicator(CNewsIndicator* indicator);
    int DeleteIndicator(CNewsIndicator* indicator);
    CNewsIndicator* FindIndicator(const CNewsIndicator* indicator) const;
    CNewsIndicator* FindIndicatorByOwner(const void* owner) const;
    void UpdateIndicators(unsigned mode);
    void RecalculateIfNeed();
    void SetCalculateFilter(bool on);
    void SetImportantFilter(bool on);
    bool IsIdenticalOwnerName(const coreNameInstrument& name) const;
    bool IsEmpty() const;
    void ReOwnerAllIndicators(CSingleLanguageNewsManager* target);

    void SetProxySettings(const Communication::CProxySettings& proxy);
    bool IsConnected() const;
    QString GetConnectedAddress() const;

    const QString& GetLanguageCode() const { return m_language; }
    QMutex& GetMutex() const { return m_mutex; }
    int GetNewsCount() const;
    int64_t GetLastNewsTime() const;
    int GetNeedRecalculateNumber() const;
    NewsBaseClient* GetClient() const { return m_client.get(); }

    // Under the store mutex.
    int GetNewsCountHeld() const { return int(m_byId.size()); }
    int64_t GetLastNewsTimeHeld() const { return m_lastNewsTime; }
    int GetNeedRecalculateNumberHeld() const { return m_needRecalculate; }
    TimeIndex::const_iterator BeginTime() const { return m_byTime.begin(); }
    TimeIndex::const_iterator EndTime() const { return m_byTime.end(); }
    TimeIndex::const_reverse_iterator ReverseBeginTime() const { return m_byTime.rbegin(); }
    TimeIndex::const_reverse_iterator ReverseEndTime() const { return m_byTime.rend(); }
    // Together with EndTime(t) this bounds a half-open range. With items at 100, 105, 105 and 110,
    // BeginTime(105) is the first 105 and EndTime(110) is the 110 itself, so a walk visits just
    // the two 105s.
    TimeIndex::const_iterator BeginTime(long t) const { return m_byTime.lower_bound(t); }
    TimeIndex::const_iterator EndTime(long t) const { return m_byTime.upper_bound(t - 1); }
    IdIndex::const_iterator BeginId() const { return m_byId.begin(); }
    IdIndex::const_iterator EndId() const { return m_byId.end(); }
    IdIndex::const_reverse_iterator ReverseBeginId() const { return m_byId.rbegin(); }
    IdIndex::const_reverse_iterator ReverseEndId() const { return m_byId.rend(); }

    bool event(QEvent* e) override;

private:
    void Prune();
    void Post(QEvent::Type type);

    // Several items may carry the same second, hence a multimap. Whatever is added to or erased
    // from it must be matched in m_byId.
    TimeIndex m_byTime;
    IdIndex m_byId;
    IdIndex m_waitingToShow;
    // Null when the constructor found no job or socket manager, so it is tested before each use.
    boost::intrusive_ptr<NewsBaseClient> m_client;
    std::unique_ptr<CIndicatorsContainer> m_indicators;
    QString m_language;
    // Guards the three maps, m_realTime, m_needRecalculate and m_lastNewsTime; mutable so that
    // const getters can lock it.
    mutable QMutex m_mutex;
    bool m_realTime = false;
    TextSearcher m_linkPhrases;
    KeyWordManager m_keyWords;
    // Grows by one per prune, however many items went, so a changed value tells a reader that
    // items have left.
    int m_needRecalculate = 0;
    // The time of the item added last, which need not be the latest time in the store.
    int64_t m_lastNewsTime = 0;
};

} // namespace NewsfeedModule
