#pragma once

// A chart time in seconds, stepped by calendar months and years in the zero-offset zone.
class CRMTime
{
public:
    explicit CRMTime(int time = -1)
        : m_time(time)
    {
    }
    virtual ~CRMTime() = default;

    int Time() const { return m_time; }
    // The shifted time, or -1 when the held time is negative.
    int IncMonth(int count) const;
    int IncYear(int count) const;

private:
    int m_time;
};
