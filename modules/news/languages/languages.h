#pragma once

#include "api/newsmessages.h"
#include "modules/news/languages/language_class.h"

#include <QStringList>

#include <list>
#include <memory>

namespace NewsfeedModule {

class LanguageListExport;

// The news feed languages in their fixed order: a language index is a position in it.
class Languages
{
public:
    static constexpr const char* RUS = "rus";
    static constexpr const char* RUS_NAME = "N0032";
    static constexpr const char* ENG = "eng";
    static constexpr const char* ENG_NAME = "N0033";
    static constexpr const char* RUS_ENG = "rus_eng";
    static constexpr const char* RUS_ENG_NAME = "C0079";
    static constexpr const char* CN_SIMP = "cn_simp";
    static constexpr const char* CN_SIMP_NAME = "N0045";
    static constexpr const char* CN_TRAD = "cn_trad";
    static constexpr const char* CN_TRAD_NAME = "N0051";
    static constexpr const char* PT = "pt";
    static constexpr const char* PT_NAME = "N0057";
    static constexpr const char* ENG_PT = "eng_pt";
    static constexpr const char* ENG_PT_NAME = "N0058";
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* DEFAULT_NAME = "N0056";
    static constexpr const char* WIN_1251 = "win-1251";
    static constexpr const char* UTF_8 = "utf-8";
    static constexpr const char* WIN_1252 = "win-1252";

    Languages();

    // Throws LanguageNotFoundException for a code outside the table.
    const language_class& findByCode(const char* code) const;
    const std::list<language_class>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // The code at a language index; empty outside 0 .. count - 1.
    QString codeAt(int index) const;
    const QStringList& listCodes() const;
    const QStringList& listNames() const;
    // Made once: every later call answers the same list.
    newsLanguageList* exportToCore() const;

    static Languages all;

private:
    std::list<language_class> m_entries;
    mutable QStringList m_names;
    mutable QStringList m_codes;
    mutable std::shared_ptr<LanguageListExport> m_export;
};

} // namespace NewsfeedModule
