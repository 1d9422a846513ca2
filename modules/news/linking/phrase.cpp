/*
 * Matches a link phrase against a text's words: the hash of word lengths is compared first, and
 * the words themselves only when it agrees.
 */
#include "modules/news/linking/phrase.h"

#include "modules/news/linking/text.h"

namespace NewsfeedModule::Private {

Phrase::Phrase(const QString& phrase, const QString& link)
    : m_text(phrase.toLower())
    , m_link(link)
{
    for (const QString& part : Text::Split(phrase))
        m_words.emplace_back(part, -1);
    m_hash = GetWordsHash(m_words, 0, Size());
}

bool Phrase::Is(const std::vector<Word>& words, int index) const
{
    // With five words and a phrase of two, 3 is the last index that fits.
    if (index < 0 || int(words.size()) - index < Size())
        return false;
    if (GetWordsHash(words, index, index + Size()) != m_hash)
        return false;
    for (int i = 0; i < Size(); ++i)
        if (words[size_t(index + i)] != m_words[size_t(i)])
            return false;
    return true;
}

} // namespace NewsfeedModule::Private
