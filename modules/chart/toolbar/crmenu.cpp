/*
 * Adds integer ids to QMenu items by storing each id in its action's data, where the find methods
 * look it up. The insert methods share Place for the position.
 */
#include "modules/chart/toolbar/crmenu.h"

#include "common/widgets/actions/actions.h"

#include <QAction>
#include <QKeySequence>
#include <QRandomGenerator>

#include <limits>

CRMenu::CRMenu(QWidget* parent)
    : QMenu(parent)
{
}

QAction* CRMenu::findActionForId(int id) const
{
    return Common::FindAction(actions(), id);
}

int CRMenu::findIdForAction(QAction* action) const
{
    // An action without data, such as a separator made here, has no id and gives -1.
    if (!action || !action->data().isValid())
        return -1;
    return action->data().toInt();
}

int CRMenu::getNewId() const
{
    for (;;) {
        // Draws from 0 up to one below the largest int, so -1 never comes out, and repeats until
        // the id is unused in this menu.
        const int id = int(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
        if (!findActionForId(id))
            return id;
    }
}

void CRMenu::Place(QAction* action, int index)
{
    const QList<QAction*> all = actions();
    // With three items, index 1 inserts before the second, while -1 or 3 appends.
    if (index >= 0 && index < all.size())
        insertAction(all[index], action);
    else
        addAction(action);
}

int CRMenu::insertSeparator(int index)
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    Place(separator, index);
    return -1;
}

int CRMenu::insertItem(QAction* action, int id, int index)
{
    if (!action)
        return -1;
    Place(action, index);
    if (id == -1)
        id = getNewId();
    action->setData(id);
    return id;
}

int CRMenu::insertAny(const QIcon* icon, const QString* text, const QObject* receiver, const char* member,
    const QKeySequence* shortcut, const QMenu* popup, int id, int index)
{
    // A submenu is represented by its own menuAction, which stays owned by the popup; other
    // actions belong to this menu.
    QAction* action = popup ? popup->menuAction() : new QAction(this);
    if (id == -1)
        id = getNewId();
    action->setData(id);
    if (icon)
        action->setIcon(*icon);
    if (text)
        action->setText(*text);
    if (shortcut)
        action->setShortcut(*shortcut);
    // The string-based connect needs a member wrapped in SLOT() or SIGNAL().
    if (receiver && member)
        connect(action, SIGNAL(triggered()), receiver, member);
    Place(action, index);
    return id;
}
