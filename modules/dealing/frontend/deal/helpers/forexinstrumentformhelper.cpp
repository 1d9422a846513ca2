/*
 * Supplies the words for a currency pair: names read from the instrument and translated titles.
 * The base class assembles the commission texts and calls back into these overrides for the title,
 * the pattern and the name.
 */
#include "modules/dealing/frontend/deal/helpers/forexinstrumentformhelper.h"

#include "modules/dealing/core/instruments/item.h"

namespace IdsModule {

QString ForexInstrumentFormHelper::GetWizardFormDealDetailedDescription(bool rises) const
{
    QString first;
    QString second;
    GetInstrument()->GetFullTwoName(first, second);
    // The three-argument form fills all places in one pass, so a percent sign inside a name is not
    // taken for a place.
    return Text(rises ? "id0158" : "id0159").arg(GetInstrument()->GetAlias(), first, second);
}

QString ForexInstrumentFormHelper::GetWizardFormInstrumentName() const
{
    QString first;
    QString second;
    GetInstrument()->GetFullTwoName(first, second);
    // The call fills both names; only the first is wanted here.
    return first;
}

QString ForexInstrumentFormHelper::GetWizardFormInstrumentAlias() const
{
    return GetInstrument()->GetAlias();
}

QString ForexInstrumentFormHelper::GetCommissionInstrumentName() const
{
    return GetWizardFormInstrumentName();
}

QString ForexInstrumentFormHelper::GetWizardFormCommissionPerTitle() const
{
    return Text("id0312");
}

QString ForexInstrumentFormHelper::GetBaseMakingDealFormCommissionPattern() const
{
    return Text("id0970");
}

QString ForexInstrumentFormHelper::GetDealConfirmationFormCommissionPerTitle() const
{
    return Text("id0769");
}

} // namespace IdsModule
