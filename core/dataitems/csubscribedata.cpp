/*
 * Keeps one (interface, object) pair with its callback, and compares pairs by both handles, so one
 * interface can subscribe several objects.
 */
#include "core/dataitems/csubscribedata.h"

#include <cstring>

CSubscribeData::CSubscribeData(const CORE_OBJECT_SYSTEM& system, coreCalcCallback callback)
    : m_system(system)
    , m_callback(callback)
{
    std::memset(&m_update, 0, sizeof(m_update));
}

bool CSubscribeData::matches(const CORE_OBJECT_SYSTEM& system) const
{
    return m_system.m_if == system.m_if && m_system.m_object == system.m_object;
}
