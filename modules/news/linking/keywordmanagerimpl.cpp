#include "modules/news/linking/keywordmanagerimpl.h"

namespace NewsfeedModule::Private {

void KeyWordManagerImpl::AddSymbol(const QString& symbol)
{
    m_symbols.try_emplace(symbol, symbol);
}

void KeyWordManagerImpl::Load(const Common::CSettings& language)
{
    if (language.IsDummy())
        return;
    for (Common::CSettings symbol = language.GetChild(QStringLiteral("Symbol")); !symbol.IsDummy();
         symbol = symbol.GetNextSibling(QStringLiteral("Symbol"))) {
        const QString name = symbol.GetAttribute(QStringLiteral("name"));
        AddSymbol(name);
        SymbolKeyWordManager& words = m_symbols.find(name)->second;
        for (Common::CSettings list = symbol.GetChild(QStringLiteral("List")); !list.IsDummy();
             list = list.GetNextSibling(QStringLiteral("List")))
            for (Common::CSettings word = list.GetChild(QStringLiteral("Word")); !word.IsDummy();
                 word = word.GetNextSibling(QStringLiteral("Word")))
                words.AddWord(word.GetAttribute(QStringLiteral("text")).toLower());
    }
}

} // namespace NewsfeedModule::Private
