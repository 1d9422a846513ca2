#include "modules/news/languages/languagelistexport.h"

#include "modules/news/languages/languages.h"

namespace NewsfeedModule {

LanguageListExport::LanguageListExport(const Languages& languages)
    : m_entries(new newsLanguageEntry[languages.entries().size()]())
    , m_list(std::make_shared<newsLanguageList>())
{
    int i = 0;
    for (const language_class& entry : languages.entries()) {
        const newsLanguageEntry exported = entry.exportToCore();
        m_entries[i++] = exported;
    }
    m_list->count = i;
    m_list->entries = m_entries.get();
}

} // namespace NewsfeedModule
