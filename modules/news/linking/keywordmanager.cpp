#include "modules/news/linking/keywordmanager.h"

#include "modules/news/linking/keywordmanagerasia.h"
#include "modules/news/linking/keywordmanagereurope.h"

namespace NewsfeedModule {

KeyWordManager::KeyWordManager(const QString& language)
    : m_impl(CreateKeyWordManager(language))
{
}

KeyWordManager::~KeyWordManager() = default;

std::unique_ptr<Private::KeyWordManagerImpl> KeyWordManager::CreateKeyWordManager(const QString& language)
{
    if (language == QLatin1String("cn_simp") || language == QLatin1String("cn_trad"))
        return std::make_unique<Private::KeyWordManagerAsia>();
    return std::make_unique<Private::KeyWordManagerEurope>();
}

void KeyWordManager::Load(const Common::CSettings& languageElement)
{
    m_impl->Load(languageElement);
}

void KeyWordManager::GetTextSymbols(const QString& text, std::vector<QString>& symbols) const
{
    m_impl->GetTextSymbols(text, symbols);
}

} // namespace NewsfeedModule
