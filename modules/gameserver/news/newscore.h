/*
 * Holds one news container per created language, along with the fixed sets of language and
 * character set names it accepts. A language's container must be created before news can be posted
 * to it or the container fetched.
 */
#pragma once

#include "modules/gameserver/news/newscontainer.h"

#include <QRecursiveMutex>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace gms {

namespace Language {
constexpr const char* RUS = "rus";
constexpr const char* ENG = "eng";
constexpr const char* RUS_ENG = "rus_eng";
constexpr const char* CN_SIMP = "cn_simp";
constexpr const char* CN_TRAD = "cn_trad";
constexpr const char* PT = "pt";
constexpr const char* ENG_PT = "eng_pt";
} // namespace Language

namespace Charset {
constexpr const char* UTF_8 = "utf-8";
constexpr const char* WIN_1251 = "win-1251";
constexpr const char* WIN_1252 = "win-1252";
} // namespace Charset

// The replayed news by language; the news server's source.
class NewsCore
{
public:
    NewsCore();

    bool isValidLanguage(const std::string& code) const;
    bool isValidCharset(const std::string& name) const;
    void createNewsContainer(const QString& language);
    // The caller shares ownership, so a fetched container outlives its replacement in the map.
    std::shared_ptr<NewsContainer> getNewsContainer(const std::string& language) const;
    NewsHandle postNews(const std::string& language, const RawNews& raw);
    void clear();

private:
    const std::set<std::string> m_charsets;
    const std::set<std::string> m_languages;
    std::map<std::string, std::shared_ptr<NewsContainer>> m_containers;
    // Recursive because createNewsContainer calls isValidLanguage while already holding it.
    mutable QRecursiveMutex m_mutex;
};

} // namespace gms
