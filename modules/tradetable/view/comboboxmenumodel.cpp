/*
 * Maps points of a table's host widget to where pop-up menus open, through weak pointers tested on
 * every call.
 */
#include "modules/tradetable/view/comboboxmenumodel.h"

#include "framework/proxies/cmainwindowmodulewrapper.h"

namespace Model {

ComboBoxMenuModel::ComboBoxMenuModel(QWidget* host)
    : QObject(host)
    , m_host(host)
    , m_mainWindow(CMainWindowModuleWrapper().GetWindow())
{
}

QPoint ComboBoxMenuModel::MapToGlobal(int x, int y) const
{
    return MapToGlobal(QPoint(x, y));
}

QPoint ComboBoxMenuModel::MapToGlobal(const QPoint& point) const
{
    if (!m_host)
        return point;
    // mapTo() requires the main window to be an ancestor of the host.
    return m_mainWindow ? m_host->mapTo(m_mainWindow.data(), point) : m_host->mapToGlobal(point);
}

} // namespace Model
