#pragma once

#include "modules/news/linking/word.h"

#include <QString>

#include <vector>

namespace NewsfeedModule::Private {

// A link phrase: its lower-cased words, its target and the hash of its word lengths.
class Phrase
{
public:
    Phrase(const QString& phrase, const QString& link);

    const QString& GetText() const { return m_text; }
    const QString& GetLink() const { return m_link; }
    int32_t GetHash() const { return m_hash; }
    int Size() const { return int(m_words.size()); }
    const Word& operator[](int i) const { return m_words[size_t(i)]; }

    // The text's words from index on start with this phrase's words.
    bool Is(const std::vector<Word>& words, int index) const;

private:
    QString m_text;
    QString m_link;
    std::vector<Word> m_words;
    int32_t m_hash = 0;
};

} // namespace NewsfeedModule::Private
