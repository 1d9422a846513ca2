#include "properties/work/ctypelinelistproperty.h"

#include "properties/work/cpropertywork.h"

namespace {

constexpr int PenStyles = 6;

} // namespace

CTypeLineListProperty::CTypeLineListProperty(CPropertyWork* work, int id, int group, bool report,
    QStringList& entries, eCoreTypeShowPen* pen, QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_entries(entries.mid(0, PenStyles))
    , m_pen(pen)
{
    AddProperty(name, caption);
}

int CTypeLineListProperty::AddProperty(QString name, QString caption)
{
    // The list opens at the owner's pen style when it has an entry.
    const int pen = m_pen ? int(*m_pen) : 0;
    const int selected = pen >= 0 && pen < m_entries.size() ? pen : 0;
    m_index = m_work->AddPropertyListItem(m_group, name, caption, m_entries, selected);
    return m_index;
}

void CTypeLineListProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    if (!m_pen)
        return;
    // The page gives a list's selected position; a text names its entry.
    int position = -1;
    if (value.typeId() == QMetaType::QString)
        position = int(m_entries.indexOf(value.toString()));
    else if (value.isValid())
        position = value.toInt();
    if (position < 0 || position >= m_entries.size())
        return;
    if (int(*m_pen) != position) {
        state.changed = true;
        *m_pen = eCoreTypeShowPen(position);
    }
}
