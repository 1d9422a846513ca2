/*
 * Hosts the QML grid of trade cards and passes orders between it, the card list and the module.
 * The constructor builds the models, publishes them to the QML context and only then loads the
 * document; after that the QML calls the public slots, while C++ code sets states, quote mode and
 * lots. Every change of the card list made here is followed by a refill of the instruments picker.
 * The deal state is kept here so that cards added later start with the current one.
 */
#include "modules/tradetable/view/table.h"

#include "framework/levels/levelsmanager.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/models/comboboxmodel.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/tradetable/cards/list.h"
#include "modules/tradetable/context/item.h"
#include "modules/tradetable/context/tradetablecontext.h"
#include "modules/tradetable/view/comboboxmenumodel.h"

#include <QLayout>
#include <QQmlContext>

namespace components {

Table::Table(TradeTableContext& context, QWidget* host, QWidget*)
    : QQuickWidget(host)
    , m_module(context)
    , m_list(new model::List(context, this))
{
    if (host && host->layout())
        host->layout()->addWidget(this);
    m_context = rootContext();
    // Its parent is the host and not the table, so it is deleted with the host.
    m_menuModel = new Model::ComboBoxMenuModel(host);
    m_list->UpdateDefaultLotInfo();
    m_instruments = new Model::ZQComboBoxModel(this);
    UpdateInstrumentsComboBox();
    // Types must be known before setSource(), or the imports of the document fail.
    RegisterTypes();
    // The widget paints all its pixels itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The names are set before the document loads, so its bindings find them on their first
    // evaluation.
    m_context->setContextProperty(QStringLiteral("tableComponentModel"), this);
    m_context->setContextProperty(QStringLiteral("TradeTableModel"), m_list);
    m_context->setContextProperty(QStringLiteral("comboBoxMenuModel"), m_menuModel);
    // QML gets a bare pointer and shares no ownership: the provider has to keep the object alive
    // while the document is loaded.
    m_context->setContextProperty(
        QStringLiteral("translate"), m_module.GetProvider<Model::TranslateModel>().get());
    m_context->setContextProperty(
        QStringLiteral("fontModel"), m_module.GetProvider<Model::FontModel>().get());
    // Matches the initial m_quoteMode of 1.
    m_context->setContextProperty(QStringLiteral("isInstant"), true);
    m_context->setContextProperty(QStringLiteral("instrumentsModel"), m_instruments);
    setSource(QUrl(QStringLiteral("qrc:/TradeTableComponent.qml")));
    // The levels provider is optional; without it nothing is connected.
    if (auto levels = m_module.GetProvider<levels::LevelsManager>())
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &Table::OnLevelChanged);
}

Table::~Table()
{
    if (QWidget* host = parentWidget()) {
        if (host->layout())
            host->layout()->removeWidget(this);
    }
    // The QML goes before the models it reads.
    setSource(QUrl());
}

void Table::RegisterTypes()
{
    Gui::QmlTypes::RegisterComponents();
    Gui::QmlTypes::RegisterDesktopComponents();
    Gui::QmlTypes::RegisterValidators();
    // QML may name the type and its enum values but not create one: items come from the list.
    Gui::QmlTypes::RegisterUncreatable<model::Item>(
        "ZqComponent", 1, 0, "ItemModel", QStringLiteral("Object of class 'ItemModel' can not be created."));
    Gui::QmlTypes::Register<Model::ComboBoxModel>("ZqComponent", 1, 0, "ComboBoxModel");
    Gui::QmlTypes::Register<Gui::QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
}

void Table::AppendToModelList(int row, const Common::CommonInstrument* instrument)
{
    // The new card takes over the current deal state, since UpdateDealState() reports only
    // changes.
    m_list->AppendItem(row, instrument, m_dealState);
    UpdateInstrumentsComboBox();
}

void Table::AppendToModelList(const Common::CommonInstrument* instrument)
{
    AppendToModelList(m_list->rowCount(), instrument);
}

void Table::RemoveFromModelList(const Common::CommonInstrument* instrument)
{
    m_list->RemoveItem(instrument);
    UpdateInstrumentsComboBox();
}

model::Item* Table::GetTableItemModel(const QString& identifier) const
{
    return m_list->GetItemModel(identifier);
}

Model::ComboBoxModel* Table::GetLotsComboBoxModel(int index) const
{
    return m_list->GetLotsComboBoxModel(index);
}

void Table::SetProcessState(model::Item::ProcessStates state)
{
    // Any state but Enabled locks the picker. The limits are reset only on the way back to
    // Enabled, after the cards have changed.
    setIsAddInstrumentEnabled(state == model::Item::ProcessState_Enabled);
    m_list->SetProcessState(state);
    if (state == model::Item::ProcessState_Enabled)
        m_list->ResetLimits();
}

void Table::UpdateDealState()
{
    const std::shared_ptr<accounts::Item> account = m_module.ActiveAccount();
    // Without an active account dealing counts as allowed.
    const accounts::DealProcess state = account ? account->GetState() : accounts::DealAllowed;
    if (state == m_dealState)
        return;
    m_dealState = state;
    m_list->ChangeStateDeal(state);
}

void Table::SetQuoteMode(int mode)
{
    m_quoteMode = mode;
    // Replaces the value set by the constructor and makes the bindings that read it evaluate
    // again. The mode goes in as a number, which QML reads as false for 0 and true for 1.
    m_context->setContextProperty(QStringLiteral("isInstant"), mode);
}

void Table::UpdateDefaultLotValue()
{
    m_list->UpdateDefaultLotInfo();
}

void Table::UpdateInstrumentsComboBox()
{
    // Filled anew each time, so an entry's id is the alias's current position: the second alias
    // gets 1.
    m_instruments->Clear();
    const QStringList aliases = m_module.GetInstrumentsAliases();
    for (int i = 0; i < aliases.size(); ++i)
        m_instruments->AddItem(i, aliases.at(i), QString());
    emit instrumentsUpdated();
}

void Table::AddInstrument(const QString& instrumentName)
{
    const std::shared_ptr<Common::CommonInstrument> instrument = m_module.GetInstrument(instrumentName);
    if (!instrument)
        return;
    // Works as a switch: an instrument that has a card loses it, one without gets a card at the
    // end. Unknown names have already returned.
    if (m_list->GetItemByInstrument(instrument.get())) {
        m_list->RemoveItem(instrument.get());
        UpdateInstrumentsComboBox();
    } else {
        AppendToModelList(instrument.get());
    }
}

bool Table::IsExistInstrument(const QString& instrumentName) const
{
    const std::shared_ptr<Common::CommonInstrument> instrument = m_module.GetInstrument(instrumentName);
    return instrument && m_list->GetItemByInstrument(instrument.get());
}

QPoint Table::MapToGlobal(int x, int y) const
{
    // Maps from this widget to the screen, unlike the menu model, which prefers the main window.
    return mapToGlobal(QPoint(x, y));
}

void Table::setIsAddInstrumentEnabled(bool enabled)
{
    // The signal goes out only on a real change, as bindings on the property expect.
    if (enabled == m_isAddInstrumentEnabled)
        return;
    m_isAddInstrumentEnabled = enabled;
    emit isAddInstrumentEnabledChanged();
}

// The trade table has nothing that depends on the user level.
void Table::OnLevelChanged(int, int) { }

} // namespace components
