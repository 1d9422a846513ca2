/*
 * Connects the general processing-form interface to a deal-making form. Questions about texts, lot
 * range and direction are forwarded to the form, and its change signals are passed on in the other
 * direction. Without a form the answers are neutral: empty text, false, 0 or DealUnknown.
 */
#include "modules/dealing/frontend/positions/makedealprocessingform.h"

#include "modules/dealing/frontend/deal/forms/basemakingdealform.h"

namespace Model {

MakeDealProcessingForm::MakeDealProcessingForm(const CIdsObject* session, Gui::BaseMakingDealForm* form)
    : DealProcessingForm(session, form)
    , m_making(form)
{
    // Without a form there is nothing to listen to, and connect() would only warn about a null
    // sender.
    if (!m_making)
        return;
    connect(m_making, &Gui::BaseMakingDealForm::dealDirectionChanged, this,
        &ProcessingForm::dealDirectionChanged);
    connect(m_making, &Gui::BaseMakingDealForm::minimalLotValueChanged, this,
        &ProcessingForm::minimalLotValueChanged);
    connect(m_making, &Gui::BaseMakingDealForm::maximalLotValueChanged, this,
        &ProcessingForm::maximalLotValueChanged);
}

QString MakeDealProcessingForm::GetResultDealDescription(
    DealDirections direction, long long lot, long long newLot) const
{
    // The form's current direction is inserted between the caller's direction and the two lots.
    // The hint, closing test and button title use the same argument order.
    return m_making ? m_making->GetResultDealDescription(direction, GetDealDirection(), lot, newLot)
                    : QString();
}

QString MakeDealProcessingForm::GetResultDealHint(
    DealDirections direction, long long lot, long long newLot) const
{
    return m_making ? m_making->GetResultDealHint(direction, GetDealDirection(), lot, newLot) : QString();
}

bool MakeDealProcessingForm::GetIsDealWillBeClosed(
    DealDirections direction, long long lot, long long newLot) const
{
    return m_making && m_making->GetIsDealWillBeClosed(direction, GetDealDirection(), lot, newLot);
}

void MakeDealProcessingForm::UpdateCommissionPerThousandLabel()
{
    if (m_making)
        m_making->UpdateCommissionPerThousandLabel();
}

QString MakeDealProcessingForm::GetDealButtonTitle(
    DealDirections direction, long long lot, long long newLot) const
{
    return m_making ? m_making->GetDealButtonTitle(direction, GetDealDirection(), lot, newLot) : QString();
}

long long MakeDealProcessingForm::GetMinimalLotValue() const
{
    // A result of 0 can also mean that there is no form.
    return m_making ? m_making->minimalLotValue() : 0;
}

long long MakeDealProcessingForm::GetMaximalLotValue() const
{
    return m_making ? m_making->maximalLotValue() : 0;
}

DealDirections MakeDealProcessingForm::GetDealDirection() const
{
    // The form has a direction type of its own, so it is converted here before other code compares
    // it with DealDirections.
    return m_making ? Gui::BaseMakingDealForm::ConvertToCommonDealDirection(m_making->dealDirection())
                    : DealUnknown;
}

} // namespace Model
