/*
 * A null object for the trade forms: callers can ask it for any text without first testing whether
 * there is an instrument. It overrides the three commission texts the base class already
 * implements, not just the pure ones, because those read the step lot through the instrument
 * pointer, which may be null here.
 */
#pragma once

#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"

namespace IdsModule {

// No instrument, or one of no known kind: every text is null, so the forms show nothing.
class DummyInstrumentFormHelper : public InstrumentFormHelper
{
public:
    using InstrumentFormHelper::InstrumentFormHelper;

    QString GetWizardFormDealDetailedDescription(bool) const override { return QString(); }
    QString GetWizardFormCommission() const override { return QString(); }
    QString GetBaseMakingDealFormCommission() const override { return QString(); }
    // The flag has no effect: not even a zero amount is written.
    QString GetDealConfirmationFormCommission(bool) const override { return QString(); }
    QString GetWizardFormInstrumentName() const override { return QString(); }
    QString GetWizardFormInstrumentAlias() const override { return QString(); }
    QString GetCommissionInstrumentName() const override { return QString(); }
    QString GetWizardFormCommissionPerTitle() const override { return QString(); }
    QString GetBaseMakingDealFormCommissionPattern() const override { return QString(); }
    QString GetDealConfirmationFormCommissionPerTitle() const override { return QString(); }
};

} // namespace IdsModule
