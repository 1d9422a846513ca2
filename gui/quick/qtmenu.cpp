/*
 * Wraps one QMenu and offers it to QML as a list of items, a pop-up and two indexes. Entries
 * arrive by two paths: declared items come through the list callbacks and lend their actions,
 * while added texts get actions made here. Both end up in the QMenu's action list, and positions
 * in that list are what selectedIndex, hoveredIndex, itemTextAt and count use. The QMenu's signals
 * carry choices and hovering back to QML.
 */
#include "gui/quick/qtmenu.h"

#include <QAction>
#include <QMenu>
#include <QQuickItem>

QtMenu::QtMenu(QObject* parent)
    : QtMenuBase(parent)
    , m_menu(new QMenu)
{
    connect(m_menu.get(), &QMenu::triggered, this, &QtMenu::onTriggered);
    connect(m_menu.get(), &QMenu::hovered, this, &QtMenu::onHovered);
    connect(m_menu.get(), &QMenu::aboutToHide, this, &QtMenu::menuClosed);
}

QtMenu::~QtMenu()
{
    // The text actions have no parent, so nothing else deletes them. A QAction takes itself out of
    // the menu as it goes, and m_menu still exists at this point.
    qDeleteAll(m_textActions);
}

QAction* QtMenu::action() const
{
    return m_menu->menuAction();
}

QString QtMenu::text() const
{
    return m_menu->title();
}

void QtMenu::setText(const QString& text)
{
    if (text == m_menu->title())
        return;
    m_menu->setTitle(text);
    emit textChanged();
}

void QtMenu::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QQmlListProperty<QtMenuBase> QtMenu::menuItems()
{
    return QQmlListProperty<QtMenuBase>(
        this, nullptr, &QtMenu::appendItem, &QtMenu::itemCount, &QtMenu::itemAt, &QtMenu::clearItems);
}

void QtMenu::appendItem(QQmlListProperty<QtMenuBase>* list, QtMenuBase* item)
{
    auto* menu = static_cast<QtMenu*>(list->object);
    if (!item || !item->action())
        return;
    menu->m_items.append(item);
    menu->m_menu->addAction(item->action());
    emit menu->menuItemsChanged();
}

qsizetype QtMenu::itemCount(QQmlListProperty<QtMenuBase>* list)
{
    return static_cast<QtMenu*>(list->object)->m_items.size();
}

QtMenuBase* QtMenu::itemAt(QQmlListProperty<QtMenuBase>* list, qsizetype index)
{
    const QList<QtMenuBase*>& items = static_cast<QtMenu*>(list->object)->m_items;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void QtMenu::clearItems(QQmlListProperty<QtMenuBase>* list)
{
    static_cast<QtMenu*>(list->object)->clearMenuItems();
}

void QtMenu::showPopup(qreal x, qreal y, int atIndex)
{
    QPointF point(x, y);
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        point = item->mapToGlobal(point);
    const QList<QAction*> actions = m_menu->actions();
    // An index outside the list, such as the default -1, leaves the entry null, and the menu then
    // opens at the point itself.
    QAction* at = atIndex >= 0 && atIndex < actions.size() ? actions.at(atIndex) : nullptr;
    m_menu->popup(point.toPoint(), at);
}

void QtMenu::hidePopup()
{
    m_menu->hide();
}

void QtMenu::clearMenuItems()
{
    // QMenu::clear deletes only actions that have the menu as parent. The text actions have none,
    // so they are still there for qDeleteAll below.
    m_menu->clear();
    m_items.clear();
    qDeleteAll(m_textActions);
    m_textActions.clear();
    setSelectedIndex(-1);
    emit menuItemsChanged();
}

void QtMenu::addMenuItem(const QString& text)
{
    auto* action = new QAction(text);
    m_textActions.append(action);
    m_menu->addAction(action);
}

QString QtMenu::itemTextAt(int index) const
{
    const QList<QAction*> actions = m_menu->actions();
    return index >= 0 && index < actions.size() ? actions.at(index)->text() : QString();
}

int QtMenu::count() const
{
    // With two declared items and one added text this is 3, while itemCount, which counts the
    // declared items alone, gives 2.
    return int(m_menu->actions().size());
}

void QtMenu::onTriggered(QAction* action)
{
    // A submenu reports its own entries; only entries of this menu are selections here.
    const int index = int(m_menu->actions().indexOf(action));
    if (index >= 0)
        setSelectedIndex(index);
}

void QtMenu::onHovered(QAction* action)
{
    // An entry that isn't in this menu's own list gives -1.
    const int index = int(m_menu->actions().indexOf(action));
    if (index == m_hoveredIndex)
        return;
    m_hoveredIndex = index;
    emit hoveredIndexChanged();
}
