/*
 * Changes the settings of one column and reports each real change through the single dataChanged
 * signal, which passes the item itself.
 */
#include "modules/quotes/settings/signalizationaboutchangesitem.h"

namespace Table {

namespace {
// Assigns only when the values differ and returns whether it did. Setting true over true returns
// false, so the setter stays silent and a binding that writes the same value back starts no signal
// loop.
template <class T> bool Store(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

SignalizationAboutChangesItem::SignalizationAboutChangesItem(QObject* parent)
    : QObject(parent)
{
}

void SignalizationAboutChangesItem::setColumnName(const QString& value)
{
    if (Store(m_columnName, value))
        emit dataChanged(this);
}

void SignalizationAboutChangesItem::setCanBeHidden(bool value)
{
    if (Store(m_canBeHidden, value))
        emit dataChanged(this);
}

void SignalizationAboutChangesItem::setIsVisible(bool value)
{
    if (Store(m_isVisible, value))
        emit dataChanged(this);
}

void SignalizationAboutChangesItem::setHasSignalization(bool value)
{
    if (Store(m_hasSignalization, value))
        emit dataChanged(this);
}

void SignalizationAboutChangesItem::setSignalizationType(SignalizationTypes value)
{
    if (Store(m_signalizationType, value))
        emit dataChanged(this);
}

} // namespace Table
