/*
 * Cuts a text into lower-cased words, finds where each one starts and hashes runs of words by
 * their lengths.
 */
#include "modules/news/linking/text.h"

#include <QRegularExpression>

namespace NewsfeedModule::Private {

int32_t GetWordsHash(const std::vector<Word>& words, int from, int to)
{
    // Unsigned, so that overflow wraps; lengths 3 and 5 give 3 * 32 + 5 = 101.
    uint32_t hash = 0;
    for (int i = std::max(from, 0); i < std::min(to, int(words.size())); ++i)
        hash = hash * 32u + uint32_t(words[size_t(i)].Size());
    return int32_t(hash);
}

QStringList Text::Split(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.toLower().split(space, Qt::KeepEmptyParts);
}

Text::Text(const QString& text)
    : m_text(text)
{
    const QString lower = text.toLower();
    int from = 0;
    for (const QString& part : Split(text)) {
        // Searching from the last word's end gives the words of "a a" the starts 0 and 2.
        const int start = int(lower.indexOf(part, from));
        m_words.emplace_back(part, start);
        if (start >= 0)
            from = start + int(part.size());
    }
}

} // namespace NewsfeedModule::Private
