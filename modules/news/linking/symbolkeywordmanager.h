#pragma once

#include "modules/news/linking/key.h"
#include "modules/news/linking/keywordcontainer.h"

#include <QString>

#include <map>

namespace NewsfeedModule::Private {

// The keywords of one instrument symbol, grouped by their first character.
class SymbolKeyWordManager
{
public:
    explicit SymbolKeyWordManager(const QString& symbol = QString())
        : m_symbol(symbol)
    {
    }

    const QString& GetSymbol() const { return m_symbol; }
    // An empty word is ignored.
    void AddWord(const QString& word);
    // The word starts with a keyword of its first character (case-sensitive).
    bool IsContainWord(const QString& word) const;
    // Any keyword occurs in the text (case-insensitive).
    bool IsContainedBy(const QString& text) const;
    const std::map<Key, KeyWordContainer>& GetContainers() const { return m_containers; }

private:
    QString m_symbol;
    std::map<Key, KeyWordContainer> m_containers;
};

} // namespace NewsfeedModule::Private
