#pragma once

#include <ctime>

namespace zq_common {

// A coarse timeout in whole seconds. Firing does not renew the stamp: a repeating object keeps
// firing until makeTimeStamp starts a new interval.
class TimeoutObject
{
public:
    TimeoutObject();
    TimeoutObject(unsigned int seconds, bool enabled, bool oneShot);
    TimeoutObject(const TimeoutObject& other) = default;
    TimeoutObject& operator=(const TimeoutObject& other) = default;

    void makeTimeStamp();
    void enable();
    void disable();
    bool isEnabled() const;
    bool checkTimeout();

private:
    unsigned int m_timeout;
    time_t m_stamp;
    bool m_enabled;
    bool m_oneShot;
};

} // namespace zq_common
