#include "modules/news/linking/dictonaryeurope.h"

#include "modules/news/linking/text.h"

namespace NewsfeedModule::Private {

void DictonaryEurope::AddPhrase(const QString& phrase, const QString& link)
{
    Phrase entry(phrase, link);
    if (entry.Size() > 0 && entry[0].Size() > 0)
        m_phrases.emplace(entry[0][0].unicode(), entry);
}

std::vector<Link> DictonaryEurope::Find(const QString& text) const
{
    std::vector<Link> links;
    if (text.isEmpty())
        return links;
    const Text words(text);
    const std::vector<Word>& list = words.GetWords();
    for (int i = 0; i < int(list.size());) {
        const Word& word = list[size_t(i)];
        int next = i + 1;
        if (word.Size() > 0 && word.GetStartIndex() >= 0) {
            const auto range = m_phrases.equal_range(word[0].unicode());
            for (auto it = range.first; it != range.second; ++it) {
                const Phrase& phrase = it->second;
                if (!phrase.Is(list, i))
                    continue;
                const Word& last = list[size_t(i + phrase.Size() - 1)];
                links.emplace_back(
                    word.GetStartIndex(), last.GetStartIndex() + last.Size(), phrase.GetLink());
                next = i + phrase.Size();
                break;
            }
        }
        i = next;
    }
    return links;
}

} // namespace NewsfeedModule::Private
