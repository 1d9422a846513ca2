/*
 * Ties a double of the owner to a page item. Adding and pushing read the variable, changeValue
 * writes it; without a variable the item starts at 0.0 and the other calls do nothing.
 */
#include "properties/work/cdoubleproperty.h"

#include "properties/work/cpropertywork.h"

#include <cmath>

CDoubleProperty::CDoubleProperty(
    CPropertyWork* work, int id, int group, bool report, double* value, QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_value(value)
{
    AddProperty(name, caption);
}

int CDoubleProperty::AddProperty(QString name, QString caption)
{
    m_index
        = m_work->AddPropertyDoubleItem(m_group, name, caption, m_value ? *m_value : 0.0, false, -1, false);
    return m_index;
}

void CDoubleProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    if (!m_value)
        return;
    const double v = value.toDouble();
    // NaN on either side counts as a change, even NaN over NaN, but the flag rises only when the
    // row reports.
    if (std::isnan(v) || std::isnan(*m_value) || v != *m_value)
        state.changed = state.changed || m_report;
    *m_value = v;
}

int CDoubleProperty::SetProperty()
{
    if (!m_value)
        return 1;
    return m_work->SetProperty(m_group, m_index, QVariant(*m_value)) ? 0 : 1;
}

int CDoubleProperty::RefreshProperty()
{
    if (!m_value)
        return 1;
    m_work->SetPropertyMessage(m_group, m_index, QVariant(*m_value));
    return 0;
}
