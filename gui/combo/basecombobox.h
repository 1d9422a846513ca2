#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QPushButton>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace Common {
class PositionMapper;
}

namespace Gui {

class GuiComponentsFactory;

// A three-piece image button that drops down a styled menu built from an item model
// (roles: UserRole+1 id, +2 text, +3 icon path). Items are known by their id.
class BaseComboBox : public QPushButton
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, TextRole, IconRole };

    explicit BaseComboBox(QWidget* parent = nullptr);
    ~BaseComboBox() override;

    virtual void SetFixedTitle(const QString& title);
    virtual void UpdateFacadeComboButton() = 0;
    virtual void SetStyleComboButton();

    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }
    void AddItemContextMenu(int id, const QString& text, const QString& iconPath);
    QAction* FindActionForId(int id) const;
    QAction* FindActionForText(const QString& text) const;
    void SetDefaultCurrentItem(int id);
    void SetDefaultCurrentItem(const QString& text);
    int GetDefaultCurrentItem() const { return m_currentItem; }
    QString GetCheckedItemText() const;
    void SetCheckedItem(int id, bool checked);
    void SetActiveAction();
    void ClearCheckedItemsMenu();
    QString Title() const;
    void SetTitle(const QString& title);
    void SetFixedWidth(int width);
    void SetFixedHeight(int height);
    void SetPositionMapper(const std::shared_ptr<Common::PositionMapper>& mapper);
    QMenu* Menu() const { return m_menu; }

signals:
    void Activated(int id);
    void EditingFinished();
    void menuActivated();

protected slots:
    virtual void OnItemSelected(QAction* action);

private slots:
    void OnClicked();
    void FillContextMenu();

protected:
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // The font of the face's labels, from the hosting module's font table when there is one.
    static QFont LabelFont();

    QMenu* m_menu = nullptr;
    // Not owned; cleared as soon as the model starts dying, before anyone can read it half gone.
    QPointer<QAbstractItemModel> m_model;
    std::shared_ptr<GuiComponentsFactory> m_factory;
    bool m_fixedTitle = false;
    int m_currentItem = -1;
    QLabel* m_titleLabel = nullptr;
    std::shared_ptr<Common::PositionMapper> m_mapper;
};

} // namespace Gui
