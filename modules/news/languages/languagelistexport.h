#pragma once

#include "api/newsmessages.h"

#include <boost/shared_array.hpp>

#include <memory>

namespace NewsfeedModule {

class Languages;

// The language list handed to other modules; it lives as long as the library.
class LanguageListExport
{
public:
    explicit LanguageListExport(const Languages& languages);

    newsLanguageList* list() const { return m_list.get(); }

private:
    boost::shared_array<newsLanguageEntry> m_entries;
    std::shared_ptr<newsLanguageList> m_list;
};

} // namespace NewsfeedModule
