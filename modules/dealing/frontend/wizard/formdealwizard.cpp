/*
 * Backs the deal wizard's QML form: gives it the instruments, the slider marks and the texts, and
 * judges the typed lot. The constructor builds the position and both models, puts the models in
 * the QML context, loads the document and then updates the position. After that signals drive it:
 * a chosen instrument or direction reaches a slot, which changes the position or the direction's
 * name and renews the description. The text setters emit only when the text differs, so the slots
 * may set texts again freely.
 */
#include "modules/dealing/frontend/wizard/formdealwizard.h"

#include "gui/combo/qmlcombobox.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"
#include "modules/dealing/frontend/positions/makedealprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/models/instrumentslistmodel.h"
#include "modules/dealing/session/object/cidsobject.h"

#include "framework/module/moduleexports.h"

#include <QLocale>
#include <QQmlContext>

#include <algorithm>

namespace Gui {

namespace {

// An instant deal of the wizard has no actual-price choice.
constexpr int kWizardMarketRange = 5;

// A text of the table with its size in place.
QString WithLot(const char* key, long long lot)
{
    // A text without %1 gets the size after a space, so the size is shown whichever way the text
    // is written.
    const QString text = GetModule()->tr(key);
    const QString size = Model::ConversionModel::ToString(lot);
    return text.contains(QLatin1String("%1")) ? text.arg(size) : text + QLatin1Char(' ') + size;
}

} // namespace

FormDealWizard::FormDealWizard(CIdsObject* session, const instruments::Item* instrument,
    ExInstantClient* instant, ExQuoteRequestClient* quote)
    : BaseMakingDealForm(session, instant, quote, Model::Position::Create(nullptr, instrument, session))
{
    // Registration comes before Init, because QML resolves type names while it loads the document.
    QmlTypes::Register<QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    Model::Position* position = GetPositionModel();
    // Without an instrument the position stays on the one it already has as current.
    position->SetInstrument(instrument ? instrument : position->GetCurrentInstrument());
    position->SetProcessingForm(new Model::MakeDealProcessingForm(session, this));

    // Only instruments without a position: the wizard opens new positions.
    m_instruments = new Model::InstrumentsListModel(session, position->GetCurrentInstrument(), true, this);
    UpdateInstrumentName();
    // The form is passed twice: as the deal whose figures the model reads, and as the QObject
    // parent that deletes the model.
    m_slider = new Model::SliderDivisionsModel(session, this, this);

    QQmlContext* context = Context();
    // Both models are in the context before Init, so the document's first bindings already find
    // them.
    context->setContextProperty(QStringLiteral("comboBoxModel"), m_instruments);
    context->setContextProperty(QStringLiteral("sliderDivisionsModel"), m_slider);
    connect(this, &BaseMakingDealForm::dealDirectionChanged, this, &FormDealWizard::OnDealDirectionChanged);
    connect(m_instruments, &Model::InstrumentsListModel::CurrentInstrumentChanged, this,
        &FormDealWizard::OnCurrentInstrumentChanged);
    Init(QStringLiteral("qrc:/DealWizardForm.qml"), QStringLiteral("dealWizardModel"));
    position->Update();
}

void FormDealWizard::setDealDirectionName(const QString& value)
{
    if (value == m_directionName)
        return;
    m_directionName = value;
    emit dealDirectionNameChanged();
}

void FormDealWizard::setDealDetailedDescription(const QString& value)
{
    if (value == m_detailedDescription)
        return;
    m_detailedDescription = value;
    emit dealDetailedDescriptionChanged();
}

void FormDealWizard::setInstrumentName(const QString& value)
{
    if (value == m_instrumentName)
        return;
    m_instrumentName = value;
    emit instrumentNameChanged();
}

void FormDealWizard::setInstrumentAlias(const QString& value)
{
    if (value == m_instrumentAlias)
        return;
    m_instrumentAlias = value;
    emit instrumentAliasChanged();
}

// Null clears the note; otherwise the instrument's alias is put into the text.
void FormDealWizard::SetHeldInstrument(const instruments::Item* held)
{
    QString note;
    if (held) {
        // A text of the translation files where they have it; its English stands in without them.
        const char* key = "WizardHeldPosition";
        const QString text = GetModule()->tr(key);
        note = (text.isEmpty() || text == QLatin1String(key)
                ? QStringLiteral("%1 has an open position: change or close it from the Trades panel.")
                : text)
                   .arg(held->GetAlias());
    }
    if (note == m_heldNote)
        return;
    m_heldNote = note;
    emit heldPositionNoteChanged();
}

QString FormDealWizard::GetProfitLimitWizardDescription() const
{
    const Model::Position* model = GetPositionModel();
    // Asked before the amount is read, because an amount typed earlier does not count once the
    // user has chosen no limit.
    if (model->isWithoutProfitLimit())
        return GetModule()->tr("id0315");
    return Model::ConversionModel::ToString(model->profitLimit(), 2, false);
}

QString FormDealWizard::GetLossLimitWizardDescription() const
{
    const Model::Position* model = GetPositionModel();
    if (model->isWithoutLossLimit())
        return GetModule()->tr("id0316");
    return Model::ConversionModel::ToString(model->lossLimit(), 2, false);
}

QString FormDealWizard::GetCommissionWizardDescription() const
{
    return IdsModule::InstrumentFormHelper::Create(GetCurrentInstrument())->GetWizardFormCommission();
}

bool FormDealWizard::HasDefaultLotValue() const
{
    // A form without a session counts as one without a default lot.
    return Session() && Session()->HasDefaultLotMultiplier();
}

long long FormDealWizard::GetDefaultLotValue() const
{
    return ::GetDefaultLotValue(Session(), GetLotInfoDeliverer());
}

void FormDealWizard::UpdateLotValue()
{
    Model::Position* model = GetPositionModel();
    model->setLotValue(RoundLotByStep(GetLotInfoDeliverer(), model->lotValue()));
}

// The checks go from the form of the text to its size, and the first that fails gives the warning.
// With a step and a minimum of 1,000, "2.5" fails as no whole number, 0 at the minimum and 2500 at
// the step. An empty text gets no warning, though it is no size either.
QString FormDealWizard::GetLotWarning(QString text, long long minimal, long long maximal) const
{
    const QLocale system = QLocale::system();
    // Group separators and spaces are dropped first, so 3,000 reads as 3000 where the system
    // groups with a comma.
    text.remove(system.groupSeparator()).remove(QLatin1Char(' '));
    if (text.isEmpty())
        return QString();
    const IdsModule::LotInfoDeliverer* lots = GetLotInfoDeliverer();
    // A missing deliverer or a step that is not positive counts as 1, which also keeps the
    // remainder below from dividing by zero.
    const long long step = lots && lots->GetStepLot() > 0 ? lots->GetStepLot() : 1;
    bool whole = true;
    for (const QChar c : text)
        whole = whole && c.isDigit();
    bool ok = false;
    const long long lot = whole ? text.toLongLong(&ok) : 0;
    // A point or any other sign is no size: "2.5" is not read as 25.
    if (!whole)
        return WithLot("id0010", step);
    // A row of digits too long for long long leaves ok false and gets the same answer as a lot
    // above the maximum.
    if (!ok || lot > maximal)
        return WithLot("id0972", maximal);
    // Zero is refused even if the minimum is 0, and the warning then names one step, so it never
    // asks for a lot of 0.
    if (lot < minimal || lot <= 0)
        return WithLot("id0971", std::max(minimal, step));
    if (lot % step != 0)
        return WithLot("id0010", step);
    return QString();
}

void FormDealWizard::OnCurrentInstrumentChanged(const QString& alias)
{
    CIdsObject* session = Session();
    const instruments::Item* item
        = session ? session->GetInstruments().GetInstrumentForAlias(alias) : nullptr;
    Model::Position* model = GetPositionModel();
    // The box showing the instrument the wizard opened on changes nothing: the chart stays.
    const bool changed = item && item != model->GetCurrentInstrument();
    if (changed)
        model->SetInstrument(item);
    // The texts are renewed even when the instrument is the same.
    UpdateInstrumentName();
    UpdadeDealDetailedDescription();
    // Others hear of the instrument only after the position has switched to it, and only on a real
    // change.
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance(); module && changed)
        module->EmitHighlightActiveInstrument(item);
}

