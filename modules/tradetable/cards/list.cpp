#include "modules/tradetable/cards/list.h"

#include "common/numbers/moneysystemstring.h"
#include "framework/instruments/hightlightusd.h"
#include "gui/models/comboboxmodel.h"
#include "modules/tradetable/cards/defaultlotinfo.h"

#include <QWidget>

namespace model {

namespace {
const char* const kRoleNames[]
    = { "leftImage", "description", "rightImage", "sellButtonText", "buyButtonText", "quoteLeftPart",
          "quoteMiddlePart", "quoteRightPart", "direction", "spread", "processState", "priceLifeTime",
          "dealDirection", "lotValue", "quoteDirection", "minimalLotValue", "maximalLotValue" };
constexpr int kRoleCount = int(sizeof kRoleNames / sizeof kRoleNames[0]);
} // namespace

List::List(TradeTableContext& context, QObject* parent)
    : QAbstractListModel(parent)
    , m_module(context)
    , m_defaultLot(std::make_unique<TradeTable::DefaultLotInfo>(context))
{
}

List::~List() = default;

int List::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant List::data(const QModelIndex& index, int role) const
{
    Item* card = index.isValid() ? item(index.row()) : nullptr;
    if (!card || role < LeftImageRole || role >= LeftImageRole + kRoleCount)
        return QVariant();
    const QVariant value = card->property(kRoleNames[role - LeftImageRole]);
    // QML compares the state with the ItemModel enumeration as a number.
    return role == ProcessStateRole ? QVariant(int(card->processState())) : value;
}

QHash<int, QByteArray> List::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < kRoleCount; ++i)
        names.insert(LeftImageRole + i, kRoleNames[i]);
    return names;
}

Item* List::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

Item* List::GetItemByInstrument(const Common::CommonInstrument* instrument) const
{
    for (Item* card : m_items) {
        if (card->Instrument() == instrument)
            return card;
    }
    return nullptr;
}

Item* List::GetItemModel(const QString& identifier) const
{
    for (Item* card : m_items) {
        if (card->Instrument()->GetIdentifier() == identifier)
            return card;
    }
    return nullptr;
}

void List::AppendItem(int row, const Common::CommonInstrument* instrument, accounts::DealProcess dealState)
{
    if (!instrument || GetItemByInstrument(instrument))
        return;
    auto* table = qobject_cast<QWidget*>(QObject::parent());
    if (!table)
        return;
    auto* card = new Item(m_module, instrument, m_defaultLot->ToInt64(), table, dealState);
    connect(card, &Item::dataChanged, this, &List::handleItemChange);
    row = std::clamp(row, 0, int(m_items.size()));
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, card);
    endInsertRows();
}

void List::RemoveItem(const Common::CommonInstrument* instrument)
{
    Item* card = GetItemByInstrument(instrument);
    if (!card)
        return;
    const int row = int(m_items.indexOf(card));
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    card->DeleteLater();
}

void List::SetProcessState(Item::ProcessStates state)
{
    for (Item* card : QList<Item*>(m_items))
        card->setProcessState(state);
}

void List::ChangeStateDeal(accounts::DealProcess state)
{
    for (Item* card : QList<Item*>(m_items))
        card->ChangeStateDeal(state);
}

void List::ResetLimits()
{
    for (Item* card : m_items) {
        card->SetProfitLimit(true, 0);
        card->SetLossLimit(true, 0);
    }
}

void List::UpdateDefaultLotInfo()
{
    m_defaultLot->Update();
    for (Item* card : QList<Item*>(m_items)) {
        if (!card->HasUserLot())
            card->SetLotValueByMultiplier(m_defaultLot->ToInt64());
    }
}

void List::CloseItemClicked(int index)
{
    if (Item* card = item(index))
        RemoveItem(card->Instrument());
}

void List::PriceRequestClicked(int index, long long lotValue)
{
    if (Item* card = item(index))
        card->PriceRequestClicked(lotValue);
}

void List::SellClicked(int index, long long lotValue)
{
    if (Item* card = item(index))
        card->SellClicked(lotValue);
}

void List::BuyClicked(int index, long long lotValue)
{
    if (Item* card = item(index))
        card->BuyClicked(lotValue);
}

long long List::ToLongLong(const QString& lotValue) const
{
    return Common::MoneySystemString(lotValue).toLLong(nullptr);
}

QString List::HightlightUSD(const QString& text) const
{
    return Instruments::HightlightUSD(text);
}

void List::SetLotValue(int index, const QString& lotValue)
{
    if (Item* card = item(index))
        card->SetUserLotValue(lotValue);
}

Model::ComboBoxModel* List::GetLotsComboBoxModel(int index) const
{
    Item* card = item(index);
    return card ? card->GetLotsComboBoxModel() : nullptr;
}

void List::handleItemChange()
{
    auto* card = qobject_cast<Item*>(sender());
    const int row = card ? int(m_items.indexOf(card)) : -1;
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}

} // namespace model
