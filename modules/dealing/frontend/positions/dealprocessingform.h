#pragma once

#include "modules/dealing/frontend/positions/processingform.h"

class CIdsObject;
namespace Gui {
class BaseDealForm;
}

namespace Model {

// A deal form behind a position description: busy while a deal or price request runs.
class DealProcessingForm : public ProcessingForm
{
    Q_OBJECT
public:
    DealProcessingForm(const CIdsObject* session, Gui::BaseDealForm* form);

    bool IsNotProcessingStatus() const override;
    // Idle, a price or a requote waiting, or an instant deal on its way.
    bool IsNeedUpdateProperties() const override;
    QString GetResultDealDescription(DealDirections, long long, long long) const override;
    QString GetResultDealHint(DealDirections, long long, long long) const override;
    bool GetIsDealWillBeClosed(DealDirections, long long, long long) const override { return false; }
    void UpdateCommissionPerThousandLabel() override { }
    QString GetDealButtonTitle(DealDirections, long long, long long) const override;
    long long GetMinimalLotValue() const override { return 0; }
    long long GetMaximalLotValue() const override { return 0; }
    DealDirections GetDealDirection() const override { return DealUnknown; }

protected:
    const CIdsObject* m_session;
    Gui::BaseDealForm* m_form;
};

} // namespace Model
