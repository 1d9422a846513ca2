/*
 * Pairs a type text with its entries, and is a list element itself so that the registry can chain
 * the types.
 */
#pragma once

#include "core/lists/celist.h"
#include "core/registry/zqownerinfo.h"

// The registered interfaces of one type, in registration order.
class CListInfo : public baseItemElementForList
{
public:
    explicit CListInfo(const char* type);

    const char* type() const { return m_type; }
    CEList& entries() { return m_entries; }
    const CEList& entries() const { return m_entries; }
    int count() const { return m_entries.getCountList(); }

private:
    char m_type[30];
    CEList m_entries;
};
