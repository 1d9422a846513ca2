/*
 * Binds the price item to its output array and subscribes to it; GetPeriod and Rename then work
 * from the name stored in that array.
 */
#include "modules/newsviewer/indicators/graphindicator.h"

#include "api/datapointrecords.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/newsviewer/context/newsviewercontext.h"

#include <cstring>

namespace Components {

bool GraphIndicator::Create(const coreInfoCreateIndicator& info)
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    m_handle = info.baseItem;
    if (!m_handle || !module)
        return false;
    m_array = module->GetCoreModuleWrapper()->CoreGetOutDataArray(m_handle);
    if (!m_array)
        return false;
    // Needs m_array, so it comes after the fetch. Its result does not decide whether Create
    // succeeds; Subscribe's does.
    FetchExName();
    return Subscribe();
}

bool GraphIndicator::GetPeriod(namePeriod& period) const
{
    // On false the caller's period is left unchanged.
    if (!m_array)
        return false;
    std::memcpy(&period, &m_array->name.period, sizeof period);
    return true;
}

bool GraphIndicator::Rename()
{
    return m_array && FetchExName();
}

} // namespace Components
