#pragma once

#include "api/newsmessages.h"
#include "common/text/rawunicodestr.h"

#include <QString>

namespace NewsfeedModule {

// One news feed language: its translation key, code and character set.
class language_class
{
public:
    language_class() = default;
    language_class(const char* code, const char* nameKey, const char* characterSet);

    bool operator==(const char* code) const;
    bool usesEncoding(const char* characterSet) const;
    QString name() const;
    // Translates the name now; the entry points at the translation until the next export.
    newsLanguageEntry exportToCore() const;

    const char* nameKey() const { return m_nameKey; }
    const char* code() const { return m_code; }
    const char* characterSet() const { return m_characterSet; }

private:
    const char* m_nameKey = nullptr;
    const char* m_code = nullptr;
    const char* m_characterSet = nullptr;
    mutable RawUnicodeStr m_exportedName;
};

} // namespace NewsfeedModule
