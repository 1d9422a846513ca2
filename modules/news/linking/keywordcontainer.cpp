#include "modules/news/linking/keywordcontainer.h"

namespace NewsfeedModule::Private {

bool KeyWordContainer::IsContainWord(const QString& word) const
{
    for (const QString& key : m_words)
        if (word.startsWith(key))
            return true;
    return false;
}

bool KeyWordContainer::IsContainedBy(const QString& text) const
{
    for (const QString& key : m_words)
        if (text.contains(key, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace NewsfeedModule::Private
