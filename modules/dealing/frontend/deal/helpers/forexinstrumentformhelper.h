/*
 * Declares the wording for currency pairs. The commission texts stay with the base class, which
 * calls these overrides for their parts. The name and description overrides read the instrument,
 * so the one given to the inherited constructor must not be null.
 */
#pragma once

#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"

namespace IdsModule {

// A currency pair, named by its base currency.
class ForexInstrumentFormHelper : public InstrumentFormHelper
{
public:
    using InstrumentFormHelper::InstrumentFormHelper;

    QString GetWizardFormDealDetailedDescription(bool rises) const override;
    QString GetWizardFormInstrumentName() const override;
    QString GetWizardFormInstrumentAlias() const override;
    QString GetCommissionInstrumentName() const override;
    QString GetWizardFormCommissionPerTitle() const override;
    QString GetBaseMakingDealFormCommissionPattern() const override;
    QString GetDealConfirmationFormCommissionPerTitle() const override;
};

} // namespace IdsModule
