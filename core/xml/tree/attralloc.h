#pragma once

#include "core/xml/tree/item.h"

#include <boost/pool/object_pool.hpp>

namespace xml {

// Pool of the serializer's attribute items: handed out empty, all released with the pool.
class AttrAlloc
{
public:
    AttrAlloc()
        : m_pool(128)
    {
    }
    AttrAlloc(const AttrAlloc&) = delete;
    AttrAlloc& operator=(const AttrAlloc&) = delete;

    Item* malloc() { return m_pool.construct(); }

private:
    boost::object_pool<Item> m_pool;
};

} // namespace xml
