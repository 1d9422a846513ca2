/*
 * Ties an int of the owner to a page item. The constructor stores its members before AddProperty,
 * which reads them and keeps the item's index for later pushes; changeValue carries the page's
 * number back.
 */
#include "properties/work/cintproperty.h"

#include "properties/work/cpropertywork.h"

CIntProperty::CIntProperty(CPropertyWork* work, int id, int group, bool report, int a, int b, int* value,
    QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_a(a)
    , m_b(b)
    , m_value(value)
{
    AddProperty(name, caption);
}

int CIntProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyIntItem(m_group, name, caption, m_value ? *m_value : 0, m_a, m_b, false);
    return m_index;
}

void CIntProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    if (!m_value)
        return;
    const int v = value.toInt();
    // The flag rises only for a differing number in a reporting row; the write happens either way.
    if (v != *m_value)
        state.changed = state.changed || m_report;
    *m_value = v;
}

int CIntProperty::SetProperty()
{
    if (!m_value)
        return 1;
    return m_work->SetProperty(m_group, m_index, QVariant(*m_value)) ? 0 : 1;
}

int CIntProperty::RefreshProperty()
{
    if (!m_value)
        return 1;
    m_work->SetPropertyMessage(m_group, m_index, QVariant(*m_value));
    return 0;
}
