#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace Common {
class InstrumentsStorage;
}

namespace components {

// The add and settings buttons above a quotes table; it turns clicks into signals for the view.
class TableToolBar : public QObject
{
    Q_OBJECT
public:
    TableToolBar(QWidget* hostWidget, QObject* parent);
    ~TableToolBar() override;

    QMenu* CreateMenu() const;
    QMenu* CreateFavoritesMenu() const;
    void AddActionToMenu(
        QMenu* menu, std::shared_ptr<Common::InstrumentsStorage> storage, const QString& identifier) const;

    QPushButton* AddButton() const { return m_addButton; }
    QPushButton* SettingsButton() const { return m_settingsButton; }

    static const QStringList m_popupMenuItems;

signals:
    void PopupMenuTriggered(QAction* action);
    void ShowInstrumentsListWindow();
    void OpenSettins();

private:
    QPointer<QWidget> m_host;
    QPointer<QPushButton> m_addButton;
    QPointer<QPushButton> m_settingsButton;
    // The menus have no parent: the toolbar keeps them for its life.
    std::unique_ptr<QMenu> m_menu;
};

} // namespace components
