/*
 * Builds and drives the deal form over a shared position model, the deal record from DealData()
 * and the QML context properties. The constructors either start a fresh form, resume the deal a
 * busy client is running, or fill the form from given parameters. In the fresh and resumed cases
 * alike, CommonInit creates the models and loads the page before lot, direction and status are
 * applied. Later instrument changes go through OnCurrentInstrumentChanged, which uses
 * m_currentAlias to ignore repeats. The started-deal slots copy a deal into the record and turn
 * client states into form statuses.
 */
#include "modules/dealing/frontend/deal/forms/formdeal.h"

#include "gui/combo/qmlcombobox.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/frontend/deal/models/instrumentquickselectionlistmodel.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/frontend/positions/makedealprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/models/instrumentslistmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"

#include <QQmlContext>

namespace Gui {

namespace {

// The result is either null or the address of the caller's own `out`, so it lives no longer than
// that variable. Read `out` only after a non-null result; a null session or item gives null
// without a lookup.
CPositionNlf* PositionOf(const CIdsObject* session, const instruments::Item* item, CPositionNlf& out)
{
    return session && item && session->GetPosition(item->GetId(), out) ? &out : nullptr;
}

} // namespace

FormDeal::FormDeal(CIdsObject* session, const instruments::Item* instrument, ExInstantClient* instant,
    ExQuoteRequestClient* quote)
    : BaseMakingDealForm(session, instant, quote, Model::Position::Create(nullptr, instrument, session))
    , m_instrument(instrument)
{
    const bool instantSession = session && session->IsInstant();
    // The session kind decides which client may be resumed, and being busy is not enough: a busy
    // quote client in an instant session is passed over and a fresh form opens.
    if (instant && instant->IsBusy() && instantSession)
        InitFormForExistInstantDeal();
    else if (quote && quote->IsBusy() && !instantSession)
        InitFormForExistQuoteRequestDeal();
    else
        InitForm();
}

FormDeal::FormDeal(CIdsObject* session, const instruments::Item* instrument, const Deal::Properties& data,
    ExInstantClient* instant, ExQuoteRequestClient* quote)
    : BaseMakingDealForm(session, instant, quote, Model::Position::Create(nullptr, instrument, session))
    , m_instrument(instrument)
{
    InitForm();
    // The record is applied after InitForm, which chooses a default lot or a direction against an
    // open position. In the reverse order those defaults would overwrite the lot and direction
    // taken from the data.
    DealData() = data;
    InitFormFromDataForDeal();
}

// States without a case keep the current status: 6 gives Requote whatever came before, while 2
// leaves the form as it was. The numbers are specific to the instant client and must not be passed
// to QuoteStateToStatus.
FormDeal::Status FormDeal::InstantStateToStatus(int state, Status current)
{
    switch (state) {
    case 3:
        return Process;
    case 6:
        return Requote;
    case 7:
        return ProcessGetPrice;
    case 8:
        return TimeOut;
    case 4:
    case 5:
    case 9:
    case 10:
        return Wait;
    default:
        return current;
    }
}

// Works like InstantStateToStatus but on a different numbering: 4 is Requote here and Wait there.
FormDeal::Status FormDeal::QuoteStateToStatus(int state, Status current)
{
    switch (state) {
    case 0:
        return ProcessAfterRequest;
    case 1:
        return Process;
    case 4:
        return Requote;
    case 5:
        return ProcessGetPrice;
    case 6:
        return TimeOut;
    case 2:
    case 3:
    case 7:
    case 8:
        return Wait;
    default:
        return current;
    }
}

// Must run once the position model holds its final instrument, because the instrument list, the
// lot entries and the position description are all built from it.
void FormDeal::CommonInit()
{
    QmlTypes::Register<QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    CIdsObject* session = Session();
    Model::Position* position = GetPositionModel();
    position->SetProcessingForm(new Model::MakeDealProcessingForm(session, this));
    position->GetDescriptionModel()->setPlLabelPhrase(GetModule()->tr("id0805"));
    position->GetDescriptionModel()->setReturnCommissionLabelPhrase(GetModule()->tr("id0819"));

    m_instruments = new Model::InstrumentsListModel(session, position->GetCurrentInstrument(), false, this);
    m_instrumentQuickSelection = new Model::InstrumentQuickSelectionListModel(this);
    m_instrumentQuickSelection->FillByFirstInstruments(session, 4);
    auto* lots = new Model::LotQuickSelectionListModel(this);
    // The lots are worked out here for the instrument that is current at this moment.
    for (int percent : { 10, 20, 30 })
        lots->AppendItem(
            GetLotValueByPercent(GetLotInfoDeliverer(), this, percent), percent, QStringLiteral("(%1%)"));
    SetLotQuickSelection(lots);

    // The properties are set before Init names the page, so its bindings find them on first
    // evaluation.
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("comboBoxModel"), m_instruments);
    context->setContextProperty(QStringLiteral("lotQuickSelectionModel"), lots);
    context->setContextProperty(QStringLiteral("instrumentQuickSelectionModel"), m_instrumentQuickSelection);
    context->setContextProperty(QStringLiteral("currentPosition"),
        IdsModule::GetPositionDescription(position->GetCurrentInstrument(), session));
    // An empty placeholder, so that the name exists when the page loads.
    // OnCurrentInstrumentChanged puts in the number; a resumed deal does not pass through that
    // step during setup.
    context->setContextProperty(QStringLiteral("initialLotValue"), QVariant());
    connect(m_instruments, &Model::InstrumentsListModel::CurrentInstrumentChanged, this,
        &FormDeal::OnCurrentInstrumentChanged);
    Init(QStringLiteral("qrc:/FormDeal.qml"), QStringLiteral("dealModel"));
    position->Update();
    OnDealDirectionChanged();
}

