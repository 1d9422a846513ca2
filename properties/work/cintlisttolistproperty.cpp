/*
 * Lets the user pick a code by its text, with entries and codes matched by position. getStrForCode
 * finds the position to show, and changeValue writes the code at the chosen one. Entries and codes
 * are copied in the constructor, while the value is reached through the owner's pointer.
 */
#include "properties/work/cintlisttolistproperty.h"

#include "properties/work/cpropertywork.h"

CIntListToListProperty::CIntListToListProperty(CPropertyWork* work, int id, int group, bool report,
    QStringList& entries, int* codes, int codeCount, int* value, QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_entries(entries)
    , m_value(value)
{
    // Null or empty codes leave the vector empty, so every choice is then ignored.
    if (codes && codeCount > 0)
        m_codes.assign(codes, codes + codeCount);
    AddProperty(name, caption);
}

int CIntListToListProperty::getStrForCode() const
{
    if (!m_value)
        return 0;
    // With codes 10, 20, 30 the value 20 gives 1; among duplicates the first wins.
    for (size_t i = 0; i < m_codes.size(); ++i) {
        if (m_codes[i] == *m_value)
            return int(i);
    }
    return 0;
}

int CIntListToListProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyListItem(m_group, name, caption, m_entries, getStrForCode());
    return m_index;
}

void CIntListToListProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    const int p = value.toInt();
    // An entry without a code cannot be taken.
    if (!m_value || p < 0 || p >= m_entries.size() || size_t(p) >= m_codes.size())
        return;
    if (m_codes[size_t(p)] != *m_value) {
        *m_value = m_codes[size_t(p)];
        state.changed = true;
    }
}

int CIntListToListProperty::SetProperty()
{
    return m_work->SetProperty(m_group, m_index, QVariant(getStrForCode())) ? 0 : 1;
}

int CIntListToListProperty::RefreshProperty()
{
    m_work->SetPropertyMessage(m_group, m_index, QVariant(getStrForCode()));
    return 0;
}
