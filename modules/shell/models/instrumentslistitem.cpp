/*
 * Stores an instrument's texts and price direction, and emits dataChanged with the item itself
 * when a setter brings a new value. Setting an equal value is silent, so views are not refreshed
 * for nothing.
 */
#include "modules/shell/models/instrumentslistitem.h"

namespace Model {

InstrumentsListItem::InstrumentsListItem(const QString& name, const QString& identifier, QObject* parent)
    : QObject(parent)
    , m_identifier(identifier)
    , m_name(name)
{
}

void InstrumentsListItem::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit dataChanged(this);
}

void InstrumentsListItem::setPriceDirection(MainModulePriceDirection direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    emit dataChanged(this);
}

} // namespace Model
