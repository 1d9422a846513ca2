#pragma once

#include "common/series/time_period.h"

#include <QMutex>
#include <vector>

using Common::DataArray::time_period;

// One history period the server keeps for an instrument.
struct deepHist
{
    time_period period;
};

// The history periods of one instrument: no duplicates, at most 100.
class deepHistList
{
public:
    static constexpr int MaxPeriods = 100;

    deepHistList() = default;
    deepHistList(const deepHistList& other);
    deepHistList& operator=(const deepHistList& other);

    // Adds the period unless an equal one is held (then the caller's value takes the held one).
    void insDeppForControl(deepHist& entry);
    bool iSHavePeriod(const time_period& period) const;
    int count() const;
    deepHist operator[](int i) const;

private:
    mutable QMutex m_mutex;
    std::vector<deepHist> m_entries;
};
