#pragma once

#include "api/instrumentrecords.h"

namespace NewsfeedModule {

class CSingleLanguageNewsManager;

// What a news store needs of a chart news indicator: its store, its owner and its
// recalculation. The candle indicators build on it.
class CNewsIndicator
{
public:
    virtual ~CNewsIndicator() = default;

    // The core's calculation entry; 0 done.
    virtual int calculat(unsigned mode) = 0;
    virtual void UpdateDPA(unsigned mode) { calculat(mode); }
    virtual void SetImportantFilter(bool) { }
    virtual void SetCalculateFilter(bool) { }
    virtual void RecalculateIfNeed() { }
    virtual void SetNeedRecalculate() { }

    void SetManager(CSingleLanguageNewsManager* store) { m_store = store; }
    CSingleLanguageNewsManager* GetManager() const { return m_store; }
    virtual void* GetOwner() const = 0;
    // The instrument key of the owner the indicator was made for.
    virtual const coreNameInstrument& GetOwnerName() const = 0;

private:
    CSingleLanguageNewsManager* m_store = nullptr;
};

} // namespace NewsfeedModule
