/*
 * Guards the map from language code to container with one lock and answers an unknown code with
 * BadLanguageException. Posting enters the container while that lock is held, so the subscribers'
 * callbacks run under it too.
 */
#include "modules/gameserver/news/newscore.h"

#include "modules/gameserver/store/gmsexceptions.h"

#include <QMutexLocker>

namespace gms {

NewsCore::NewsCore()
    : m_charsets { Charset::UTF_8, Charset::WIN_1251, Charset::WIN_1252 }
    , m_languages { Language::RUS, Language::ENG, Language::RUS_ENG, Language::CN_SIMP, Language::CN_TRAD,
        Language::PT, Language::ENG_PT }
{
}

bool NewsCore::isValidLanguage(const std::string& code) const
{
    QMutexLocker lock(&m_mutex);
    return m_languages.count(code) > 0;
}

bool NewsCore::isValidCharset(const std::string& name) const
{
    QMutexLocker lock(&m_mutex);
    return m_charsets.count(name) > 0;
}

void NewsCore::createNewsContainer(const QString& language)
{
    QMutexLocker lock(&m_mutex);
    const std::string code = language.toLatin1().toStdString();
    if (!isValidLanguage(code))
        throw BadLanguageException("NewsCore::createNewsContainer");
    // An existing container for the code is replaced, and its news and subscribers stay behind in
    // the old object; whoever still holds that one hears nothing posted here later.
    m_containers[code] = std::make_shared<NewsContainer>(code, NewsContainer::DefaultHistoryDays);
}

std::shared_ptr<NewsContainer> NewsCore::getNewsContainer(const std::string& language) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_containers.find(language);
    if (it == m_containers.end())
        throw BadLanguageException("NewsCore::getNews");
    return it->second;
}

NewsHandle NewsCore::postNews(const std::string& language, const RawNews& raw)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_containers.find(language);
    if (it == m_containers.end())
        throw BadLanguageException("NewsCore::createNewsContainer");
    return it->second->postNews(raw);
}

// Empties the containers but keeps them in the map, so subscriptions and pointers already fetched
// remain in use.
void NewsCore::clear()
{
    QMutexLocker lock(&m_mutex);
    for (auto& entry : m_containers)
        entry.second->clearNews();
}

} // namespace gms
