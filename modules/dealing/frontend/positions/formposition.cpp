/*
 * Shows the session's positions and account money in a QML scene and turns clicks there into
 * requests to the dealing window. Session signals arrive at slots that hand a changed position to
 * the row list and then call RefreshResult, so the rows are brought up to date before the total is
 * read. Money takes its own path through DepositChanged, which settles whether figures may be
 * shown before it builds the tooltip. Menu clicks come back as action names, which
 * OnMenuItemClicked maps to the window's dialogs or, for a new position, to a request sent
 * straight to the session. Methods here test the session for null before calling it.
 */
#include "modules/dealing/frontend/positions/formposition.h"

#include "common/numbers/moneystring.h"
#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "gui/combo/qmlcontextmenu.h"
#include "gui/models/comboboxmodel.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/quickscene.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/frontend/positions/positionactions.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"

#include <QLayout>
#include <QQmlContext>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Gui {

namespace {

// The machine epsilon of double, passed to double_eq as the tolerance of the money setters; a
// change of one cent is far above it.
constexpr double kMoneyEpsilon = 2.220446049250313e-16;

// Without a module the key itself becomes the text, so a label would read id1021 and not be blank.
QString formText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

FormPosition::FormPosition(CIdsObject* session, QWidget* parent)
    : QQuickWidget(parent)
    , m_context(rootContext())
    , m_positions(new ViewModel::List(session, this))
    , m_conversion(new Model::ConversionModel(this))
    , m_session(session)
    , m_dealMenu(std::make_unique<Model::ComboBoxModel>())
    , m_emptySpaceMenu(std::make_unique<Model::ComboBoxModel>())
{
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
    // The types have to be registered before setSource loads the scene, because a QML file that
    // uses an unregistered type fails to load.
    QmlTypes::RegisterComponents();
    QmlTypes::RegisterDesktopComponents();
    QmlTypes::Register<QmlContextMenu>("ZqComponent", 1, 0, "QmlContextMenu");
    // These two attributes tell Qt not to erase the background before painting, so the scene has
    // to cover the whole widget; SizeRootObjectToView keeps the root item as large as the widget
    // after every resize.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    emit traderMoneyChanged();
    emit traderResultChanged();
    emit isShowResultsChanged();
    DepositChanged();

    // The context properties are set before setSource so that bindings find these names on their
    // first evaluation. The context keeps plain pointers, so the objects have to outlive the
    // scene's use of them.
    CModule* module = GetModule();
    m_context->setContextProperty(QStringLiteral("conversionModel"), m_conversion);
    m_context->setContextProperty(QStringLiteral("positionModel"), m_positions);
    m_context->setContextProperty(QStringLiteral("positionFormModel"), this);
    // Without a module the name is still defined, with a null value, so QML that reads it gets
    // null and not a reference error. The translate property below follows the same rule.
    m_context->setContextProperty(
        QStringLiteral("fontModel"), module ? module->GetProvider<Model::FontModel>().get() : nullptr);
    m_context->setContextProperty(
        QStringLiteral("translate"), module ? module->GetProvider<Model::TranslateModel>().get() : nullptr);
    m_context->setContextProperty(QStringLiteral("dealContextMenuModel"), m_dealMenu.get());
    m_context->setContextProperty(QStringLiteral("emptySpaceContextMenuModel"), m_emptySpaceMenu.get());
    if (auto translation = module ? module->GetProvider<CTranslateManager>() : nullptr)
        connect(translation.get(), &CTranslateManager::LocalizationLanguageUpdated, this,
            &FormPosition::OnLocalizationLanguageUpdated);
    emit updatLocalizationLanguage();
    UpdateContextMenu();
    UpdateAccountMoneyToolTip();
    Update();
    setSource(QUrl(QStringLiteral("qrc:/FormPositions.qml")));

    if (m_session) {
        connect(m_session, &CIdsObject::InitSystem, this, &FormPosition::OnInitIdsSystem);
        connect(m_session, &CIdsObject::RebindInstrument, this, &FormPosition::OnPositionsUpdated);
        // Three signals share one slot because DepositChanged takes no argument and reads the
        // current state from the session each time; a repeated signal just finds equal values.
        connect(m_session, &CIdsObject::DepositChanged, this, &FormPosition::DepositChanged);
        connect(m_session, &CIdsObject::UserInfoChanged, this, &FormPosition::DepositChanged);
        connect(m_session, &CIdsObject::TraderOptionsReceived, this, &FormPosition::DepositChanged);
        connect(m_session, &CIdsObject::PositionUpdated, this, &FormPosition::OnPositionUpdated);
        connect(m_session, &CIdsObject::PositionAdded, this, &FormPosition::OnPositionAdded);
        connect(m_session, &CIdsObject::PositionDeleted, this, &FormPosition::OnPositionDeleted);
        // The rows hold the stopped session's instruments, which its next login replaces.
        connect(m_session, &CIdsObject::StopSession, this, [this] {
            m_positions->Clear();
            RefreshResult();
        });
    }
    // Positions that the session held before these connections were made raise no signal for this
    // panel, so the rows are filled once here.
    m_positions->UpdatePositions();
}

FormPosition::~FormPosition()
{
    // The destructor body runs before the members are destroyed, so both menus that the context
    // points to still exist during this call. Moving the release after their destruction would
    // leave the scene with dangling pointers.
    QuickScene::Release(this);
}

void FormPosition::setTraderMoney(double value)
{
    // An equal value ends here without the notify signal, so bindings are not evaluated again for
    // nothing. The other property setters below follow the same pattern, with an exact comparison
    // where the type allows it.
    if (Common::double_eq(m_traderMoney, value, kMoneyEpsilon))
        return;
    m_traderMoney = value;
    emit traderMoneyChanged();
}

void FormPosition::setTraderResult(double value)
{
    if (Common::double_eq(m_traderResult, value, kMoneyEpsilon))
        return;
    m_traderResult = value;
    emit traderResultChanged();
}

void FormPosition::setIsShowResults(bool value)
{
    if (m_isShowResults == value)
        return;
    m_isShowResults = value;
    emit isShowResultsChanged();
}

void FormPosition::setAccountMoneyToolTip(const QString& value)
{
    if (m_accountMoneyToolTip == value)
        return;
    m_accountMoneyToolTip = value;
    emit accountMoneyToolTipChanged();
}

// Figures are hidden just when the settings exist and say so; with no session or no settings yet
// the answer is true.
bool FormPosition::ShowsFigures() const
{
    const Property::Component* properties = m_session ? m_session->GetComponentProperties() : nullptr;
    return !properties || properties->GetShowStateNumAccount();
}

// The window is found anew on each call through the session's parent widget. The result is null
// when there is no session or when that widget does not implement PositionActions, so each caller
// has to test it.
PositionActions* FormPosition::Window() const
{
    return m_session ? dynamic_cast<PositionActions*>(m_session->ParentWidget()) : nullptr;
}

// Rows come first, then the total from the session. Without a session the total keeps its last
// value, since there is nothing to read a new one from.
void FormPosition::RefreshResult()
{
    m_positions->UpdateChangedData();
    if (m_session)
        setTraderResult(m_session->GetProfit());
}

void FormPosition::OnInitIdsSystem()
{
    m_positions->UpdatePositions();
}

void FormPosition::OnPositionUpdated(CPositionNlf position)
{
    m_positions->OnPositionUpdated(position);
    RefreshResult();
}

void FormPosition::OnPositionAdded(CPositionNlf position)
{
    m_positions->OnPositionAdded(position);
    RefreshResult();
}

void FormPosition::OnPositionDeleted(CPositionNlf position)
{
    m_positions->OnPositionDeleted(position);
    RefreshResult();
}

void FormPosition::OnPositionsUpdated()
{
    // Sends every live position through the row update, as if each had been reported changed; dead
    // ones are passed over. The total is refreshed once after the loop and not once per position.
    if (m_session) {
        const CListPositionNlf& positions = m_session->getDataPos();
        for (auto it = positions.beginData(); it != positions.endData(); ++it)
            if (!it->isDeadPosition())
                m_positions->OnPositionUpdated(*it);
    }
    RefreshResult();
}

void FormPosition::DepositChanged()
{
    // The visibility flag has to be stored before the tooltip is rebuilt, because
    // GetAccountMoneyToolTip reads it to choose between amounts and asterisks.
    const bool show = ShowsFigures();
    setIsShowResults(show);
    // While figures are hidden the stored money is left as it was, so traderMoney may hold an
    // older deposit; QML has to look at isShowResults before showing it.
    if (show && m_session)
        setTraderMoney(m_session->GetUserDepo());
    UpdateAccountMoneyToolTip();
}

void FormPosition::UpdateAccountMoneyToolTip()
{
    // The two-line tooltip with amounts needs a session that may use incentive money; in the other
    // cases, a null session included, a fixed text is set.
    if (m_session && m_session->IsAbleToUseIncentivesMoney())
        setAccountMoneyToolTip(
            GetAccountMoneyToolTip(m_session->GetUserDepo(), m_session->GetIncentivesMoney()));
    else
        setAccountMoneyToolTip(formText("id1021"));
}

QString FormPosition::GetAccountMoneyToolTip(double deposit, double bonus) const
{
    // Both amounts start masked and are replaced together, so the tooltip cannot reveal one of
    // them while hiding the other. With figures hidden, a deposit of 1000 and a bonus of 50 both
    // read as five asterisks.
    QString depositText = QStringLiteral("*****");
    QString bonusText = QStringLiteral("*****");
    if (m_isShowResults) {
        depositText = Model::ConversionModel::ToString(deposit, 2, false);
        bonusText = Model::ConversionModel::ToString(bonus, 2, false);
    }
    return formText("id1025").arg(depositText) + QLatin1Char('\n') + formText("id1024").arg(bonusText);
}

// The names have to match, letter for letter, those given to AppendItem in the two menu builders;
// an unknown name is ignored. The index is the row clicked and has no effect on the report and
// create actions, which concern no single row.
void FormPosition::OnMenuItemClicked(QString nameAction, int index)
{
    if (nameAction == QLatin1String("dealPositionMenuItem"))
        DealPosition(index);
    else if (nameAction == QLatin1String("changePositionMenuItem"))
        ChangePosition(index);
    else if (nameAction == QLatin1String("closePositionMenuItem"))
        ClosePosition(index);
    else if (nameAction == QLatin1String("changeLimitsMenuItem"))
        ChangeLimits(index);
    else if (nameAction == QLatin1String("buildReportMenuItem"))
        BuildReport();
    else if (nameAction == QLatin1String("createPositionMenuItem"))
        CreatePosition();
}

void FormPosition::DepositFunds()
{
    if (PositionActions* window = Window())
        window->ShowReplenishMoneyDialog();
}

QString FormPosition::DoubleToString(double value, int precision)
{
    return Model::ConversionModel::ToString(Common::RoundDouble(value, precision), precision, false);
}

// Gives the whole part of an amount, cut toward zero: 12.75 gives 12. For -0.5 the whole part is 0
// and has lost its sign, so the sign mode is chosen from the original value and not from the
// truncated one.
QString FormPosition::GetDollarSumm(double value)
{
    const int whole = static_cast<int>(std::trunc(value));
    return Common::MoneySystemString(whole,
        value >= 0 ? static_cast<Common::MoneyString::SignOfZero>(2) : Common::MoneyString::ZeroNegative)
        .toString();
}

QString FormPosition::GetCentSumm(double value)
{
    const double magnitude = std::fabs(value);
    const double cents = std::trunc((magnitude - std::trunc(magnitude)) * 100 + 0.5) / 100;
    return Common::MoneySystemString(cents, 2, Common::MoneyString::FractionOnly).toString();
}

// The sign is taken after rounding, so -0.001 rounds to zero and is formatted as a non-negative
// amount; -0.01 stays negative.
QString FormPosition::ConvertToString(double value)
{
    const double rounded = Common::RoundDouble(value, 2);
    return PositionFunctions::GetSystemDecimalValueWithSign(
        false, rounded >= 0, rounded, 2, true, true, true);
}

// Here the caller decides the profit flag, which may differ from the sign of the value.
QString FormPosition::ConvertToString(double value, bool isProfit)
{
    const double rounded = Common::RoundDouble(value, 2);
    return PositionFunctions::GetSystemDecimalValueWithSign(false, isProfit, rounded, 2, true, true, true);
}

QString FormPosition::GetDecimalSeparator()
{
    return QString(Common::MoneySystemString().GetDecimalPoint());
}

QPoint FormPosition::MapToGlobal(int x, int y)
{
    return MapToGlobal(QPoint(x, y));
}

// The result is in the main window's coordinates when that window is known, and in screen
// coordinates when it is not. A point at screen position 500, 300 with the main window's origin at
// 100, 100 comes out as 400, 200.
QPoint FormPosition::MapToGlobal(QPoint point)
{
    ids::IdsModuleServices* services = ids::IdsModuleServices::Instance();
    QWidget* main = services ? services->getMainWindowHandle() : nullptr;
    const QPoint global = mapToGlobal(point);
    return main ? main->mapFromGlobal(global) : global;
}

bool FormPosition::IsDealingBusy()
{
    return m_session && m_session->IsIdsBusy();
}

// Rebuilds the row menu from nothing, since its texts depend on the language and its items on the
// user's level. The enabled flag is a snapshot taken now, so the menu has to be built again when
// the session becomes busy or free.
void FormPosition::UpdateContextMenu()
{
    const bool enabled = !m_session || !m_session->IsIdsBusy();
    CModule* module = GetModule();
    const auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    // With no levels manager the level is 1, which leaves the close, limits and report items.
    // Level 3 adds the deal item, and level 4 adds the change item as well.
    const int level = levels ? levels->CurrentLevel() : 1;
    m_dealMenu->Clear();
    if (level >= 3)
        m_dealMenu->AppendItem(
            formText("id0801"), QString(), enabled, nullptr, QStringLiteral("dealPositionMenuItem"));
    if (level >= 4)
        m_dealMenu->AppendItem(
            formText("id1028"), QString(), enabled, nullptr, QStringLiteral("changePositionMenuItem"));
    m_dealMenu->AppendItem(
        formText("id0852"), QString(), enabled, nullptr, QStringLiteral("closePositionMenuItem"));
    m_dealMenu->AppendItem(
        formText("id1027"), QString(), enabled, nullptr, QStringLiteral("changeLimitsMenuItem"));
    m_dealMenu->AppendItem(
        formText("EX0047"), QString(), enabled, nullptr, QStringLiteral("buildReportMenuItem"));
    m_context->setContextProperty(QStringLiteral("dealContextMenuModel"), m_dealMenu.get());
}

// The constructor exposes this menu while it is still empty; the items appear when this slot runs.
// It does not depend on the user's level, and the enabled flag is again a snapshot.
void FormPosition::UpdateEmptySpaceContextMenu()
{
    const bool enabled = !m_session || !m_session->IsIdsBusy();
    m_emptySpaceMenu->Clear();
    m_emptySpaceMenu->AppendItem(
        formText("id0801"), QString(), enabled, nullptr, QStringLiteral("createPositionMenuItem"));
    m_emptySpaceMenu->AppendItem(
        formText("EX0047"), QString(), enabled, nullptr, QStringLiteral("buildReportMenuItem"));
    m_context->setContextProperty(QStringLiteral("emptySpaceContextMenuModel"), m_emptySpaceMenu.get());
}

void FormPosition::DealPosition(int positionIndex)
{
    // Both the window and the row have to exist, because the position is dereferenced below to
    // obtain its instrument; an index without a row does nothing.
    PositionActions* window = Window();
    const CPositionNlf* position = GetPosition(positionIndex);
    if (window && position)
        window->ShowDealDialog(position, position->getInstrument(), false);
}

void FormPosition::ChangePosition(int positionIndex)
{
    PositionActions* window = Window();
    const CPositionNlf* position = GetPosition(positionIndex);
    if (window && position)
        window->ShowChangeDialog(position);
}

void FormPosition::ClosePosition(int positionIndex)
{
    if (PositionActions* window = Window())
        window->ShowCloseDialog(GetPosition(positionIndex));
}

void FormPosition::ChangeLimits(int positionIndex)
{
    if (PositionActions* window = Window())
        window->ShowLimitDialog(GetPosition(positionIndex));
}

void FormPosition::BuildReport()
{
    if (PositionActions* window = Window())
        window->ShowStartReport();
}

void FormPosition::FillCreateRequest(zqdChangePos& request) const
{
    // Clearing comes first: it zeroes the fields not set below and pads a short instrument name
    // with zeros, which end the string. Run later, it would wipe the values already filled in.
    std::memset(&request, 0, sizeof request);
    CModule* module = GetModule();
    request.dealingInterface = module ? module->GetEventInterface() : nullptr;
    request.session = m_session;
    // The first 20 bytes of the name; a name of 20 or more keeps no terminating zero.
    const QByteArray name = m_defaultInstrument.toLocal8Bit();
    const int n = std::min<int>(int(m_defaultInstrument.size()), int(sizeof request.instrument));
    std::memcpy(request.instrument, name.constData(), size_t(std::min<int>(n, int(name.size()))));
    request.operation = 0;
}

void FormPosition::CreatePosition()
{
    if (!m_session)
        return;
    // The request lives on the stack, so the pointer given to the session is valid just until this
    // method returns.
    zqdChangePos request;
    FillCreateRequest(request);
    m_session->SetPosition(&request);
}

void FormPosition::OnLocalizationLanguageUpdated()
{
    // Texts built in C++ do not change with the language by themselves, so after the signal for
    // QML the row menu, the tooltip and the rows are produced again.
    emit updatLocalizationLanguage();
    UpdateContextMenu();
    UpdateAccountMoneyToolTip();
    Update();
}

const CPositionNlf* FormPosition::GetPosition(int index) const
{
    return m_positions ? m_positions->GetPosition(index) : nullptr;
}

const CPositionNlf* FormPosition::SelectedPosition() const
{
    return m_positions ? m_positions->SelectedPosition() : nullptr;
}

void FormPosition::SetActivePosition(const QString& instrumentIdentifier)
{
    m_positions->SetActivePosition(instrumentIdentifier);
}

void FormPosition::EmitHighlightActiveInstrument()
{
    m_positions->HighlightActiveInstrument();
}

// Quotes arrive for instruments with no open position too; those are dropped here, before the
// costlier refresh of all rows and the total.
void FormPosition::ChangeQuote(const instruments::Item* item)
{
    if (!m_session || !m_session->getDataPos().isExistPositionByAllInstruments(item))
        return;
    RefreshResult();
}

void FormPosition::Update()
{
    // The account's settings exist from its login on.
    CModule* module = GetModule();
    // Update runs more than once, from the constructor and after each language change, so
    // UniqueConnection is needed: without it OnSettingChanged would run once more per change for
    // every earlier call.
    if (const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr)
        connect(manager.get(), &levels::PropertyManager::PropertyChanged, this,
            &FormPosition::OnSettingChanged, Qt::UniqueConnection);
    DepositChanged();
    m_positions->Update();
    RefreshResult();
}

// Raises the notify signals even if no value changed, which the setters would not do, so that QML
// reads the properties again.
void FormPosition::UpdateProperties()
{
    emit traderMoneyChanged();
    emit traderResultChanged();
    emit isShowResultsChanged();
    DepositChanged();
}

// Reacts to the one setting with group 0 and id 0. The visibility flag is updated first, then the
// rows, which ask the session's settings for themselves and switch between figures and asterisks.
void FormPosition::OnSettingChanged(int group, int id)
{
    // "Show deposit volume"
    if (group != 0 || id != 0)
        return;
    DepositChanged();
    m_positions->UpdateChangedData();
    RefreshResult();
}

void FormPosition::UpdateTraderResult()
{
    RefreshResult();
}

} // namespace Gui
