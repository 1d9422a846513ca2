#pragma once

#include <QString>
#include <QVariant>

namespace Gui {

// The role numbers of an indicator list's own columns.
struct IndicatorRoles
{
    int id;
    int name;
    int objectName;
};

// What a row of an indicator list (a menu or a tool bar list) answers for a role: the name for
// display, the default font, left and centred, black on white, the id and the object name; an
// empty value for any other role.
QVariant IndicatorRowData(
    const IndicatorRoles& roles, int role, int id, const QString& name, const QString& objectName);

} // namespace Gui
