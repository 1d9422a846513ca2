#pragma once

#include "core/xml/tree/tag.h"

#include <boost/pool/object_pool.hpp>

namespace xml {

// Pool of the serializer's tags: handed out empty, all released with the pool.
class TagAlloc
{
public:
    TagAlloc()
        : m_pool(128)
    {
    }
    TagAlloc(const TagAlloc&) = delete;
    TagAlloc& operator=(const TagAlloc&) = delete;

    Tag* malloc() { return m_pool.construct(); }

private:
    boost::object_pool<Tag> m_pool;
};

} // namespace xml
