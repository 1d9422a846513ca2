/*
 * Fills a combo box model once from the session's instrument names and keeps the same names in
 * m_names, so row number, item id and list index are one value. Instruments the session receives
 * later do not appear.
 */
#include "modules/dealing/session/models/instrumentslistmodel.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Model {
inline namespace Dealing {

InstrumentsListModel::InstrumentsListModel(
    CIdsObject* session, const instruments::Item* current, bool withoutOpenPositions, QObject* parent)
    : ZQComboBoxModel(parent)
{
    // Without a session the model stays empty and the current row stays -1.
    if (!session)
        return;
    m_names = session->GetInstrumentsNames(withoutOpenPositions);
    const QString alias = current ? current->GetAlias() : QString();
    for (int i = 0; i < m_names.size(); ++i) {
        AddItem(i, m_names.at(i), QString());
        // Matched by alias; an instrument left out of the list, such as one with an open position,
        // leaves the row at -1.
        if (current && m_names.at(i) == alias)
            m_current = i;
    }
}

int InstrumentsListModel::GetIdByText(QString nameIstrument) const
{
    // Gives -1 for a name that is not in the list.
    return int(m_names.indexOf(nameIstrument));
}

void InstrumentsListModel::SetDefaultCurrentItem(int defaultCurrentItem)
{
    m_current = defaultCurrentItem;
    if (m_current >= 0 && m_current < m_names.size())
        emit CurrentInstrumentChanged(m_names.at(m_current));
}

int InstrumentsListModel::GetDefaultCurrentItem() const
{
    return m_current;
}

} // namespace Dealing
} // namespace Model