void FormDeal::SetDirectionAgainst(long long positionLot)
{
    setDealDirection(positionLot > 0 ? Sell : Buy);
}

// m_currentAlias is still empty here, so an instrument with an alias gets the full change
// handling, while a missing instrument matches the empty alias and is skipped.
void FormDeal::InitForm()
{
    CommonInit();
    const instruments::Item* item = GetCurrentInstrument();
    // The default lot of a new position, or the direction against the open one.
    OnCurrentInstrumentChanged(item ? item->GetAlias() : QString());
    CPositionNlf position;
    if (PositionOf(Session(), item, position))
        SetDirectionAgainst(position.getLot());
    // Comes last, when the page has been set up and the lot and direction are in place.
    emit selectLotValueInput();
}

void FormDeal::InitFormForExistInstantDeal()
{
    InitFormForExistDeal(InstantClient(), false);
}

void FormDeal::InitFormForExistQuoteRequestDeal()
{
    InitFormForExistDeal(QuoteClient(), true);
}

// `client` must not be null, and `quote` must tell its real type, since the static casts below
// rely on it. The callers guarantee both: the constructor tests the client before choosing the
// path.
void FormDeal::InitFormForExistDeal(const ExBaseClient* client, bool quote)
{
    DealData() = client->GetDealParams();
    if (quote)
        SetPrice(static_cast<const ExQuoteRequestClient*>(client)->GetPrice());
    // Done before CommonInit, which reads the model's instrument. A record without an instrument
    // leaves the one given to the constructor.
    if (DealData().GetInstrument())
        GetPositionModel()->SetInstrument(DealData().GetInstrument());
    CommonInit();
    // Recording the alias directly, without calling OnCurrentInstrumentChanged, keeps the running
    // deal's lot from being replaced by a default one. A later notice for the same alias is then
    // ignored.
    m_currentAlias = GetCurrentInstrument() ? GetCurrentInstrument()->GetAlias() : QString();
    GetPositionModel()->setLotValue(DealData().GetLot());
    // The sign of the lot carries the direction: -20000 is a sell, 20000 a buy.
    setDealDirection(DealData().GetLot() < 0 ? Sell : Buy);
    if (quote)
        setStatus(
            QuoteStateToStatus(static_cast<const ExQuoteRequestClient*>(client)->GetStatus(), status()));
    else
        setStatus(InstantStateToStatus(
            int(static_cast<const ExInstantClient*>(client)->GetExtendedDealingState()), status()));
    setIsCancelEnabled(client->IsCancelEnabled());
}

