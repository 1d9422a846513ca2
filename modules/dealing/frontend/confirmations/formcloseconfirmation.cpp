/*
 * Builds the summary of a closed position and opens the links that belong to it. The constructor
 * keeps copies of the two protocol records, works out the result, commission and price, puts them
 * into the QML context and calls Init last, so the document starts with its values in place.
 * TotalResult is the one sum behind both the total shown and the amount in the sharing texts.
 * ShareResultForSocial opens the address that ShareLink builds, while ShowTransactionsReport posts
 * an event to the session's parent widget.
 */
#include "modules/dealing/frontend/confirmations/formcloseconfirmation.h"

#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "common/numbers/numbers.h"
#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"
#include "services/richtext/qmltextedit.h"

#include "gui/quick/qmltypes.h"
#include <QCoreApplication>
#include <QQmlContext>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace Gui {

namespace {

constexpr int kEventPosition = 64010;
constexpr int kReportStart = 4;

} // namespace

// The session, position and deal may each be null. A missing position becomes a default record in
// m_position, but OperationText still gets the raw pointer, because it has to tell a missing
// position from a present one.
FormCloseConfirmation::FormCloseConfirmation(CIdsObject* session, const CPositionNlf* position,
    const CChangePosNlf& confirmation, const Deal::Properties* deal)
    : FormBaseConfirmation(session, nullptr)
    , m_conversion(nullptr)
    , m_position(position ? *position : CPositionNlf())
    , m_confirmation(confirmation)
{
    QQmlContext* context = Context();
    if (session)
        context->setContextProperty(QStringLiteral("isInstant"), session->IsInstant());
    // Types are registered before Init, since a QML document resolves its imports when it loads.
    // QML can't create the form itself; the registration gives it the SocialSites values.
    QmlTypes::RegisterUncreatable<FormCloseConfirmation>("ZqComponent", 1, 0, "FormCloseConfirmation",
        QStringLiteral("Object of class 'FormCloseConfirmation' can not be created."));
    QmlTypes::Register<Common::QmlTextEdit>("ZqComponent", 1, 0, "QmlTextEdit");
    m_conversion = new Model::ConversionModel(this);

    const double result = confirmation.getResult();
    // A result of exactly 0 takes the same title as a loss, and the sound chosen further down uses
    // the same test. Keep the two in step.
    context->setContextProperty(
        QStringLiteral("profitLossValueTitle"), Text(result <= 0 ? "id0358" : "id0359"));
    const instruments::Item* instrument
        = session ? session->getInstrumentForId(confirmation.getInstrId()) : nullptr;
    context->setContextProperty(QStringLiteral("closeConfirmOperation"), OperationText(instrument, position));
    // The single space stays when the instrument or the deal is missing. Otherwise the deal's rate
    // is scaled by the precision: 12345 with precision 4 gives 1.2345.
    QString price = QStringLiteral(" ");
    if (instrument && deal)
        price = Common::GetDecimalValue(
            double(deal->GetRate()) / std::pow(10.0, instrument->GetPrecision()), instrument->GetPrecision());
    context->setContextProperty(QStringLiteral("currentPrice"), price);
    // Signs are forced here, whatever sign the records carry: the payback is shown as zero or
    // more, the commission as zero or less.
    const double payback = std::fabs(confirmation.getRetComm());
    const double commission = -std::fabs(m_position.GetTotalCommission());
    const double total = TotalResult();
    context->setContextProperty(QStringLiteral("returnedCommission"), payback);
    context->setContextProperty(QStringLiteral("profitLossValue"), result);
    context->setContextProperty(QStringLiteral("totalCommission"), commission);
    context->setContextProperty(QStringLiteral("totalResultValue"), total);
    // A total of zero, or one within this tiny tolerance of it, is no profit: 0.5 payback + 1.5
    // result - 2 commission gives false.
    context->setContextProperty(
        QStringLiteral("isProfitTotalResult"), total >= 0 && !(std::fabs(total) <= 2.220446049250313e-16));
    ids::IdsModuleServices* module = ids::IdsModuleServices::Instance();
    context->setContextProperty(
        QStringLiteral("isSocialGeneralLink"), module && !module->GetLinkSocialSite().isEmpty());
    context->setContextProperty(QStringLiteral("isMotivationResult"), !confirmation.GetMessage().isEmpty());
    context->setContextProperty(QStringLiteral("mt4MotivationMessage"), confirmation.GetMessage());
    if (session)
        session->playSound(result <= 0 ? 6 : 5);
    context->setContextProperty(QStringLiteral("conversionModel"), m_conversion);
    Init(QStringLiteral("qrc:/FormCloseConfirmation.qml"), QStringLiteral("closeConfirmationModel"));
}

