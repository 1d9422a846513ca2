/*
 * Finds menu actions by the integer in their data and changes, tests or deletes the one found. The
 * lookups rest on FindAction, which reads ids through GetActionId.
 */
#include "common/widgets/actions/actions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace Common {

QAction* FindAction(const QList<QAction*>& actions, int id)
{
    for (QAction* action : actions) {
        int actionId = 0;
        if (GetActionId(action, actionId) && actionId == id)
            return action;
    }
    // Sub-menus come second, so a match on this level wins over a deeper one.
    for (QAction* action : actions) {
        if (QMenu* menu = action ? action->menu() : nullptr) {
            if (QAction* found = FindAction(menu->actions(), id))
                return found;
        }
    }
    return nullptr;
}

bool GetActionId(const QAction* action, int& id)
{
    if (!action)
        return false;
    // Data that is missing or not a number fails here, so such an action does not pass for id 0,
    // and id stays unchanged.
    bool ok = false;
    const int value = action->data().toInt(&ok);
    if (ok)
        id = value;
    return ok;
}

bool SetActionCheckable(const QList<QAction*>& actions, int id, bool checkable)
{
    QAction* action = FindAction(actions, id);
    if (!action)
        return false;
    action->setCheckable(checkable);
    return true;
}

bool IsExistAction(const QActionGroup* group, int id)
{
    return group && FindAction(group->actions(), id) != nullptr;
}

void RemoveAction(QActionGroup* group, int id)
{
    if (!group)
        return;
    // Deleting null does nothing, so an unknown id needs no check.
    delete FindAction(group->actions(), id);
}

} // namespace Common
