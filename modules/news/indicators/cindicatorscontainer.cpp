/*
 * Owns indicators through raw pointers kept in the order they were added, each held once. Lookups
 * walk the vector and give the first match or null. The update and filter calls iterate over the
 * vector itself, so an indicator must not be added or removed while one of them runs.
 */
#include "modules/news/indicators/cindicatorscontainer.h"

#include "modules/news/indicators/cnewsindicator.h"

#include <algorithm>

namespace NewsfeedModule {

CIndicatorsContainer::~CIndicatorsContainer()
{
    FreeMemory();
}

void CIndicatorsContainer::FreeMemory()
{
    // The list is emptied before the first delete, so a destructor that looks into the container
    // finds nothing and cannot disturb the loop. No 3215 is raised from here.
    std::vector<CNewsIndicator*> gone;
    gone.swap(m_indicators);
    for (CNewsIndicator* indicator : gone)
        delete indicator;
}

CNewsIndicator* CIndicatorsContainer::GetIndicatorByOffset(int i) const
{
    // With three indicators 0 to 2 are valid, while -1 and 3 give null.
    return i >= 0 && i < int(m_indicators.size()) ? m_indicators[size_t(i)] : nullptr;
}

int CIndicatorsContainer::AddIndicator(CNewsIndicator* indicator)
{
    if (!indicator || FindIndicator(indicator))
        return 1;
    m_indicators.push_back(indicator);
    return 0;
}

int CIndicatorsContainer::RemoveIndicator(CNewsIndicator* indicator)
{
    auto it = std::find(m_indicators.begin(), m_indicators.end(), indicator);
    if (it == m_indicators.end())
        return 1;
    m_indicators.erase(it);
    return 0;
}

int CIndicatorsContainer::DeleteIndicator(CNewsIndicator* indicator)
{
    // The search compares addresses only, and null is never held, so null ends here before it is
    // used.
    if (!FindIndicator(indicator))
        return 1;
    // The event needs a live indicator, so it comes first; removal precedes the delete so that no
    // dangling pointer stays in the list.
    indicator->CreateEmitData(3215);
    RemoveIndicator(indicator);
    delete indicator;
    return 0;
}

CNewsIndicator* CIndicatorsContainer::FindIndicator(const CNewsIndicator* indicator) const
{
    auto it = std::find(m_indicators.begin(), m_indicators.end(), indicator);
    return it == m_indicators.end() ? nullptr : *it;
}

// A null owner matches nothing, not even an indicator whose own owner is null.
CNewsIndicator* CIndicatorsContainer::FindIndicatorByOwner(const void* owner) const
{
    for (CNewsIndicator* indicator : m_indicators) {
        if (owner && indicator->GetOwner() == owner)
            return indicator;
    }
    return nullptr;
}

CNewsIndicator* CIndicatorsContainer::IsIdenticalOwnerName(const coreNameInstrument& name) const
{
    for (CNewsIndicator* indicator : m_indicators) {
        if (indicator->IsIdenticalOwnerName(name))
            return indicator;
    }
    return nullptr;
}

void CIndicatorsContainer::UpdateIndicators(unsigned mode)
{
    for (CNewsIndicator* indicator : m_indicators)
        indicator->UpdateDPA(mode);
}

void CIndicatorsContainer::RecalculateIfNeed()
{
    for (CNewsIndicator* indicator : m_indicators)
        indicator->RecalculateIfNeed();
}

void CIndicatorsContainer::SetCalculateFilter(bool on)
{
    for (CNewsIndicator* indicator : m_indicators)
        indicator->SetCalculateFilter(on);
}

void CIndicatorsContainer::SetImportantFilter(bool on)
{
    for (CNewsIndicator* indicator : m_indicators)
        indicator->SetImportantFilter(on);
}

} // namespace NewsfeedModule
