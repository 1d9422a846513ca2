#pragma once

#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"

namespace IdsModule {

// A resource instrument, named by its alias; some languages word one unit and several apart.
class ResourceInstrumentFormHelper : public InstrumentFormHelper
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

    // The step lot is more than one unit.
    bool IsCommissionPerSeveralUnits() const;
};

} // namespace IdsModule
