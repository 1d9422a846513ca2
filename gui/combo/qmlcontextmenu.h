#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <memory>

class QAction;
class QMenu;

namespace Model {
class ComboBoxModel;
}

namespace Gui {

class GuiComponentsFactory;

// QML element "QmlContextMenu": an invisible element whose styled pop-up menu is built from a
// menu model; the chosen entry is reported by its model row.
class QmlContextMenu : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant model READ model WRITE setModel)
public:
    explicit QmlContextMenu(QQuickItem* parent = nullptr);
    ~QmlContextMenu() override;

    QVariant model() const;
    void AddMenuItem(int id, const QString& text, bool enabled);
    QPoint MapToGlobal(const QPoint& point) const;
    QMenu* Menu() const { return m_menu; }

signals:
    void itemSelected(int id);

public slots:
    void setModel(const QVariant& model);
    void showPopup(qreal x, qreal y);

private slots:
    void OnTriggered(QAction* action);

private:
    QPointer<Model::ComboBoxModel> m_model;
    QMenu* m_menu = nullptr;
    std::shared_ptr<GuiComponentsFactory> m_factory;
};

} // namespace Gui
