#pragma once

#include <vector>

struct coreNameInstrument;

namespace NewsfeedModule {

class CNewsIndicator;

// The news indicators of one language; it owns them.
class CIndicatorsContainer
{
public:
    CIndicatorsContainer() = default;
    CIndicatorsContainer(const CIndicatorsContainer&) = delete;
    CIndicatorsContainer& operator=(const CIndicatorsContainer&) = delete;
    ~CIndicatorsContainer();

    // 0 added; 1 for a null indicator or one already held.
    int AddIndicator(CNewsIndicator* indicator);
    // Takes the indicator out without deleting it; 0 when it was held.
    int RemoveIndicator(CNewsIndicator* indicator);
    // 0 when it was held: it raises its going event and is deleted.
    int DeleteIndicator(CNewsIndicator* indicator);
    CNewsIndicator* FindIndicator(const CNewsIndicator* indicator) const;
    CNewsIndicator* FindIndicatorByOwner(const void* owner) const;
    // The first indicator on that base series, or null.
    CNewsIndicator* IsIdenticalOwnerName(const coreNameInstrument& name) const;
    CNewsIndicator* GetIndicatorByOffset(int i) const;
    void FreeMemory();
    CNewsIndicator* First() const { return m_indicators.empty() ? nullptr : m_indicators.front(); }
    bool IsEmpty() const { return m_indicators.empty(); }
    int Count() const { return int(m_indicators.size()); }

    void UpdateIndicators(unsigned mode);
    void RecalculateIfNeed();
    void SetCalculateFilter(bool on);
    void SetImportantFilter(bool on);

private:
    std::vector<CNewsIndicator*> m_indicators;
};

} // namespace NewsfeedModule
