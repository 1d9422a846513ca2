#include "modules/news/languages/language_class.h"

#include "framework/module/cmodule.h"

#include <cstring>

namespace NewsfeedModule {

language_class::language_class(const char* code, const char* nameKey, const char* characterSet)
    : m_nameKey(nameKey)
    , m_code(code)
    , m_characterSet(characterSet)
{
}

bool language_class::operator==(const char* code) const
{
    return m_code && code && std::strcmp(m_code, code) == 0;
}

bool language_class::usesEncoding(const char* characterSet) const
{
    return m_characterSet && characterSet && std::strcmp(m_characterSet, characterSet) == 0;
}

QString language_class::name() const
{
    CModule* module = GetModule();
    return module && m_nameKey ? module->tr(m_nameKey, nullptr) : QString::fromLatin1(m_nameKey);
}

newsLanguageEntry language_class::exportToCore() const
{
    m_exportedName = name();
    return newsLanguageEntry { m_exportedName.data().get(), m_code };
}

} // namespace NewsfeedModule
