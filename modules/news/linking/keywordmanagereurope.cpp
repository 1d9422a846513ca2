#include "modules/news/linking/keywordmanagereurope.h"

#include <QRegularExpression>

namespace NewsfeedModule::Private {

QStringList KeyWordManagerEurope::Words(const QString& text)
{
    static const QRegularExpression separator(
        QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.toLower().split(separator, Qt::SkipEmptyParts);
}

void KeyWordManagerEurope::GetTextSymbols(const QString& text, std::vector<QString>& symbols) const
{
    const QStringList words = Words(text);
    for (const auto& entry : GetSymbolKeyWordManagers()) {
        for (const QString& word : words) {
            if (entry.second.IsContainWord(word)) {
                symbols.push_back(entry.first);
                break;
            }
        }
    }
}

} // namespace NewsfeedModule::Private
