#pragma once

#include <QString>

#include <vector>

namespace NewsfeedModule::Private {

// The keywords of one symbol that start with one character, in file order.
class KeyWordContainer
{
public:
    void AddWord(const QString& word) { m_words.push_back(word); }
    // The word starts with one of the keywords (case-sensitive).
    bool IsContainWord(const QString& word) const;
    // One of the keywords occurs in the text (case-insensitive).
    bool IsContainedBy(const QString& text) const;

private:
    std::vector<QString> m_words;
};

} // namespace NewsfeedModule::Private
