#pragma once

#include "gui/quick/qtmenubase.h"

#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <memory>

class QMenu;

// "MenuBase": a pop-up menu of the items QML declares inside it and of texts added at run time.
// A chosen entry sets selectedIndex, its position in the menu.
class QtMenu : public QtMenuBase
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "menuItems")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoveredIndexChanged)
    Q_PROPERTY(QQmlListProperty<QtMenuBase> menuItems READ menuItems NOTIFY menuItemsChanged)
public:
    explicit QtMenu(QObject* parent = nullptr);
    ~QtMenu() override;

    QAction* action() const override;
    QMenu* menu() const { return m_menu.get(); }

    QString text() const;
    void setText(const QString& text);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    int hoveredIndex() const { return m_hoveredIndex; }
    QQmlListProperty<QtMenuBase> menuItems();

    // At (x, y) of the item the menu is declared in (the screen when there is none), with the
    // entry atIndex, when given, under the point.
    Q_INVOKABLE void showPopup(qreal x, qreal y, int atIndex = -1);
    Q_INVOKABLE void hidePopup();
    Q_INVOKABLE void clearMenuItems();
    Q_INVOKABLE void addMenuItem(const QString& text);
    Q_INVOKABLE QString itemTextAt(int index) const;
    Q_INVOKABLE int count() const;

signals:
    void textChanged();
    void selectedIndexChanged();
    void hoveredIndexChanged();
    void menuItemsChanged();
    void menuClosed();

private:
    static void appendItem(QQmlListProperty<QtMenuBase>* list, QtMenuBase* item);
    static qsizetype itemCount(QQmlListProperty<QtMenuBase>* list);
    static QtMenuBase* itemAt(QQmlListProperty<QtMenuBase>* list, qsizetype index);
    static void clearItems(QQmlListProperty<QtMenuBase>* list);

    void onTriggered(QAction* action);
    void onHovered(QAction* action);

    std::unique_ptr<QMenu> m_menu;
    QList<QtMenuBase*> m_items;
    // The actions of the texts added at run time; the menu shows them, the list owns them.
    QList<QAction*> m_textActions;
    int m_selectedIndex = -1;
    int m_hoveredIndex = -1;
};
