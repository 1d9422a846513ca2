#include "modules/news/languages/languages.h"

#include "modules/news/languages/languagelistexport.h"
#include "modules/news/languages/languagenotfoundexception.h"

namespace NewsfeedModule {

Languages Languages::all;

Languages::Languages()
    : m_entries({
        language_class(RUS, RUS_NAME, WIN_1251),
        language_class(ENG, ENG_NAME, WIN_1251),
        language_class(RUS_ENG, RUS_ENG_NAME, WIN_1251),
        language_class(CN_SIMP, CN_SIMP_NAME, UTF_8),
        language_class(CN_TRAD, CN_TRAD_NAME, UTF_8),
        language_class(PT, PT_NAME, WIN_1252),
        language_class(ENG_PT, ENG_PT_NAME, WIN_1252),
        language_class(DEFAULT, DEFAULT_NAME, WIN_1251),
    })
{
}

const language_class& Languages::findByCode(const char* code) const
{
    for (const language_class& entry : m_entries) {
        if (entry == code)
            return entry;
    }
    throw LanguageNotFoundException();
}

QString Languages::codeAt(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    auto it = m_entries.begin();
    std::advance(it, index);
    return QString::fromLatin1(it->code());
}

const QStringList& Languages::listCodes() const
{
    if (m_codes.isEmpty()) {
        for (const language_class& entry : m_entries)
            m_codes << QString::fromLatin1(entry.code());
    }
    return m_codes;
}

const QStringList& Languages::listNames() const
{
    if (m_names.isEmpty()) {
        for (const language_class& entry : m_entries)
            m_names << entry.name();
    }
    return m_names;
}

newsLanguageList* Languages::exportToCore() const
{
    if (!m_export)
        m_export = std::make_shared<LanguageListExport>(*this);
    return m_export->list();
}

} // namespace NewsfeedModule
