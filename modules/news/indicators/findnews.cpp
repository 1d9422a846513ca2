/*
 * Remembers which news belongs to which candle, in memory and in a settings file. Candles are
 * keyed by their time cut to 32 bits and their news by id, so the methods that take a candle time
 * cast it the same way before the lookup. Load comes first, since it gives Save its file name.
 */
#include "modules/news/indicators/findnews.h"

#include "common/settings/csettingsio.h"
#include "framework/log/loghelper.h"
#include "modules/news/store/csinglenews.h"

#include <QFile>

#include <iterator>

namespace NewsfeedModule {

void FindNews::Load(const QString& fileName, const CSingleLanguageNewsManager& store)
{
    // Returning for the same name keeps the news added since the load and makes repeated calls
    // cheap.
    if (fileName == m_fileName)
        return;
    // The name is kept even if the file does not exist yet, so that a later Save can create it.
    m_fileName = fileName;
    m_candles.clear();
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (!file.Open(fileName, Common::CSettings::ReturnDummy)) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("FindNews::Load: the news cache %1 cannot be read; it starts empty")
                .arg(fileName));
        return;
    }
    for (Common::CSettings candle = file.GetChild(QStringLiteral("Candle")); !candle.IsDummy();
         candle = candle.GetNextSibling(QStringLiteral("Candle"))) {
        const int32_t time = int32_t(candle.GetAttribute<qlonglong>(QStringLiteral("candleTime"), 0));
        // A Candle node without News children still creates an item, so IsNews tests for emptiness
        // and not just presence.
        FindNewsItem& item = m_candles[time];
        for (Common::CSettings node = candle.GetChild(QStringLiteral("News")); !node.IsDummy();
             node = node.GetNextSibling(QStringLiteral("News"))) {
            auto news = std::make_shared<CSingleNews>();
            news->Load(node);
            news->UpdateHTML(store);
            item.emplace(news->GetId(), news);
        }
    }
}

bool FindNews::Save() const
{
    if (m_fileName.isEmpty())
        return false;
    Common::CSettingsIO file(Common::CSettings::Create, QStringLiteral("File"));
    auto from = m_candles.begin();
    // Only the leading entries beyond kSavedCandles are skipped: with 5 too many, the first 5 stay
    // out of the file but remain in memory.
    if (int(m_candles.size()) > kSavedCandles)
        std::advance(from, int(m_candles.size()) - kSavedCandles);
    for (auto it = from; it != m_candles.end(); ++it) {
        Common::CSettings candle = file.AddChild(QStringLiteral("Candle"));
        candle.SetAttribute(QStringLiteral("candleTime"), QString::number(qlonglong(it->first)));
        for (const auto& entry : it->second)
            entry.second->Save(candle); // writes its own "News" child
    }
    if (!file.Save(m_fileName)) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("FindNews::Save: the news cache %1 cannot be written").arg(m_fileName));
        return false;
    }
    return true;
}

void FindNews::AddNews(long candleTime, const News& news)
{
    // Null is refused because Save, Fill and IsNews use the entries unchecked; an id already held
    // keeps its first news.
    if (news)
        m_candles[int32_t(candleTime)].emplace(news->GetId(), news);
}

void FindNews::Fill(long candleTime, std::multimap<long, News>& out) const
{
    const auto found = m_candles.find(int32_t(candleTime));
    if (found == m_candles.end())
        return;
    for (const auto& entry : found->second) {
        const long time = long(entry.second->GetDateTime());
        bool present = false;
        // Different news may share a time in out, so an entry counts as present only if its id
        // matches too.
        for (auto range = out.equal_range(time); range.first != range.second; ++range.first)
            present = present || (range.first->second && range.first->second->GetId() == entry.first);
        if (!present)
            out.emplace(time, entry.second);
    }
}

bool FindNews::IsNews(long candleTime, bool importantOnly) const
{
    const auto found = m_candles.find(int32_t(candleTime));
    if (found == m_candles.end())
        return false;
    if (!importantOnly)
        return !found->second.empty();
    for (const auto& entry : found->second)
        if (entry.second->IsImportant())
            return true;
    return false;
}

} // namespace NewsfeedModule
