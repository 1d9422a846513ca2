#include "modules/news/linking/textsearcher.h"

#include "framework/log/loghelper.h"

namespace NewsfeedModule {

TextSearcher::TextSearcher(const QString& language)
    : m_language(language)
{
}

void TextSearcher::Load(const Common::CSettings& node)
{
    if (!node.IsDummy())
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("TextSearcher: link phrases are not built yet; none is loaded for ") + m_language);
}

QStringList TextSearcher::UpdateText(const QString& text) const
{
    return QStringList { text };
}

} // namespace NewsfeedModule
