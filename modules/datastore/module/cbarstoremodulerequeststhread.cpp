/*
 * Enters the module's loop on the new thread; returning ends it.
 */
#include "modules/datastore/module/cbarstoremodulerequeststhread.h"

#include "modules/datastore/module/cbarstoremodule.h"

void CBarStoreModuleRequestsThread::run()
{
    m_module->RequestsThread();
}
