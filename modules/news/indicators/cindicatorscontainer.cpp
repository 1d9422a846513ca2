#include "modules/news/indicators/cindicatorscontainer.h"

#include "modules/news/indicators/cnewsindicator.h"

#include <algorithm>
#include <cstring>

namespace NewsfeedModule {

CIndicatorsContainer::~CIndicatorsContainer()
{
    for (CNewsIndicator* indicator : m_indicators)
        delete indicator;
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
    if (RemoveIndicator(indicator) != 0)
        return 1;
    delete indicator;
    return 0;
}

CNewsIndicator* CIndicatorsContainer::FindIndicator(const CNewsIndicator* indicator) const
{
    auto it = std::find(m_indicators.begin(), m_indicators.end(), indicator);
    return it == m_indicators.end() ? nullptr : *it;
}

CNewsIndicator* CIndicatorsContainer::FindIndicatorByOwner(const void* owner) const
{
    for (CNewsIndicator* indicator : m_indicators) {
        if (owner && indicator->GetOwner() == owner)
            return indicator;
    }
    return nullptr;
}

// Same UTF-16 name, same period.
bool CIndicatorsContainer::IsIdenticalOwnerName(const coreNameInstrument& name) const
{
    for (const CNewsIndicator* indicator : m_indicators) {
        const coreNameInstrument& owner = indicator->GetOwnerName();
        if (std::memcmp(owner.name, name.name, sizeof name.name) == 0 && owner.period.kind == name.period.kind
            && owner.period.lenPeriod == name.period.lenPeriod)
            return true;
    }
    return false;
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
