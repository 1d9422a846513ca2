/*
 * Supplies the words for precious metals, which go by their alias alone. One test of the step lot
 * picks the translation key in all three commission wordings, so they switch between one unit and
 * several together.
 */
#include "modules/dealing/frontend/deal/helpers/resourceinstrumentformhelper.h"

#include "modules/dealing/core/instruments/item.h"

namespace IdsModule {

bool ResourceInstrumentFormHelper::IsCommissionPerSeveralUnits() const
{
    // A step of exactly 1 is a single unit; 2 is already several.
    return GetInstrument()->GetStepLot() > 1;
}

QString ResourceInstrumentFormHelper::GetWizardFormDealDetailedDescription(bool) const
{
    // No description is offered for a rise or a fall.
    return QString();
}

QString ResourceInstrumentFormHelper::GetWizardFormInstrumentName() const
{
    return GetInstrument()->GetAlias();
}

QString ResourceInstrumentFormHelper::GetWizardFormInstrumentAlias() const
{
    return GetInstrument()->GetAlias();
}

QString ResourceInstrumentFormHelper::GetCommissionInstrumentName() const
{
    return GetWizardFormInstrumentName();
}

QString ResourceInstrumentFormHelper::GetWizardFormCommissionPerTitle() const
{
    // A step of 1 takes id0318, a step of 10 takes id0319.
    return Text(IsCommissionPerSeveralUnits() ? "id0319" : "id0318");
}

QString ResourceInstrumentFormHelper::GetBaseMakingDealFormCommissionPattern() const
{
    return Text(IsCommissionPerSeveralUnits() ? "id0975" : "id0974");
}

QString ResourceInstrumentFormHelper::GetDealConfirmationFormCommissionPerTitle() const
{
    return Text(IsCommissionPerSeveralUnits() ? "id0774" : "id0773");
}

} // namespace IdsModule
