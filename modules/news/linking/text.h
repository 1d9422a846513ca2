#pragma once

#include "modules/news/linking/word.h"

#include <QString>

#include <vector>

namespace NewsfeedModule::Private {

// A text cut at runs of white space into lower-cased words that know where they start.
class Text
{
public:
    explicit Text(const QString& text);

    const QString& GetText() const { return m_text; }
    const std::vector<Word>& GetWords() const { return m_words; }
    std::vector<Word>::const_iterator Begin() const { return m_words.begin(); }
    std::vector<Word>::const_iterator End() const { return m_words.end(); }
    int Size() const { return int(m_words.size()); }

    // The lower-cased parts between runs of white space, empty ones kept.
    static QStringList Split(const QString& text);

private:
    QString m_text;
    std::vector<Word> m_words;
};

} // namespace NewsfeedModule::Private
