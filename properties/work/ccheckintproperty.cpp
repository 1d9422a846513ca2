/*
 * Shows an integer as a tick box and writes one of two codes back. The constructor adds the page
 * item, and getBoolValue supplies the tick for both adding and refreshing.
 */
#include "properties/work/ccheckintproperty.h"

#include "properties/work/cpropertywork.h"

CCheckIntProperty::CCheckIntProperty(CPropertyWork* work, int id, int group, bool report, int* value, int on,
    int off, QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_value(value)
    , m_on(on)
    , m_off(off)
{
    AddProperty(name, caption);
}

int CCheckIntProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyBoolItem(m_group, name, caption, getBoolValue());
    return m_index;
}

void CCheckIntProperty::changeValue(QVariant& value, stateChangeProperty&)
{
    // With m_on 5 and m_off 0, a ticked box stores 5 and a clear one 0.
    if (m_value)
        *m_value = value.toBool() ? m_on : m_off;
}

int CCheckIntProperty::SetProperty()
{
    return 0;
}

int CCheckIntProperty::RefreshProperty()
{
    m_work->SetPropertyMessage(m_group, m_index, QVariant(getBoolValue()));
    return 0;
}
