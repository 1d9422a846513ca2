/*
 * Finds the news context by a dynamic_cast of the library's module, which gives null for none or
 * another.
 */
#include "modules/news/context/newscontext.h"

namespace NewsfeedModule {

NewsContext* NewsContext::Instance()
{
    return dynamic_cast<NewsContext*>(GetModule());
}

} // namespace NewsfeedModule
