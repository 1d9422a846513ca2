#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace Gui {

class GuiComponentsFactory;

// A styled pop-up menu reporting the chosen entry by its integer id.
class ContextMenu : public QObject
{
    Q_OBJECT
public:
    explicit ContextMenu(QWidget* parent = nullptr);
    ~ContextMenu() override;

    void AddMenuItem(const QString& iconPath, const QString& text, int id, bool enabled);
    void AddSeparator();
    void Clear();
    void ShowPopup(const QPoint& globalPos);
    void SetMinimumWidth(int width);
    void AdjustSize();
    int GetFrameHeight() const;
    QMenu* Menu() const { return m_menu; }

signals:
    void ItemSelected(int id);

private slots:
    void OnTriggered(QAction* action);

private:
    QMenu* m_menu = nullptr;
    std::shared_ptr<GuiComponentsFactory> m_factory;
};

} // namespace Gui
