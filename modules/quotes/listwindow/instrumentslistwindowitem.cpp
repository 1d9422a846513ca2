/*
 * Stores the three values of one list entry; later changes go through the setters.
 */
#include "modules/quotes/listwindow/instrumentslistwindowitem.h"

namespace Model {

InstrumentsListWindowItem::InstrumentsListWindowItem(const QString& name, const QString& alias, bool checked)
    : m_nameInstrument(name)
    , m_aliasInstrument(alias)
    , m_checked(checked)
{
}

} // namespace Model
