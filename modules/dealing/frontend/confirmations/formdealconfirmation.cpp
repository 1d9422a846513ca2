/*
 * Shows what a deal did to a position, in two passes over the QML context. The constructor first
 * gives the value and title names an empty start and calls Init, then overwrites them with real
 * texts. Titles need no instrument, but the values do, so without one the form still opens with
 * its titles and empty values. ResultingPosition merges the old position with the confirmation,
 * and the instrument is looked up by the id of that merged record.
 */
#include "modules/dealing/frontend/confirmations/formdealconfirmation.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "common/numbers/numbers.h"
#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"
#include "services/richtext/qmltextedit.h"

#include "gui/quick/qmltypes.h"
#include <QQmlContext>

#include <cmath>

namespace Gui {

namespace {

// Rounds to two decimals before formatting, so the text is made from an already rounded amount.
QString Money(double value)
{
    return Model::ConversionModel::ToString(Common::RoundDouble(value, 2), 2, false);
}

// The position as it stands after the deal; the confirmation alone without a position.
CPositionNlf ResultingPosition(const CIdsObject* session, const CPositionNlf* position,
    const CChangePosNlf& confirmation, WORK_DEAL_OPEARTION operation)
{
    if (!position)
        return CPositionNlf(confirmation);
    CPositionNlf record = *position;
    // Lots are signed, so a plain sum covers growth, reduction and reversal: 10000 held and a deal
    // of -30000 leave -20000.
    record.setZqIntLot(position->getLot() + confirmation.getLotInt());
    record.setRate(confirmation.getPrice());
    record.setComm(position->getCommision() + confirmation.getComm());
    record.setSummVal(position->getSumVal() + confirmation.getSummVal());
    // With a base instrument in use, the rate and sum set above are replaced for two operations. A
    // partial close keeps the old position's price, as the rest was not dealt again; a reversal
    // takes the confirmation's rate, as what remains came from this deal. Both sums are worked out
    // from the remaining lot, so setZqIntLot has to run first, and trunc cuts them towards zero.
    if (session && session->IsUseBaseInstrumentForCalcPL()) {
        if (operation == WorkDealPartialClose) {
            record.setRate(position->getPriceInPoints());
            record.setSummVal(
                (long long)std::trunc(position->getRateBySumVal() * double(record.getLot()) * -10000.0));
        } else if (operation == WorkDealReversal) {
            const double rate = confirmation.getRateBySumVal();
            record.setRate(rate);
            record.setSummVal((long long)std::trunc(rate * -10000.0 * double(record.getLot())));
        }
    }
    return record;
}

} // namespace

FormDealConfirmation::FormDealConfirmation(CIdsObject* session, const CPositionNlf* position,
    const CChangePosNlf& confirmation, WORK_DEAL_OPEARTION operation, const Deal::Properties* deal)
    : FormBaseConfirmation(session, nullptr)
{
    QmlTypes::Register<Common::QmlTextEdit>("ZqComponent", 1, 0, "QmlTextEdit");
    QQmlContext* context = Context();
    if (session) {
        context->setContextProperty(QStringLiteral("isInstant"), session->IsInstant());
        session->playSound(7);
    }
    // These names must exist before Init: a QML binding that reads an unknown context name fails
    // with a reference error. They are also what the user sees when the constructor returns early.
    for (const char* name : { "transactionResultValueText", "transactionResultTitleText", "priceTitleText",
             "paybackTitleCommission", "commissionTitleText", "stopLossTitleText", "takeProfitTitleText",
             "partiallyResultTitleText", "priceValueText", "returnCommissionValueText", "commissionValueText",
             "stopLossValueText", "takeProfitValueText", "partiallyResultValueText" })
        context->setContextProperty(QLatin1String(name), QString());
    // An invalid QVariant reaches QML as undefined, which counts as false in a condition. It stays
    // so unless the fixed-result branch below sets true.
    context->setContextProperty(QStringLiteral("havePartiallyResult"), QVariant());
    // Opening or adding to a position shows no returned commission; the remaining operations do.
    context->setContextProperty(QStringLiteral("showPaybackCommission"),
        operation != WorkDealIncrease && operation != WorkDealNewPosition);
    context->setContextProperty(QStringLiteral("isMotivationResult"), !confirmation.GetMessage().isEmpty());
    context->setContextProperty(QStringLiteral("mt4MotivationMessage"), confirmation.GetMessage());
    // Loads the document while the values are still empty. The setContextProperty calls that
    // follow update the context of the loaded form.
    Init(QStringLiteral("qrc:/FormDealConfirmation.qml"), QStringLiteral("DealConfirmationModel"));

    const CPositionNlf record = ResultingPosition(session, position, confirmation, operation);
    context->setContextProperty(
        QStringLiteral("transactionResultTitleText"), Text("id0753") + QStringLiteral(": "));
    context->setContextProperty(QStringLiteral("takeProfitTitleText"), Text("id0764") + QStringLiteral(": "));
    context->setContextProperty(QStringLiteral("stopLossTitleText"), Text("id0765") + QStringLiteral(": "));
    context->setContextProperty(QStringLiteral("commissionTitleText"), Text("id0755") + QStringLiteral(": "));
    context->setContextProperty(QStringLiteral("priceTitleText"), Text("id0754") + QStringLiteral(": "));
    context->setContextProperty(
        QStringLiteral("paybackTitleCommission"), Text("id0770") + QStringLiteral(":"));
    const instruments::Item* instrument
        = session ? session->getInstrumentForId(record.getInstrId()) : nullptr;
    // A null session also ends here, because the lookup then gives null. The code below relies on
    // this when it uses the session without a check.
    if (!instrument)
        return;
    // Describes the deal, not the position left after it. The sign of the confirmation's lot picks
    // the word: -30000 gives the "id0761" text, whatever the operation.
    context->setContextProperty(QStringLiteral("transactionResultValueText"),
        CreatePositionDescription(
            instrument, CPositionNlf(confirmation), Text("id0760"), Text("id0761"), Text("id0763")));
    // The title carries the sign and the amount is absolute: -4.5 gives the "id0772" title with
    // 4.5 formatted as money. A result of 0 takes "id0771".
    if (session->IsUseFixPL() && (operation == WorkDealPartialClose || operation == WorkDealReversal)) {
        context->setContextProperty(QStringLiteral("havePartiallyResult"), true);
        context->setContextProperty(QStringLiteral("partiallyResultTitleText"),
            Text(confirmation.getResult() < 0 ? "id0772" : "id0771"));
        context->setContextProperty(
            QStringLiteral("partiallyResultValueText"), Money(std::fabs(confirmation.getResult())));
    }
    // The state flag decides, not the amount, so a limit that is set to 0 still shows as money.
    context->setContextProperty(QStringLiteral("takeProfitValueText"),
        confirmation.getLimitTPState() ? Money(confirmation.getLimitTPValue()) : Text("id0767"));
    context->setContextProperty(QStringLiteral("stopLossValueText"),
        confirmation.getLimitSLState() ? Money(confirmation.getLimitSLValue()) : Text("id0768"));
    // The flag passed is true for a full or partial close and false for a reversal, although a
    // reversal also ends the old position.
    context->setContextProperty(QStringLiteral("commissionValueText"),
        IdsModule::InstrumentFormHelper::Create(instrument)
            ->GetDealConfirmationFormCommission(
                operation == WorkDealClose || operation == WorkDealPartialClose));
    context->setContextProperty(
        QStringLiteral("returnCommissionValueText"), Money(std::fabs(confirmation.getRetComm())));
    // Without a deal record the price keeps its empty start value. With one, a rate of 12345 and
    // precision 4 give "1.2345"; the 'f' format keeps trailing zeros up to the precision.
    if (deal) {
        const int precision = instrument->GetPrecision();
        const double price
            = Common::RoundDouble(double(deal->GetRate()) / std::pow(10.0, precision), precision);
        context->setContextProperty(QStringLiteral("priceValueText"), QString::number(price, 'f', precision));
    }
}

void FormDealConfirmation::ShowReturnCommissionHelp()
{
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        Common::OpenBrowser(module->GetRulesLevels());
}

} // namespace Gui
