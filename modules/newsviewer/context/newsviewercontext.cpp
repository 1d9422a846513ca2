/*
 * Casts this library's module to the context; another module, or none, gives null.
 */
#include "modules/newsviewer/context/newsviewercontext.h"

NewsViewerContext* NewsViewerContext::Instance()
{
    return dynamic_cast<NewsViewerContext*>(GetModule());
}
