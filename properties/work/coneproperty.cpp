/*
 * Holds the shared row data; m_index stays -1 until a subclass adds its item.
 */
#include "properties/work/coneproperty.h"

COneProperty::COneProperty(CPropertyWork* work, int id, int group, bool report)
    : m_work(work)
    , m_group(group)
    , m_id(id)
    , m_report(report)
{
}

COneProperty::~COneProperty() = default;
