/*
 * Fills the QML page with the session's current deal type and market range, then sends the user's
 * choice as one request and waits for its answer. StartProcess moves the status to Process and
 * keeps the request's id. The confirm and reject slots act only while that status holds, so an
 * answer that comes when nothing is pending is ignored. A null session gives a page with default
 * ranges, and StartProcess then sends nothing.
 */
#include "modules/dealing/forms/account/formchangequotemode.h"

#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QQmlContext>

namespace Gui {

FormChangeQuoteMode::FormChangeQuoteMode(CIdsObject* session)
    : BaseServerModeForm(session)
{
    QmlTypes::Register<Validator::Int>("ZqComponent", 1, 0, "QmlIntValidator");
    const bool quoteRequest = IsQuoteRequestAllowed();
    const market_ranges::CMarketRanges ranges
        = session ? session->GetMarketRanges() : market_ranges::CMarketRanges();
    auto* combo = new Model::ZQComboBoxModel(this);
    // Without quote requests the list has a single entry, valued 0, and the index starts at 0
    // whatever the session's type is.
    if (quoteRequest)
        combo->AddItem(0, AccountText("id1163"), QString());
    combo->AddItem(quoteRequest ? 1 : 0, AccountText("id1162"), QString());
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("comboBoxModel"), combo);
    context->setContextProperty(QStringLiteral("isEnabledQuoteRequest"), quoteRequest);
    context->setContextProperty(
        QStringLiteral("comboBoxIndex"), quoteRequest ? int(ranges.GetDealType()) : 0);
    context->setContextProperty(QStringLiteral("isInstantActualPrice"), ranges.IsActualPrice());
    context->setContextProperty(QStringLiteral("maxInstantRange"), int(ranges.GetTopMarketRange()));
    context->setContextProperty(QStringLiteral("minInstantRange"), int(ranges.GetBottomMarketRange()));
    // In actual-price mode the stored range is no width to show, since StartProcess sets it to -1,
    // so the page starts from the bottom range instead.
    context->setContextProperty(QStringLiteral("currentMarketRange"),
        ranges.IsActualPrice() ? int(ranges.GetBottomMarketRange()) : int(ranges.GetMarketRange()));
    Init(QStringLiteral("qrc:/FormChangeQuoteMode.qml"), QStringLiteral("changeQuoteModeModel"));
    ConnectSession(SIGNAL(ServerRejectInstant(CReject)), SLOT(ChangeQuoteModeReject(CReject)));
    ConnectSession(SIGNAL(ChangeTypeDeal(market_ranges::CMarketRanges)),
        SLOT(ChangeQuoteModeConfirm(market_ranges::CMarketRanges)));
}

// A missing module, manager or provider counts as not allowed, which hides the choice in the
// constructor and fixes the type in StartProcess.
bool FormChangeQuoteMode::IsQuoteRequestAllowed()
{
    CModule* module = GetModule();
    const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr;
    if (!manager || !manager->GetProvider())
        return false;
    return manager->GetProvider()->GetProperties().GetProperty<bool>(0, 1, false);
}

void FormChangeQuoteMode::StartProcess(int index, bool isActualPrice, int range)
{
    CIdsObject* session = getIdsMain();
    if (status() == Process || !session)
        return;
    const bool quoteRequest = IsQuoteRequestAllowed();
    const market_ranges::CMarketRanges& current = session->GetMarketRanges();
    const int newRange = isActualPrice ? -1 : range;
    // The index equals the type only when both entries are listed. With the single entry the index
    // is 0 but the type must be 1, so the index is ignored.
    const int type = quoteRequest ? index : 1;
    // An unchanged choice closes the form without a request, so there is no answer to wait for.
    if (type == current.GetDealType() && isActualPrice == current.IsActualPrice()
        && newRange == current.GetMarketRange()) {
        emit Reject();
        return;
    }
    market_ranges::CMarketRanges changed = current;
    int sent = newRange;
    // -1 marks actual price and must pass unclamped, as qBound would turn it into 0. Other values
    // are held between 0 and the top range: with a top of 20, 35 is sent as 20.
    if (sent != -1)
        sent = qBound(0, sent, int(current.GetTopMarketRange()));
    changed.SetMarketRange(int16_t(sent));
    changed.SetDealType(uint16_t(type));
    setStatus(Process);
    session->SwitchDealType(changed);
    // Read straight after the send, while the last id is still this request's;
    // ChangeQuoteModeReject compares against it.
    m_requestId = session->GetLastProcessId();
    StartReplyTimer();
}

void FormChangeQuoteMode::OnServerReject(int, const QString& error, int subCode)
{
    // This signal carries no request id, so the sub-code alone picks out the rejects that end the
    // wait.
    if (status() == Process && subCode == 186)
        Finish(false, error);
}

void FormChangeQuoteMode::ChangeQuoteModeConfirm(const market_ranges::CMarketRanges&)
{
    if (status() == Process)
        Finish(true, AccountText("id1311"));
}

void FormChangeQuoteMode::ChangeQuoteModeReject(const CReject& reject)
{
    // Only the refusal of this form's own request ends it.
    if (status() == Process && reject.getProcessId() == m_requestId)
        Finish(false, reject.GetErrorStr());
}

} // namespace Gui
