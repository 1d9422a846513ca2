/*
 * Prepares and sends the single deal that closes a position. The constructor copies the position
 * and fills the deal data; the two Start methods later send that data through the instant or the
 * quote request client. The form's status tells them whether a press begins a deal or continues
 * one, and it changes only after the client has accepted the call.
 */
#include "modules/dealing/frontend/close/formclose.h"

#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/frontend/close/closedealprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"

#include <QQmlContext>

namespace Gui {

namespace {

constexpr int kSoundCloseStarts = 3;
constexpr int kCloseNoPositionCode = -128;

} // namespace

FormClose::FormClose(
    const CPositionNlf* position, CIdsObject* session, ExInstantClient* instant, ExQuoteRequestClient* quote)
    : BaseDealForm(session, instant, quote, Model::Position::Create(nullptr, nullptr, session))
{
    Model::Position* model = GetPositionModel();
    model->SetProcessingForm(new Model::CloseDealProcessingForm(session, this));
    model->GetDescriptionModel()->setPlLabelPhrase(GetModule()->tr("id0853"));
    model->GetDescriptionModel()->setReturnCommissionLabelPhrase(GetModule()->tr("id0855"));
    QmlTypes::RegisterUncreatable<FormClose>(
        "ZqComponent", 1, 0, "FormClose", QStringLiteral("Object of class 'FormClose' can not be created."));
    // Leaving here keeps m_position null, which makes both Start methods return false.
    if (!position)
        return;
    m_position = std::make_unique<CPositionNlf>(*position);
    const instruments::Item* item = m_position->getInstrument();
    // A position without an instrument pointer is resolved by its id through the session.
    if (!item && session)
        item = session->GetInstruments().getInstrumentForId(m_position->getInstrId());
    Context()->setContextProperty(
        QStringLiteral("currentPosition"), IdsModule::GetPositionDescription(*m_position));
    setDealDirection(m_position->getLot() > 0 ? Sell : Buy);
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        module->EmitHighlightActiveInstrument(item);
    Init(QStringLiteral("qrc:/FormClose.qml"), QStringLiteral("closeModel"));
    model->SetInstrument(item);
    // The model now holds the position's lot; negating it gives the closing deal, 30000 becoming
    // -30000. This has to come before SetLot, which reads the value back.
    model->setLotValue(-model->lotValue());
    DealData().SetInstrument(item);
    DealData().SetOperationType(Deal::ClosePosition);
    DealData().SetLot(model->lotValue());
    // Empty limits are set explicitly, so the closing deal carries neither a take profit nor a
    // stop loss.
    DealData().SetProfitLimit(idsLimit {});
    DealData().SetLossLimit(idsLimit {});
}

FormClose::~FormClose() = default;

void FormClose::setDealDirection(DealDirection direction)
{
    // An unchanged value emits nothing, so a page that writes back what it has just read does not
    // start a loop.
    if (direction == m_direction)
        return;
    m_direction = direction;
    emit dealDirectionChanged();
}

bool FormClose::IsRejectOnFormAction(int subCode) const
{
    // These sub-codes end the waiting and return the form to Wait; a code outside the list, such
    // as 142, leaves its status alone.
    switch (subCode) {
    case 14:
    case 15:
    case 144:
    case 146:
    case 176:
        return true;
    default:
        return false;
    }
}

bool FormClose::CheckPositionStillOpen()
{
    CIdsObject* session = Session();
    // The session is asked, not m_position, because the copy does not change when the position
    // goes. A null session counts as a missing position too.
    if (session && session->getDataPos().isExistPosition(DealData().GetInstrumentId()))
        return true;
    auto* message = new FormMessage(
        session, DealingMessageStatus(2), kCloseNoPositionCode, GetModule()->tr("id1452"), QString());
    DialogPresenter::ExecOwned(
        new ResizableQmlFormDialog(session ? session->ParentWidget() : nullptr, message));
    return false;
}

bool FormClose::StartInstantProcess()
{
    if (!m_position || !DealData().GetInstrument() || !InstantClient())
        return false;
    // CanStartDeal is tested first, so the message about a missing position does not appear for a
    // deal that could not start anyway.
    if (!DealData().CanStartDeal() || !CheckPositionStillOpen())
        return false;
    // Accepting a requote continues the same deal: its process id and rate stay as they are, while
    // a fresh press takes a new id and the current rate.
    const bool requote = status() == Requote;
    if (!requote) {
        DealData().SetProcessId(Session()->GetNextProcessId());
        DealData().UpdateRate();
    }
    Model::Position* model = GetPositionModel();
    // At the actual price the range is sent as -1 instead of the model's market range.
    DealData().SetRange(short(model->isActualPrice() ? -1 : model->marketRange()));
    if (!InstantClient()->MakeDeal(DealData(), WorkDealClose, true, requote))
        return false;
    setStatus(Process);
    Session()->playSound(kSoundCloseStarts);
    return true;
}

bool FormClose::StartQuoteRequestProcess()
{
    if (!m_position || !DealData().GetInstrument() || !QuoteClient())
        return false;
    // A press in another status, for example while an answer is awaited, does nothing.
    if (status() != Wait && status() != ProcessGetPrice)
        return false;
    if (!CheckPositionStillOpen())
        return false;
    // The first press takes a process id and asks for a price. The second, in ProcessGetPrice,
    // finishes the deal under that same id.
    if (status() == Wait) {
        DealData().SetProcessId(Session()->GetNextProcessId());
        if (!QuoteClient()->StartDeal(DealData(), WorkDealClose))
            return false;
        setStatus(Process);
    } else {
        if (!QuoteClient()->FinishDeal(DealData(), WorkDealClose))
            return false;
        setStatus(ProcessAfterRequest);
    }
    Session()->playSound(kSoundCloseStarts);
    return true;
}

} // namespace Gui
