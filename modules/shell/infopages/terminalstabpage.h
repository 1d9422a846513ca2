#pragma once

#include "modules/shell/infopages/tabpage.h"

#include <memory>

namespace Gui {

class DuoGroupComponent;
class GuiComponentsFactory;

// The account types page: a recommendation of a professional account type on another platform.
class TerminalsTabPage : public TabPage
{
    Q_OBJECT
public:
    // The block's width follows the parent's minimum width.
    explicit TerminalsTabPage(QWidget* parent);
    ~TerminalsTabPage() override;

    DuoGroupComponent* Block() const { return m_block; }

private slots:
    void OpenAccountDovrane();

private:
    DuoGroupComponent* CreateDuoGroupComponent(
        const QString& title, const QString& picturePath, const QString& body, const QString& buttonTitle);

    DuoGroupComponent* m_block = nullptr;
    std::shared_ptr<GuiComponentsFactory> m_factory;
};

} // namespace Gui
