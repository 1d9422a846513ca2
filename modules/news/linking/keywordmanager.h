#pragma once

#include "common/settings/csettings.h"

#include <QString>

#include <memory>
#include <vector>

namespace NewsfeedModule {

namespace Private {
class KeyWordManagerImpl;
}

// Finds the instrument symbols a news title names, by the keywords of its language: word
// prefixes for alphabetic languages, substrings for Chinese.
class KeyWordManager
{
public:
    explicit KeyWordManager(const QString& language);
    ~KeyWordManager();
    KeyWordManager(const KeyWordManager&) = delete;
    KeyWordManager& operator=(const KeyWordManager&) = delete;

    // Reads one "Language" element; a dummy one leaves the manager empty.
    void Load(const Common::CSettings& languageElement);
    // Appends the symbols; what symbols held stays.
    void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const;

    static std::unique_ptr<Private::KeyWordManagerImpl> CreateKeyWordManager(const QString& language);

private:
    std::unique_ptr<Private::KeyWordManagerImpl> m_impl;
};

} // namespace NewsfeedModule
