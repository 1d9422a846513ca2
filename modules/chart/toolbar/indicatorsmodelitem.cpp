/*
 * Stores an entry's constant values and passes the object name to QObject too, so findChild can
 * match it.
 */
#include "modules/chart/toolbar/indicatorsmodelitem.h"

namespace GraphGui {

IndicatorsModelItem::IndicatorsModelItem(
    QObject* parent, int id, const QString& name, const QString& objectName)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
    , m_objectName(objectName)
{
    setObjectName(objectName);
}

} // namespace GraphGui
