/*
 * Lets the user pick a 1-based number from a list whose positions start at 0. position() turns the
 * variable into a list position for the page, and changeValue turns the choice back.
 */
#include "properties/work/cintlistproperty.h"

#include "properties/work/cpropertywork.h"

CIntListProperty::CIntListProperty(CPropertyWork* work, int id, int group, bool report, QStringList& entries,
    int* value, QString name, QString caption, QString extra)
    : COneProperty(work, id, group, report)
    , m_entries(entries)
    , m_value(value)
    , m_extra(extra)
{
    AddProperty(name, caption);
}

int CIntListProperty::position() const
{
    // 3 gives position 2; a number below 1 or no variable gives the first entry.
    return m_value && *m_value >= 1 ? *m_value - 1 : 0;
}

int CIntListProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyListItem(m_group, name, caption, m_entries, position());
    return m_index;
}

void CIntListProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    const int p = value.toInt();
    // Picking position 2 stores 3; a position outside the list writes nothing.
    if (!m_value || p < 0 || p >= m_entries.size() || *m_value == p + 1)
        return;
    *m_value = p + 1;
    state.changed = true;
}

int CIntListProperty::SetProperty()
{
    return m_work->SetProperty(m_group, m_index, QVariant(position())) ? 0 : 1;
}

int CIntListProperty::RefreshProperty()
{
    m_work->SetPropertyMessage(m_group, m_index, QVariant(position()));
    return 0;
}
