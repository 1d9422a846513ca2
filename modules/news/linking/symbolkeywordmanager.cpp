/*
 * Sorts the keywords of a symbol into containers by first character, so a word is looked up in one
 * container.
 */
#include "modules/news/linking/symbolkeywordmanager.h"

namespace NewsfeedModule::Private {

void SymbolKeyWordManager::AddWord(const QString& word)
{
    if (!word.isEmpty())
        m_containers[Key(word.at(0))].AddWord(word);
}

bool SymbolKeyWordManager::IsContainWord(const QString& word) const
{
    if (word.isEmpty())
        return false;
    const auto found = m_containers.find(Key(word.at(0)));
    return found != m_containers.end() && found->second.IsContainWord(word);
}

bool SymbolKeyWordManager::IsContainedBy(const QString& text) const
{
    if (text.isEmpty())
        return false;
    // A keyword may occur anywhere in the text, so the text's first character can't pick the
    // container.
    for (const auto& entry : m_containers)
        if (entry.second.IsContainedBy(text))
            return true;
    return false;
}

} // namespace NewsfeedModule::Private
