#include "modules/transport/registry/deephistlist.h"

#include <QMutexLocker>

deepHistList::deepHistList(const deepHistList& other)
{
    QMutexLocker lock(&other.m_mutex);
    m_entries = other.m_entries;
}

deepHistList& deepHistList::operator=(const deepHistList& other)
{
    if (this == &other)
        return *this;
    std::vector<deepHist> copy;
    {
        QMutexLocker lock(&other.m_mutex);
        copy = other.m_entries;
    }
    QMutexLocker lock(&m_mutex);
    m_entries.swap(copy);
    return *this;
}

void deepHistList::insDeppForControl(deepHist& entry)
{
    QMutexLocker lock(&m_mutex);
    for (const deepHist& held : m_entries) {
        if (held.period == entry.period) {
            entry = held;
            return;
        }
    }
    if (static_cast<int>(m_entries.size()) < MaxPeriods)
        m_entries.push_back(entry);
}

bool deepHistList::iSHavePeriod(const time_period& period) const
{
    QMutexLocker lock(&m_mutex);
    for (const deepHist& held : m_entries)
        if (held.period == period)
            return true;
    return false;
}

int deepHistList::count() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_entries.size());
}

deepHist deepHistList::operator[](int i) const
{
    QMutexLocker lock(&m_mutex);
    if (i < 0 || i >= static_cast<int>(m_entries.size()))
        return deepHist();
    return m_entries[static_cast<size_t>(i)];
}
