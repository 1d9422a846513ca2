#pragma once

#include <QList>

class QAction;
class QActionGroup;

namespace Common {

// Menu actions that carry an integer command id in their data().

// The first action of the list with that id, else the same search in each action's sub-menu.
QAction* FindAction(const QList<QAction*>& actions, int id);
bool GetActionId(const QAction* action, int& id);
bool SetActionCheckable(const QList<QAction*>& actions, int id, bool checkable);
bool IsExistAction(const QActionGroup* group, int id);
// Deleting the action also takes it out of its group and of every menu and toolbar showing it.
void RemoveAction(QActionGroup* group, int id);

} // namespace Common
