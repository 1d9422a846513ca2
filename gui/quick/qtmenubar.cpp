/*
 * Collects the menus QML declares in the bar and hands them out in that order. QML reaches the
 * list through four static callbacks, each of which finds its bar again in list->object, the
 * pointer menus() passed in. Adding and clearing both emit menusChanged.
 */
#include "gui/quick/qtmenubar.h"

#include "gui/quick/qtmenu.h"

QtMenuBar::QtMenuBar(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QQmlListProperty<QtMenu> QtMenuBar::menus()
{
    return QQmlListProperty<QtMenu>(this, nullptr, &QtMenuBar::appendMenu, &QtMenuBar::menuCount,
        &QtMenuBar::menuAt, &QtMenuBar::clearMenus);
}

void QtMenuBar::appendMenu(QQmlListProperty<QtMenu>* list, QtMenu* menu)
{
    auto* bar = static_cast<QtMenuBar*>(list->object);
    if (!menu)
        return;
    // The bar owns the menus declared in it, as an item owns its children.
    if (!menu->parent())
        menu->setParent(bar);
    bar->m_menus.append(menu);
    emit bar->menusChanged();
}

qsizetype QtMenuBar::menuCount(QQmlListProperty<QtMenu>* list)
{
    return static_cast<QtMenuBar*>(list->object)->m_menus.size();
}

QtMenu* QtMenuBar::menuAt(QQmlListProperty<QtMenu>* list, qsizetype index)
{
    const QList<QtMenu*>& menus = static_cast<QtMenuBar*>(list->object)->m_menus;
    return index >= 0 && index < menus.size() ? menus.at(index) : nullptr;
}

void QtMenuBar::clearMenus(QQmlListProperty<QtMenu>* list)
{
    auto* bar = static_cast<QtMenuBar*>(list->object);
    // The menus are only taken off the list, not deleted; those parented to the bar stay its
    // children.
    bar->m_menus.clear();
    emit bar->menusChanged();
}
