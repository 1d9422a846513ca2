#pragma once

// Every price series object of the link module; the message handlers check a handle here
// before they use it.

#include "modules/transport/series/cbaseindicator.h"

#include <vector>

class CListIndicator
{
public:
    CListIndicator() = default;
    CListIndicator(const CListIndicator&) = delete;
    CListIndicator& operator=(const CListIndicator&) = delete;
    ~CListIndicator();

    void addItem(CBaseIndicator* series);
    void deleteItem(CBaseIndicator* series);
    bool isMyIndicator(const void* series) const;
    CBaseIndicator* isMyOwner(void* item) const;
    CBaseIndicator* GetIndicatorForName(const coreNameInstrument& key) const;
    void CombineData();
    int count() const { return int(m_items.size()); }
    const std::vector<CBaseIndicator*>& items() const { return m_items; }

private:
    std::vector<CBaseIndicator*> m_items;
};

// The calculation callback the core is given for every item of the link module.
int CalcFunction(void* series, unsigned start);
