/*
 * Declares the adapter through which position code talks to a deal-making form without knowing its
 * class.
 */
#pragma once

#include "modules/dealing/frontend/positions/dealprocessingform.h"

namespace Gui {
// A forward declaration is enough because only a pointer is kept here.
class BaseMakingDealForm;
}

namespace Model {

// A deal-making form behind a position description: its direction, lot range and the texts of
// the resulting position.
class MakeDealProcessingForm : public DealProcessingForm
{
    Q_OBJECT
public:
    MakeDealProcessingForm(const CIdsObject* session, Gui::BaseMakingDealForm* form);

    QString GetResultDealDescription(
        DealDirections direction, long long lot, long long newLot) const override;
    QString GetResultDealHint(DealDirections direction, long long lot, long long newLot) const override;
    bool GetIsDealWillBeClosed(DealDirections direction, long long lot, long long newLot) const override;
    void UpdateCommissionPerThousandLabel() override;
    QString GetDealButtonTitle(DealDirections direction, long long lot, long long newLot) const override;
    long long GetMinimalLotValue() const override;
    long long GetMaximalLotValue() const override;
    DealDirections GetDealDirection() const override;

private:
    // May be null, and the overrides test for that. This class does not delete the form or notice
    // its destruction, so the form must outlive calls made here.
    Gui::BaseMakingDealForm* m_making;
};

} // namespace Model
