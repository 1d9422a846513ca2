/*
 * Prepares a deal against an open position together with the lot presets the page offers. The
 * constructor copies the position, picks the opposite direction, works out the presets from the
 * absolute lot and publishes them to the QML context before the page loads. After that the page
 * reports its tab through ChangeVisibleTab, and GetMaxLot reads the stored tab to choose the upper
 * limit.
 */
#include "modules/dealing/frontend/changeposition/formchangeposition.h"

#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/frontend/positions/makedealprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"

#include <QQmlContext>

#include <algorithm>
#include <cstdlib>

namespace Gui {

namespace {

// Without a module the key itself is shown, so the static GetEndingInteger can run before or after
// the module's life.
QString ChangeText(const char* key)
{
    return GetModule() ? GetModule()->tr(key) : QString::fromLatin1(key);
}

} // namespace

FormChangePosition::FormChangePosition(
    const CPositionNlf* position, CIdsObject* session, ExInstantClient* instant, ExQuoteRequestClient* quote)
    : BaseMakingDealForm(session, instant, quote, Model::Position::Create(nullptr, nullptr, session))
{
    Model::Position* model = GetPositionModel();
    model->SetProcessingForm(new Model::MakeDealProcessingForm(session, this));
    model->GetDescriptionModel()->setPlLabelPhrase(ChangeText("id0956"));
    model->GetDescriptionModel()->setReturnCommissionLabelPhrase(ChangeText("id0958"));
    QmlTypes::RegisterUncreatable<FormChangePosition>("ZqComponent", 1, 0, "FormChangePosition",
        QStringLiteral("Object of class 'FormChangePosition' can not be created."));
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("dealModel"), this);
    // The form keeps its own copy, so later changes to the caller's object do not reach it. With a
    // null position the size stays 0 and the presets are built from that.
    if (position)
        m_position = std::make_unique<CPositionNlf>(*position);
    context->setContextProperty(QStringLiteral("currentPosition"),
        m_position ? IdsModule::GetPositionDescription(*m_position) : QString());
    const instruments::Item* item = nullptr;
    long long size = 0;
    if (m_position) {
        // The form opens with the direction that reduces the position: a lot of 30000 gives Sell,
        // -30000 gives Buy.
        setDealDirection(m_position->getLot() > 0 ? Sell : Buy);
        item = m_position->getInstrument();
        // The position may carry no instrument pointer; its id is then looked up in the session's
        // list.
        if (!item && session)
            item = session->GetInstruments().getInstrumentForId(m_position->getInstrId());
        model->SetInstrument(item);
        if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
            module->EmitHighlightActiveInstrument(item);
        // Presets are counted on the absolute lot, so -10000 and 10000 give the same rows.
        size = std::llabs(m_position->getLot());
    }
    const IdsModule::LotInfoDeliverer* rules = item;

    auto* general = new Model::LotQuickSelectionListModel(this);
    for (int percent : { 10, 20, 30 })
        general->AppendItem(GetLotValueByPercent(this, percent), percent, QStringLiteral("(%1%)"));
    SetLotQuickSelection(general);
    m_increase = new Model::LotQuickSelectionListModel(this);
    m_decrease = new Model::LotQuickSelectionListModel(this);
    m_reverse = new Model::LotQuickSelectionListModel(this);
    // Growing a position N times takes a deal of N - 1 times its size: for 10000 the labels 2, 3
    // and 4 carry 10000, 20000 and 30000.
    for (int times : { 2, 3, 4 })
        m_increase->AppendItem((times - 1) * size, times, GetEndingInteger(times));
    // Label N leaves one Nth of the position, so the deal takes the rest: 10000 gives 5000, about
    // 6667 and 7500 before rounding to the lot step.
    m_decrease->AppendItem(MathRoundLotByStep(rules, 0.5 * double(size)), 2, GetEndingInteger(2));
    m_decrease->AppendItem(MathRoundLotByStep(rules, 2.0 * double(size) / 3.0), 3, GetEndingInteger(3));
    m_decrease->AppendItem(MathRoundLotByStep(rules, 0.75 * double(size)), 4, GetEndingInteger(4));
    // A reversal must first cover the whole position and then open the new one, hence one size
    // more: 10000 gives 20000, 30000 and 40000.
    for (int times : { 1, 2, 3 })
        m_reverse->AppendItem((times + 1) * size, times, GetEndingInteger(times));
    // The context properties are set before Init, because the page's bindings read them as it
    // loads.
    context->setContextProperty(QStringLiteral("lotQuickSelectionModel"), general);
    context->setContextProperty(QStringLiteral("increaseLotQuickSelectionModel"), m_increase);
    context->setContextProperty(QStringLiteral("decreaseLotQuickSelectionModel"), m_decrease);
    context->setContextProperty(QStringLiteral("flipLotQuickSelectionModel"), m_reverse);
    context->setContextProperty(QStringLiteral("generalDefaultLot"), QVariant(size));
    context->setContextProperty(QStringLiteral("increaseDefaultLot"), QVariant(size));
    context->setContextProperty(
        QStringLiteral("decreaseDefaultLot"), QVariant(MathRoundLotByStep(rules, 0.5 * double(size))));
    context->setContextProperty(QStringLiteral("flipDefaultLot"), QVariant(2 * size));
    Init(QStringLiteral("qrc:/FormChangePosition.qml"), QStringLiteral("changePositionModel"));
    model->Update();
    OnDealDirectionChanged();
}

FormChangePosition::~FormChangePosition() = default;

// Leaves "%1" in the result for the count. The last digit picks the word: 2 takes id0968, while 11
// ends in 1 and takes id0967.
QString FormChangePosition::GetEndingInteger(int number)
{
    QString prefix = ChangeText("id0966");
    // A translation of a single blank stands for no prefix; if it were kept, the label would begin
    // with two spaces.
    if (prefix == QLatin1String(" "))
        prefix.clear();
    if (!prefix.isEmpty())
        prefix += QLatin1Char(' ');
    const int last = number % 10;
    return prefix + QStringLiteral("%1 ")
        + ChangeText(last == 2 || last == 3 || last == 4 ? "id0968" : "id0967");
}

void FormChangePosition::ChangeVisibleTab(TabTypes activeTab)
{
    // The tab is stored before the limits are updated, since GetMaxLot depends on it.
    m_activeTab = activeTab;
    if (CIdsObject* session = Session()) {
        if (activeTab == TabType_OverturnLot)
            session->CheckOverTurnMoneyMessage();
        else if (activeTab == TabType_DelLot)
            session->CheckDelMoneyMessage();
        else if (activeTab == TabType_AddLot)
            session->CheckAddMoneyMessage();
    }
    UpdateMinMaxLotValues();
}

double FormChangePosition::GetMaxLot(const MaxLotCalculationInfo& info) const
{
    // A decrease is capped by the position as well as by the deal limit: 100000 per deal and a
    // position of 10000 give 10000.
    if (m_activeTab == TabType_DelLot)
        return std::min(info.maxLotPerDeal, info.absoluteInitialLot);
    return BaseMakingDealForm::GetMaxLot(info);
}

void FormChangePosition::SetOperationType(const instruments::Item*)
{
    DealData().SetOperationType(Deal::ChangePosition);
}

int FormChangePosition::GetOperationType(const instruments::Item* instrument) const
{
    const int operation = getTypeWorkOperation(Session(), instrument, GetWorkLot());
    // The form works on an existing position, so an answer of no position is reported as a closing
    // deal; other answers pass unchanged.
    return operation == WorkNoPosition ? WorkClosesPosition : operation;
}

} // namespace Gui
