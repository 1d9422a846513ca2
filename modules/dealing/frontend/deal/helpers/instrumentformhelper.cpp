/*
 * Chooses the wording helper for an instrument and assembles the commission texts. The commission
 * methods work as templates: they compute the amount for one step lot here and ask virtual methods
 * for the title, the pattern and the instrument name. The helper holds the instrument by plain
 * pointer and does not own it, so the instrument has to outlive it.
 */
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/deal/helpers/dummyinstrumentformhelper.h"
#include "modules/dealing/frontend/deal/helpers/forexinstrumentformhelper.h"
#include "modules/dealing/frontend/deal/helpers/resourceinstrumentformhelper.h"

#include "common/numbers/numbers.h"
#include "framework/module/moduleexports.h"

namespace IdsModule {

std::shared_ptr<InstrumentFormHelper> InstrumentFormHelper::Create(const instruments::Item* instrument)
{
    // Null is tested before the type in both conditions, so a null instrument falls through to the
    // dummy helper.
    if (instrument && instrument->GetInstrumentType() == instruments::Item::Currency)
        return std::make_shared<ForexInstrumentFormHelper>(instrument);
    if (instrument && instrument->GetInstrumentType() == instruments::Item::PreciousMetal)
        return std::make_shared<ResourceInstrumentFormHelper>(instrument);
    return std::make_shared<DummyInstrumentFormHelper>(instrument);
}

InstrumentFormHelper::InstrumentFormHelper(const instruments::Item* instrument)
    : m_instrument(instrument)
{
}

QString InstrumentFormHelper::AmountText(double amount)
{
    return Model::ConversionModel::ToString(Common::RoundDouble(amount, 2), 2, false);
}

QString InstrumentFormHelper::StepText(long long step)
{
    return Model::ConversionModel::ToString(step);
}

QString InstrumentFormHelper::Text(const char* key)
{
    return GetModule()->tr(key);
}

QString InstrumentFormHelper::CommissionLine(double amount, const QString& title) const
{
    const long long step = m_instrument->GetStepLot();
    return AmountText(amount) + QLatin1Char(' ') + title + QLatin1Char(' ') + StepText(step)
        + QLatin1Char(' ') + GetCommissionInstrumentName();
}

QString InstrumentFormHelper::GetWizardFormCommission() const
{
    // The rate is multiplied by the step lot: a rate of 0.00002 with a step of 1000 gives 0.02.
    return CommissionLine(m_instrument->GetCommission() * double(m_instrument->GetStepLot()),
        GetWizardFormCommissionPerTitle());
}

QString InstrumentFormHelper::GetBaseMakingDealFormCommission() const
{
    const long long step = m_instrument->GetStepLot();
    const QString amount = Model::ConversionModel::AddDollar(
        AmountText(m_instrument->GetCommission() * double(step)), false, false);
    const QString per = QLatin1Char(' ') + StepText(step) + QLatin1Char(' ') + GetCommissionInstrumentName();
    // The calls fill the lowest-numbered place first, so a translation must number the amount
    // before the step and name. The second text brings its own leading blank.
    return GetBaseMakingDealFormCommissionPattern()
        .arg(amount, 0, QLatin1Char(' '))
        .arg(per, 0, QLatin1Char(' '));
}

QString InstrumentFormHelper::GetDealConfirmationFormCommission(bool noCommission) const
{
    // A zero takes the same way through CommissionLine, so title, step and name still appear.
    const double amount
        = noCommission ? 0.0 : m_instrument->GetCommission() * double(m_instrument->GetStepLot());
    return CommissionLine(amount, GetDealConfirmationFormCommissionPerTitle());
}

} // namespace IdsModule
