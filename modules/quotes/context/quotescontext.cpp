/*
 * Finds the context by cross-casting the library's module at each call.
 */
#include "modules/quotes/context/quotescontext.h"

QuotesContext* QuotesContext::Instance()
{
    return dynamic_cast<QuotesContext*>(GetModule());
}
