/*
 * Declares a page built from two like halves, each a DuoGroupComponent block with an
 * InfoPanelServiceLevelGroup panel, one for the tariff held and one for the tariff offered next.
 * Update takes the account, and TariffInfo rows are what fill a block and its panel.
 */
#pragma once

#include "modules/shell/infopages/tabpage.h"

#include <memory>

struct zqdDealAccount;

namespace MainGui {
class TariffInfo;
class TariffsInformation;
} // namespace MainGui

namespace Gui {

class DuoGroupComponent;
class GuiComponentsFactory;
class InfoPanelServiceLevelGroup;

// The Academy page: the training offer of the account's current and next tariff.
class AcademyTabPage : public TabPage
{
    Q_OBJECT
public:
    explicit AcademyTabPage(QWidget* parent);
    ~AcademyTabPage() override;

    void Update(const zqdDealAccount& account);

    DuoGroupComponent* CurrentBlock() const { return m_currentBlock; }
    DuoGroupComponent* NextBlock() const { return m_nextBlock; }
    InfoPanelServiceLevelGroup* CurrentPanel() const { return m_currentPanel; }
    InfoPanelServiceLevelGroup* NextPanel() const { return m_nextPanel; }

private slots:
    void OnServiceGroupButtonClicked(const QString& buttonLink);

private:
    InfoPanelServiceLevelGroup* CreateInfoPanel(
        const QString& left, const QString& middle, const QString& right, const QColor& colour);
    // Takes the block and the panel as arguments, so one method can serve either half.
    void SetContent(
        DuoGroupComponent* block, InfoPanelServiceLevelGroup* panel, const MainGui::TariffInfo& row);

    // These four stay null until assigned, and the public getters pass them on as they are.
    InfoPanelServiceLevelGroup* m_currentPanel = nullptr;
    InfoPanelServiceLevelGroup* m_nextPanel = nullptr;
    DuoGroupComponent* m_currentBlock = nullptr;
    DuoGroupComponent* m_nextBlock = nullptr;
    std::shared_ptr<MainGui::TariffsInformation> m_tariffs;
    std::shared_ptr<GuiComponentsFactory> m_factory;
};

} // namespace Gui
