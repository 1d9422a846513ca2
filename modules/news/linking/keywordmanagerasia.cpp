#include "modules/news/linking/keywordmanagerasia.h"

namespace NewsfeedModule::Private {

void KeyWordManagerAsia::GetTextSymbols(const QString& text, std::vector<QString>& symbols) const
{
    if (text.isEmpty())
        return;
    for (const auto& entry : GetSymbolKeyWordManagers()) {
        if (entry.second.IsContainedBy(text)) {
            symbols.push_back(entry.first);
            return;
        }
    }
}

} // namespace NewsfeedModule::Private
