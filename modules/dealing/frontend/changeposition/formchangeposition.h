#pragma once

#include "modules/dealing/frontend/deal/forms/basemakingdealform.h"

#include <memory>

class CPositionNlf;
namespace Model {
class LotQuickSelectionListModel;
}

namespace Gui {

// Changes an open position by one deal on its instrument: freely, or by the increase, decrease
// and reverse tabs with their presets. A decrease never exceeds the position.
class FormChangePosition : public BaseMakingDealForm
{
    Q_OBJECT
public:
    enum TabTypes {
        TabType_ArbitraryChangeOfLot = 0,
        TabType_AddLot = 1,
        TabType_DelLot = 2,
        TabType_OverturnLot = 3,
        TabType_Unknown = 4
    };
    Q_ENUM(TabTypes)

    FormChangePosition(const CPositionNlf* position, CIdsObject* session, ExInstantClient* instant,
        ExQuoteRequestClient* quote);
    ~FormChangePosition() override;

    TabTypes GetActiveTab() const { return m_activeTab; }
    Model::LotQuickSelectionListModel* GetIncreasePresets() const { return m_increase; }
    Model::LotQuickSelectionListModel* GetDecreasePresets() const { return m_decrease; }
    Model::LotQuickSelectionListModel* GetReversePresets() const { return m_reverse; }
    double GetMaxLot(const MaxLotCalculationInfo& info) const override;
    // "%1 times" after the count.
    static QString GetEndingInteger(int number);

public slots:
    void ChangeVisibleTab(Gui::FormChangePosition::TabTypes activeTab);

protected:
    void SetOperationType(const instruments::Item* instrument) override;
    int GetOperationType(const instruments::Item* instrument) const override;

private:
    std::unique_ptr<CPositionNlf> m_position;
    Model::LotQuickSelectionListModel* m_increase = nullptr;
    Model::LotQuickSelectionListModel* m_decrease = nullptr;
    Model::LotQuickSelectionListModel* m_reverse = nullptr;
    TabTypes m_activeTab = TabType_Unknown;
};

} // namespace Gui
