/*
 * Fills in one menu entry and hands its object name to QObject.
 */
#include "modules/shell/models/indicatoritem.h"

namespace Model {

IndicatorItem::IndicatorItem(QObject* parent, int id, const QString& name, const QString& objectName)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
{
    setObjectName(objectName);
}

} // namespace Model
