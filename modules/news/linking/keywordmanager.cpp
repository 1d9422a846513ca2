#include "modules/news/linking/keywordmanager.h"

#include "framework/log/loghelper.h"

namespace NewsfeedModule {

KeyWordManager::KeyWordManager(const QString& language)
    : m_language(language)
{
}

void KeyWordManager::Load(const Common::CSettings& node)
{
    if (!node.IsDummy())
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("KeyWordManager: keyword linking is not built yet; none is loaded for ")
                + m_language);
}

void KeyWordManager::GetTextSymbols(const QString&, std::vector<QString>&) const { }

} // namespace NewsfeedModule
