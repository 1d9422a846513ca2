#pragma once

#include <QString>

#include <vector>

namespace NewsfeedModule::Private {

// A lower-cased word and where it starts in its text (-1 for the words of a phrase).
class Word
{
public:
    Word(const QString& text, int start)
        : m_text(text)
        , m_start(start)
    {
    }
    int Size() const { return int(m_text.size()); }
    int GetStartIndex() const { return m_start; }
    QChar operator[](int i) const { return m_text.at(i); }
    const QString& GetText() const { return m_text; }
    bool operator==(const Word& other) const { return m_text == other.m_text; }
    bool operator!=(const Word& other) const { return m_text != other.m_text; }

private:
    QString m_text;
    int m_start;
};

// h = h * 32 + length over the words [from, to), wrapping in 32 bits.
int32_t GetWordsHash(const std::vector<Word>& words, int from, int to);

} // namespace NewsfeedModule::Private
