/*
 * Compares the current time with a stored stamp whenever checkTimeout is called; no timer runs in
 * between.
 */
#include "common/time/timeoutobject.h"

namespace zq_common {

TimeoutObject::TimeoutObject()
    : m_timeout(0)
    , m_stamp(time(nullptr))
    , m_enabled(false)
    , m_oneShot(false)
{
}

// A timeout of 0 means none: neither this constructor nor enable() switches it on.
TimeoutObject::TimeoutObject(unsigned int seconds, bool enabled, bool oneShot)
    : m_timeout(seconds)
    , m_stamp(time(nullptr))
    , m_enabled(enabled && seconds != 0)
    , m_oneShot(oneShot)
{
}

void TimeoutObject::makeTimeStamp()
{
    m_stamp = time(nullptr);
}

// The stamp is not renewed, so an interval already over fires at the next check.
void TimeoutObject::enable()
{
    if (m_timeout != 0)
        m_enabled = true;
}

void TimeoutObject::disable()
{
    m_enabled = false;
}

bool TimeoutObject::isEnabled() const
{
    return m_enabled;
}

bool TimeoutObject::checkTimeout()
{
    if (!m_enabled)
        return false;
    const time_t now = time(nullptr);
    if (now - m_stamp < static_cast<time_t>(m_timeout))
        return false;
    if (m_oneShot)
        m_enabled = false;
    return true;
}

} // namespace zq_common