// Expects DealData() to be filled already. The instrument goes first, because changing it may
// reset lot and direction; limits, lot, direction and rate from the record follow and so prevail.
void FormDeal::InitFormFromDataForDeal()
{
    Model::Position* model = GetPositionModel();
    m_instrument = DealData().GetInstrument();
    OnCurrentInstrumentChanged(m_instrument ? m_instrument->GetAlias() : QString());
    // The call above returns early for an unchanged alias and otherwise looks the instrument up by
    // alias, so the model may still hold another object than the record's.
    if (model->GetCurrentInstrument() != m_instrument)
        model->SetInstrument(m_instrument);
    model->Update();
    // An unset limit only raises the "without" flag; the model's limit value is not touched.
    model->setIsWithoutProfitLimit(!DealData().IsProfitLimitSet());
    if (DealData().IsProfitLimitSet())
        model->setProfitLimit(DealData().GetClassicProfitLimit());
    model->setIsWithoutLossLimit(!DealData().IsLossLimitSet());
    if (DealData().IsLossLimitSet())
        model->setLossLimit(DealData().GetClassicLossLimit());
    model->setLotValue(DealData().GetLot());
    setDealDirection(DealData().GetLot() < 0 ? Sell : Buy);
    // A record without a rate keeps the quoted price.
    double rate = 0;
    // Applied after Update() so that the record's rate is the one that stays. A rate of zero
    // counts as none.
    if (DealData().GetRealRate(rate) && rate > 0) {
        model->setPrice(rate);
        model->UpdateInfoByPrice(rate);
    }
}

// Runs for the user's choice in the instrument list and is also called directly during setup. An
// unknown alias or a null session gives a null item, which is still passed to the model and clears
// its instrument.
void FormDeal::OnCurrentInstrumentChanged(const QString& alias)
{
    if (alias == m_currentAlias)
        return;
    m_currentAlias = alias;
    CIdsObject* session = Session();
    Model::Position* model = GetPositionModel();
    const instruments::Item* item
        = session ? session->GetInstruments().GetInstrumentForAlias(alias) : nullptr;
    if (item != model->GetCurrentInstrument())
        model->SetInstrument(item);
    // A non-null item implies a non-null session, so the session is used below without a further
    // test.
    if (item) {
        CPositionNlf position;
        if (PositionOf(session, item, position)) {
            // An open position turns the form against itself and publishes its size without the
            // sign: a lot of -30000 gives Buy and 30000. The model's lot is not set in this
            // branch.
            setDealDirection(position.getLot() < 0 ? Buy : Sell);
            Context()->setContextProperty(QStringLiteral("initialLotValue"),
                QVariant(qlonglong(position.getLot() < 0 ? -position.getLot() : position.getLot())));
        } else {
            // Without a position the lot is the session's default or the 20 percent lot, and it
            // passes through CorrectDefaultLotValue before reaching the model. The direction stays
            // as it was.
            const long long lot = session->HasDefaultLotMultiplier() ? GetDefaultLotValue(session, item)
                                                                     : GetLotValueByPercent(item, this, 20);
            model->setLotValue(CorrectDefaultLotValue(lot));
            Context()->setContextProperty(QStringLiteral("initialLotValue"), QVariant(0LL));
        }
    }
    Context()->setContextProperty(QStringLiteral("currentPosition"),
        IdsModule::GetPositionDescription(model->GetCurrentInstrument(), session));
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        module->EmitHighlightActiveInstrument(item);
    // Called explicitly because the direction may not have changed, while what depends on it must
    // follow the new instrument.
    OnDealDirectionChanged();
}

void FormDeal::OnlineSupportClicked()
{
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        Common::OpenBrowser(module->ChatSupportLink());
}

void FormDeal::OnUserInfoWasUpdated()
{
    UpdateCommissionPerThousandLabel();
}

// The parameter is ignored: record, status and cancel flag are all read from the instant client,
// so they describe the same deal. Without a client the form stays unchanged.
void FormDeal::OnMakeDealStarted(const Deal::Properties&)
{
    const ExInstantClient* client = InstantClient();
    if (!client)
        return;
    DealData() = client->GetDealParams();
    InitFormFromDataForDeal();
    setStatus(InstantStateToStatus(int(client->GetExtendedDealingState()), status()));
    setIsCancelEnabled(client->IsCancelEnabled());
}

void FormDeal::OnPriceRequestStarted(const Deal::Properties&)
{
    const ExQuoteRequestClient* client = QuoteClient();
    if (!client)
        return;
    DealData() = client->GetDealParams();
    // The price is taken over before the form is refilled; a rate held in the record is still
    // applied to the model afterwards.
    SetPrice(client->GetPrice());
    InitFormFromDataForDeal();
    setStatus(QuoteStateToStatus(client->GetStatus(), status()));
    setIsCancelEnabled(client->IsCancelEnabled());
}

// Unlike the two slots above, this one takes the passed record and sets Process without asking a
// client. The fields on the form and the cancel flag keep their values.
void FormDeal::OnMakeDealByPriceStarted(const Deal::Properties& data)
{
    DealData() = data;
    setStatus(Process);
}

} // namespace Gui
