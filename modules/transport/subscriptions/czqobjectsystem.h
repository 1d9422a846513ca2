#pragma once

#include "api/corerecords.h"

// A subscriber: the interface its messages go through and its object.
struct CZqObjectSystem : CORE_OBJECT_SYSTEM
{
    CZqObjectSystem(const CORE_OBJECT_SYSTEM& other)
        : CORE_OBJECT_SYSTEM(other)
    {
    }
    bool operator==(const CZqObjectSystem& other) const
    {
        return m_if == other.m_if && m_object == other.m_object;
    }
};
