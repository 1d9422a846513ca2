/*
 * Gives every query of the processing form a neutral answer, so a subclass overrides just what its
 * form can tell; the limit and deal forms here replace the two status queries and inherit the
 * rest.
 */
#pragma once

#include "modules/dealing/frontend/positions/processingform.h"

namespace Model {

// No form behind the description: always idle, nothing to describe, a lot range of 0 to 0.
class DummyProcessingForm : public ProcessingForm
{
    Q_OBJECT
public:
    DummyProcessingForm() = default;

    bool IsNotProcessingStatus() const override { return true; }
    // Independent of the idle answer above: an idle form does not by itself ask for a refresh.
    bool IsNeedUpdateProperties() const override { return false; }
    QString GetResultDealDescription(DealDirections, long long, long long) const override;
    QString GetResultDealHint(DealDirections, long long, long long) const override;
    bool GetIsDealWillBeClosed(DealDirections, long long, long long) const override { return false; }
    void UpdateCommissionPerThousandLabel() override { }
    QString GetDealButtonTitle(DealDirections, long long, long long) const override;
    long long GetMinimalLotValue() const override { return 0; }
    long long GetMaximalLotValue() const override { return 0; }
    DealDirections GetDealDirection() const override { return DealUnknown; }
};

} // namespace Model
