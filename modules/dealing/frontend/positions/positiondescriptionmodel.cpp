/*
 * Turns the raw numbers of a position and of the lot being entered into the texts and flags kept
 * in the properties base class. Input comes through the setters, through signals of the position
 * model and through signals of the attached processing form. Most of it ends in Update methods
 * that hand a value to a base setter, which emits only on a change. Many handlers ask Idle()
 * first, so results, commission and price hold still while the form processes a request. The
 * setters still store the raw value then, and OnFormStatusChanged shows it later.
 */
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"

#include "framework/module/cmodule.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/rateconversions.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/positions/dummyprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positionmodelhelper.h"
#include "modules/dealing/protocol/cpositionnlf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Model {

namespace {

// Translates through the module; without a module the key itself becomes the shown text.
QString descriptionText(const QString& key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : key;
}

} // namespace

// The position may be null: the entered lot then counts as 0 and the price text is left alone. A
// dummy form stands in until SetProcessingForm brings another one.
PositionDescriptionModel::PositionDescriptionModel(const CIdsObject* session, Position* position)
    : PositionDescriptionModelProperties(nullptr)
    , m_session(session)
    , m_positionModel(position)
    , m_form(std::make_unique<DummyProcessingForm>())
    , m_lotChecker(std::make_unique<PositionModelHelper>())
{
    if (m_positionModel) {
        connect(m_positionModel, &Position::lotValueChanged, this,
            &PositionDescriptionModel::OnSourceLotValueChanged);
        connect(
            m_positionModel, &Position::priceChanged, this, &PositionDescriptionModel::OnSourcePriceChanged);
    }
    // The labels depend on properties of this same object, so it listens to its own signals. A
    // phrase written from outside therefore rebuilds its label at once.
    connect(this, &PositionDescriptionModel::returnCommissionChanged, this,
        &PositionDescriptionModel::OnReturnCommissionChanged);
    connect(this, &PositionDescriptionModel::plLabelPhraseChanged, this,
        &PositionDescriptionModel::OnPlLabelPhraseChanged);
    connect(this, &PositionDescriptionModel::returnCommissionLabelPhraseChanged, this,
        &PositionDescriptionModel::OnReturnCommissionLabelPhraseChanged);
    // Comes last because the updates it starts use the form, the lot checker and the connections
    // made above.
    Init();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types.
PositionDescriptionModel::~PositionDescriptionModel() = default;

// No form at all counts as idle, so the texts keep updating without one.
bool PositionDescriptionModel::Idle() const
{
    return !m_form || m_form->IsNotProcessingStatus();
}

// The sign carries the direction: above zero is a buy. Callers that compare sizes take the
// absolute value.
long long PositionDescriptionModel::EnteredLot() const
{
    return m_positionModel ? m_positionModel->lotValue() : 0;
}

// Brings the shown values in line with the stored ones, after construction and after each change
// of form. While the form is busy, just the total commission and the return commission label are
// refreshed.
void PositionDescriptionModel::Init()
{
    if (Idle())
        UpdateDealResult();
    if (Idle()) {
        UpdatePlValue();
        UpdateReturnCommission();
    }
    OnSourceLotValueChanged();
    if (Idle())
        UpdateReturnCommission();
    OnSourceTotalCommissionChanged();
    // Called directly because the setter emits nothing when the commission text stays the same,
    // and the label would then not be built.
    OnReturnCommissionChanged();
}

void PositionDescriptionModel::SetProcessingForm(ProcessingForm* form)
{
    // Deletes the previous form, and Qt drops its connections with it, so no old signals reach
    // this object.
    m_form.reset(form);
    if (form) {
        connect(form, &ProcessingForm::statusChanged, this, &PositionDescriptionModel::OnFormStatusChanged);
        connect(form, &ProcessingForm::dealDirectionChanged, this,
            &PositionDescriptionModel::OnFormDealDirectionChanged);
        connect(form, &ProcessingForm::minimalLotValueChanged, this,
            &PositionDescriptionModel::OnFormMinimalLotValueChanged);
        connect(form, &ProcessingForm::maximalLotValueChanged, this,
            &PositionDescriptionModel::OnFormMaximalLotValueChanged);
    }
    // Runs for a null form too, which empties the deal texts that a form would supply.
    Init();
}

// Copies what it needs from the position and does not keep the pointer.
void PositionDescriptionModel::SetPosition(const CPositionNlf* position, bool tradeImpossible)
{
    if (position) {
        m_initialLot = position->getLot();
        m_initialDirection = IdsModule::GetDealDirectionBySignOfLotValue(m_initialLot);
        const instruments::Item* item = position->getInstrument();
        // The smallest lot that reverses the position, with the position's sign: -5000 with a
        // minimum lot of 1000 gives 6000, stored as -6000. Without an instrument nothing is added.
        const long long flip = std::llabs(m_initialLot) + (item ? item->GetMinLot() : 0);
        m_flipMinimumLot = m_initialLot < 0 ? -flip : flip;
    } else {
        m_initialLot = 0;
        m_initialDirection = DealUnknown;
        m_flipMinimumLot = 0;
    }
    // Must follow the assignments above, as its updates read the initial lot, the direction and
    // the flip minimum.
    SetIsPositionExist(position != nullptr, tradeImpossible);
}

// The result and the return commission wait for an idle form; the label, the deal texts and the
// lot checks are refreshed even while it is busy.
void PositionDescriptionModel::SetIsPositionExist(bool exists, bool tradeImpossible)
{
    m_positionExists = exists;
    m_tradeImpossible = tradeImpossible;
    if (Idle()) {
        UpdatePlValue();
        UpdateReturnCommission();
    }
    UpdatePlLabel();
    UpdateResultDealDescription();
    UpdateResultDealHint();
    UpdateIsDealWillBeClosed();
    UpdateLotValueCorrection();
    if (m_form)
        m_form->UpdateCommissionPerThousandLabel();
}

// The return commission is calculated from this result, so both texts are refreshed together.
void PositionDescriptionModel::SetPlValue(double value)
{
    m_resultValue = value;
    if (Idle()) {
        UpdatePlValue();
        UpdateReturnCommission();
    }
}

// Refreshes without the Idle() test that SetPlValue makes.
void PositionDescriptionModel::OnSourcePlValueChanged()
{
    UpdatePlValue();
    UpdateReturnCommission();
}

void PositionDescriptionModel::SetDealResult(double value)
{
    m_dealResult = value;
    if (Idle())
        UpdateDealResult();
}

void PositionDescriptionModel::OnSourceDealResultChanged()
{
    UpdateDealResult();
}

void PositionDescriptionModel::SetTotalCommission(double value)
{
    // Forces a cost to be negative whatever sign the caller uses: 12.5 and -12.5 both become
    // -12.5.
    m_totalCommission = -std::fabs(value);
    OnSourceTotalCommissionChanged();
}

void PositionDescriptionModel::OnSourceTotalCommissionChanged()
{
    setTotalCommission(ConversionModel::ToColoredString(m_totalCommission, 2, false));
}

void PositionDescriptionModel::SetIsHaveReturnCommission(bool value)
{
    m_hasReturnCommission = value;
    if (Idle())
        UpdateReturnCommission();
}

void PositionDescriptionModel::OnSourceIsHaveReturnCommissionChanged()
{
    UpdateReturnCommission();
}

void PositionDescriptionModel::UpdatePrice()
{
    if (m_positionModel)
        setPrice(ConversionModel::ToSystemUngroupedString(
            m_positionModel->price(), m_positionModel->precision(), false));
}

// Without a position the text is empty rather than a zero result, and UpdatePlLabel clears the
// label in the same way.
void PositionDescriptionModel::UpdatePlValue()
{
    setPlValue(m_positionExists ? ConversionModel::ToColoredString(m_resultValue, 2, false) : QString());
}

void PositionDescriptionModel::UpdatePlLabel()
{
    setPlLabel(m_positionExists ? descriptionText(plLabelPhrase()) + QLatin1Char(':') : QString());
}

void PositionDescriptionModel::UpdateDealResult()
{
    setDealResult(ConversionModel::ToColoredString(m_dealResult, 2, false));
}

void PositionDescriptionModel::UpdateReturnCommission()
{
    if (m_hasReturnCommission && m_positionModel) {
        // An entered lot of zero is passed on as SELL, since only a lot above zero counts as BUY.
        const long long lot = EnteredLot();
        setReturnCommission(m_positionModel->GetReturnCommission(
            lot, lot > 0 ? QStringLiteral("BUY") : QStringLiteral("SELL"), m_resultValue));
    } else {
        // Without a return commission, or without a position model, a formatted zero is shown.
        setReturnCommission(ConversionModel::ToColoredString(0, 2, false));
    }
}

// The form words the outcome from the starting direction, the starting lot and the entered lot;
// the hint, the button title and the closing flag use the same three values.
void PositionDescriptionModel::UpdateResultDealDescription()
{
    setResultDealDescription(m_form
            ? m_form->GetResultDealDescription(m_initialDirection, m_initialLot, EnteredLot())
            : QString());
}

void PositionDescriptionModel::UpdateResultDealHint()
{
    setResultDealHint(
        m_form ? m_form->GetResultDealHint(m_initialDirection, m_initialLot, EnteredLot()) : QString());
}

void PositionDescriptionModel::UpdateDealButtonTitle()
{
    setDealButtonTitle(
        m_form ? m_form->GetDealButtonTitle(m_initialDirection, m_initialLot, EnteredLot()) : QString());
}

void PositionDescriptionModel::UpdateIsDealWillBeClosed()
{
    setIsDealWillBeClosed(
        m_form && m_form->GetIsDealWillBeClosed(m_initialDirection, m_initialLot, EnteredLot()));
}

// Checks the entered size three times, as a plain deal, a decrease and a reversal, each with its
// own bounds and warning. Without a form both limits are 0, so a non-zero lot fails the plain
// check.
void PositionDescriptionModel::UpdateLotValueCorrection()
{
    const long long lot = std::llabs(EnteredLot());
    const long long minimal = m_form ? m_form->GetMinimalLotValue() : 0;
    const long long maximal = m_form ? m_form->GetMaximalLotValue() : 0;
    const bool impossible = m_tradeImpossible;
    setIsLotValueCorrect(m_lotChecker->GetIsLotValueCorrect(impossible, lot, minimal, maximal));
    setIncorrectLotValueWarning(m_lotChecker->GetIncorrectLotValueWarning(impossible, lot, minimal, maximal));
    // A decrease may not exceed the position.
    const long long decrease = std::min(maximal, std::llabs(m_initialLot));
    // For a position of -5000 and a form maximum of 100000 the upper bound is 5000, so a lot of
    // 6000 passes the plain check but fails this one.
    setIsDecreaseLotValueCorrect(m_lotChecker->GetIsLotValueCorrect(impossible, lot, minimal, decrease));
    setIncorrectDecreaseLotValueWarning(
        m_lotChecker->GetIncorrectLotValueWarning(impossible, lot, minimal, decrease));
    // A reversal closes the position and opens at least the instrument's minimum lot.
    const long long flip = std::llabs(m_flipMinimumLot);
    // For a position of 5000 and a minimum lot of 1000 the lower bound is 6000, so 5500 is too
    // small to reverse it.
    setIsFlipLotValueCorrect(m_lotChecker->GetIsLotValueCorrect(impossible, lot, flip, maximal));
    setIncorrectFlipLotValueWarning(
        m_lotChecker->GetIncorrectLotValueWarning(impossible, lot, flip, maximal));
}

// A new lot changes the commission and everything that depends on the direction, so it reuses the
// direction handler.
void PositionDescriptionModel::OnSourceLotValueChanged()
{
    if (!Idle())
        return;
    UpdateReturnCommission();
    OnFormDealDirectionChanged();
}

void PositionDescriptionModel::OnFormDealDirectionChanged()
{
    if (!Idle())
        return;
    UpdateResultDealDescription();
    UpdateResultDealHint();
    UpdateIsDealWillBeClosed();
    if (m_form)
        m_form->UpdateCommissionPerThousandLabel();
    UpdateDealButtonTitle();
    UpdateLotValueCorrection();
}

void PositionDescriptionModel::OnFormMinimalLotValueChanged()
{
    if (Idle())
        UpdateLotValueCorrection();
}

void PositionDescriptionModel::OnFormMaximalLotValueChanged()
{
    if (Idle())
        UpdateLotValueCorrection();
}

void PositionDescriptionModel::OnSourcePriceChanged()
{
    if (Idle())
        UpdatePrice();
}

// The form itself decides through IsNeedUpdateProperties when to refresh. Values that the setters
// stored during processing become visible here.
void PositionDescriptionModel::OnFormStatusChanged()
{
    if (!m_form || !m_form->IsNeedUpdateProperties())
        return;
    UpdateDealResult();
    UpdatePlValue();
    UpdateReturnCommission();
    UpdatePrice();
}

// An empty commission text also removes its label, so no label stands without a value.
void PositionDescriptionModel::OnReturnCommissionChanged()
{
    setReturnCommissionLabel(returnCommission().isEmpty()
            ? QString()
            : descriptionText(returnCommissionLabelPhrase()) + QStringLiteral(": "));
}

void PositionDescriptionModel::OnReturnCommissionLabelPhraseChanged()
{
    OnReturnCommissionChanged();
}

// Goes through UpdatePlLabel, so a new phrase stays hidden while there is no position.
void PositionDescriptionModel::OnPlLabelPhraseChanged()
{
    UpdatePlLabel();
}

} // namespace Model
