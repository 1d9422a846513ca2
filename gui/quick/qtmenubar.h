/*
 * Keeps a list of menus that QML fills through the default property and C++ code can read through
 * menuList().
 */
#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

class QtMenu;

// "MenuBarBase": the menus of a form's menu bar, in the order QML declares them.
class QtMenuBar : public QQuickItem
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "menus")
    Q_PROPERTY(QQmlListProperty<QtMenu> menus READ menus NOTIFY menusChanged)
public:
    explicit QtMenuBar(QQuickItem* parent = nullptr);

    QQmlListProperty<QtMenu> menus();
    const QList<QtMenu*>& menuList() const { return m_menus; }

signals:
    void menusChanged();

private:
    static void appendMenu(QQmlListProperty<QtMenu>* list, QtMenu* menu);
    static qsizetype menuCount(QQmlListProperty<QtMenu>* list);
    static QtMenu* menuAt(QQmlListProperty<QtMenu>* list, qsizetype index);
    static void clearMenus(QQmlListProperty<QtMenu>* list);

    // Plain pointers: ownership lies with each menu's QObject parent, which appendMenu makes the
    // bar only when the menu came without one.
    QList<QtMenu*> m_menus;
};
