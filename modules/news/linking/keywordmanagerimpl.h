#pragma once

#include "common/settings/csettings.h"
#include "modules/news/linking/symbolkeywordmanager.h"

#include <QString>

#include <map>
#include <vector>

namespace NewsfeedModule::Private {

// The symbols of one language and their keywords, ordered by symbol.
class KeyWordManagerImpl
{
public:
    KeyWordManagerImpl() = default;
    KeyWordManagerImpl(const KeyWordManagerImpl&) = delete;
    KeyWordManagerImpl& operator=(const KeyWordManagerImpl&) = delete;
    virtual ~KeyWordManagerImpl() = default;

    // Appends the symbols the text names.
    virtual void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const = 0;

    void AddSymbol(const QString& symbol);
    // Every "Symbol" of a "Language" element, its "List"s and their "Word"s, lower-cased.
    void Load(const Common::CSettings& language);
    const std::map<QString, SymbolKeyWordManager>& GetSymbolKeyWordManagers() const { return m_symbols; }

private:
    std::map<QString, SymbolKeyWordManager> m_symbols;
};

} // namespace NewsfeedModule::Private
