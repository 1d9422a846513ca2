#pragma once

#include "net/base/zqvantorexception.h"

namespace NewsfeedModule {

// A language code outside the news language table.
class LanguageNotFoundException : public ZqVantorException
{
public:
    LanguageNotFoundException()
        : ZqVantorException("findByCode")
    {
    }
};

} // namespace NewsfeedModule
