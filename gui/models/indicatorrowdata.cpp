/*
 * Maps a role number to a value for one list row, first by Qt's standard roles and then by the
 * caller's own.
 */
#include "gui/models/indicatorrowdata.h"

#include <QColor>
#include <QFont>

namespace Gui {

QVariant IndicatorRowData(
    const IndicatorRoles& roles, int role, int id, const QString& name, const QString& objectName)
{
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case Qt::FontRole:
        return QFont();
    case Qt::TextAlignmentRole:
        // Passed as an int, the form in which a QVariant carries alignment flags to a view.
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        break;
    }
    // The caller's numbers are known only at run time and so cannot be case labels. A standard
    // role with the same number wins, then name, id and object name in this order.
    if (role == roles.name)
        return name;
    if (role == roles.id)
        return id;
    if (role == roles.objectName)
        return objectName;
    return QVariant();
}

} // namespace Gui
