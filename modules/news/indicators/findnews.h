#pragma once

#include "modules/news/indicators/findnewsitem.h"

#include <QString>

#include <map>

namespace NewsfeedModule {

class CSingleLanguageNewsManager;

// What a candle news indicator placed on its candles, kept in one file per language and series
// so that the candles show the same news after a restart.
class FindNews
{
public:
    static constexpr int kSavedCandles = 26;
    using News = std::shared_ptr<CSingleNews>;

    // Nothing happens for the name loaded last; a missing or damaged file gives an empty cache.
    void Load(const QString& fileName, const CSingleLanguageNewsManager& store);
    // The latest 26 candles; false when the file could not be written.
    bool Save() const;
    void AddNews(long candleTime, const News& news);
    void Fill(long candleTime, std::multimap<long, News>& out) const;
    bool IsNews(long candleTime, bool importantOnly) const;

    int CandleCount() const { return int(m_candles.size()); }
    const QString& GetFileName() const { return m_fileName; }

private:
    std::map<int32_t, FindNewsItem> m_candles;
    QString m_fileName;
};

} // namespace NewsfeedModule
