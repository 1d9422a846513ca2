/*
 * Owns the price series through a vector of raw pointers: what addItem takes in is deleted by
 * deleteItem or by the destructor. Lookups scan in insertion order and return the first match, or
 * null when there is none.
 */
#include "modules/transport/series/clistindicator.h"

#include <algorithm>

CListIndicator::~CListIndicator()
{
    for (CBaseIndicator* series : m_items)
        delete series;
}

void CListIndicator::addItem(CBaseIndicator* series)
{
    if (series)
        m_items.push_back(series);
}

void CListIndicator::deleteItem(CBaseIndicator* series)
{
    // Erased before the delete, so the list never holds a dangling pointer while the series is
    // destroyed; an unlisted pointer is left alone.
    const auto found = std::find(m_items.begin(), m_items.end(), series);
    if (found == m_items.end())
        return;
    m_items.erase(found);
    delete series;
}

bool CListIndicator::isMyIndicator(const void* series) const
{
    // Compares addresses without dereferencing them, so a handle of unknown origin can be asked
    // about.
    return series && std::find(m_items.begin(), m_items.end(), series) != m_items.end();
}

CBaseIndicator* CListIndicator::isMyOwner(void* item) const
{
    const auto found = std::find_if(
        m_items.begin(), m_items.end(), [item](const CBaseIndicator* s) { return s->isMyOwner(item); });
    return found == m_items.end() ? nullptr : *found;
}

CBaseIndicator* CListIndicator::GetIndicatorForName(const coreNameInstrument& key) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
        [&key](const CBaseIndicator* s) { return s->isHeadData() && s->isIdenticalName(key); });
    return found == m_items.end() ? nullptr : *found;
}

void CListIndicator::CombineData()
{
    for (CBaseIndicator* series : m_items)
        series->CombineData();
}

int CalcFunction(void* series, unsigned start)
{
    static_cast<CBaseIndicator*>(series)->calculat(start);
    return 0;
}