QString FormCloseConfirmation::OperationText(
    const instruments::Item* instrument, const CPositionNlf* position) const
{
    // Without an instrument the operation text stays empty.
    if (!instrument)
        return QString();
    const QString bought = Text("id0352");
    const QString sold = Text("id0353");
    const QString at = Text("id0355");
    const CPositionNlf closing(m_confirmation);
    // A lot of 0 has no direction, so it is treated like a missing position: one description, with
    // the side taken from the confirmation's own sign.
    if (!position || position->getLot() == 0)
        return CreatePositionDescription(instrument, closing, bought, sold, at);
    // The position in its own direction, then the close, which deals against it whichever sign the
    // server gave the confirmation's lot.
    const QString side = position->getLot() > 0 ? sold : bought;
    // Passing the same word for both sides makes the close independent of the sign of its lot. A
    // held lot of -10000 is described as sold, and its close as bought even if the confirmation
    // also says -10000.
    return CreatePositionDescription(instrument, *position, bought, sold, at) + QStringLiteral(". ")
        + Text("id0762") + QStringLiteral(": ")
        + CreatePositionDescription(instrument, closing, side, side, at);
}

// Example: payback 0.5, result 12.5 and commission 2 give 0.5 + 12.5 - 2 = 11.
double FormCloseConfirmation::TotalResult() const
{
    // An empty record, when no position was given, has no commission.
    return std::fabs(m_confirmation.getRetComm()) + m_confirmation.getResult()
        - std::fabs(m_position.GetTotalCommission());
}

void FormCloseConfirmation::ShowTransactionsReport()
{
    // The event is posted, not sent, so the window handles it after this slot has returned. Qt
    // then deletes it, which is why it is allocated with new.
    CIdsObject* session = getIdsMain();
    if (session && session->ParentWidget())
        QCoreApplication::postEvent(session->ParentWidget(),
            new events::EventPosition(kEventPosition, kReportStart, nullptr, nullptr, false));
}

void FormCloseConfirmation::ShowReturnCommissionHelp()
{
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        Common::OpenBrowser(module->GetRulesLevels());
}

QString FormCloseConfirmation::ShareLink(SocialSites type) const
{
    ids::IdsModuleServices* module = ids::IdsModuleServices::Instance();
    if (!module)
        return QString();
    const QString money = Model::ConversionModel::ToString(TotalResult(), 2, false);
    QString site = QStringLiteral("fb");
    QString title;
    QString message;
    QString description;
    switch (type) {
    case TwitterSocialSite:
        site = QStringLiteral("tw");
        description = Text("id1461").arg(money);
        break;
    case VkontakteSocialSite:
        site = QStringLiteral("vk");
        title = Text("id1462").arg(money);
        description = Text("id1465");
        break;
    // Also takes values outside the enum, such as 7, so an unknown site is shared with the "fb"
    // texts.
    default:
        title = Text("id1464").arg(money);
        message = Text("id1463");
        description = module->GetSiteAddress();
        break;
    }
    // Each value percent-encoded whole: a text with "&", "#" or "%" stays one value.
    QUrl url(module->GetLinkSocialSite());
    // Starting from the link's own query keeps its items: "?campaign=close" stays in front of the
    // five values added below.
    QUrlQuery query(url);
    const auto add = [&query](const char* key, const QString& value) {
        // Percent-encoding leaves plain ASCII, so the Latin-1 conversion loses nothing.
        query.addQueryItem(QLatin1String(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add("social_network", site);
    add("profit_or_loss", QStringLiteral("profit"));
    add("title", title);
    add("message", message);
    add("description", description);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void FormCloseConfirmation::ShareResultForSocial(SocialSites type)
{
    // The link is empty when there is no services object; the browser is then left alone.
    const QString link = ShareLink(type);
    if (!link.isEmpty())
        Common::OpenBrowser(link);
}

} // namespace Gui