void FormDealWizard::OnDealDirectionChanged()
{
    switch (dealDirection()) {
    case Buy:
        setDealDirectionName(GetModule()->tr("id0302"));
        break;
    case Sell:
        setDealDirectionName(GetModule()->tr("id0303"));
        break;
    default:
        setDealDirectionName(QString());
        break;
    }
    UpdadeDealDetailedDescription();
}

// Answers with the wizard's fixed range, so a range set in the position model does not reach the
// deal: with 1 in the model the deal still goes with 5.
int FormDealWizard::GetMarketRangeWindow() const
{
    return kWizardMarketRange;
}

void FormDealWizard::UpdateInstrumentName()
{
    const auto helper = IdsModule::InstrumentFormHelper::Create(GetCurrentInstrument());
    setInstrumentName(helper->GetWizardFormInstrumentName());
    setInstrumentAlias(helper->GetWizardFormInstrumentAlias());
}

void FormDealWizard::UpdadeDealDetailedDescription()
{
    // Without a direction there is nothing to describe, and the text stays as it was.
    if (dealDirection() == Unknown)
        return;
    setDealDetailedDescription(IdsModule::InstrumentFormHelper::Create(GetCurrentInstrument())
                                   ->GetWizardFormDealDetailedDescription(dealDirection() == Buy));
}

} // namespace Gui
