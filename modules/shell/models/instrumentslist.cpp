/*
 * Keeps one item per instrument and tells views about rows that come, go or change. Instruments
 * are found by identifier, not by name. An item reports its own change by signal, and
 * OnItemDataChanged turns that into the model's signal for its row. The current index is kept
 * beside the list and is set by a view or by Activate.
 */
#include "modules/shell/models/instrumentslist.h"

#include "framework/instruments/hightlightusd.h"
#include "gui/quick/qmltypes.h"
#include "services/instruments/storage/commoninstrument.h"

namespace Model {

InstrumentsList::InstrumentsList(QObject* parent)
    : QAbstractListModel(parent)
{
    // Makes the item's type and its enum known to QML, while QML itself cannot create items.
    Gui::QmlTypes::RegisterUncreatable<InstrumentsListItem>("ZqComponent", 1, 0, "InstrumentsListItem",
        QStringLiteral("Object of class 'InstrumentsListItem' can not be created."));
}

int InstrumentsList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant InstrumentsList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const InstrumentsListItem* item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item->name();
    case PriceDirectionRole:
        // Passed as a plain int, so a view compares it with the enum's numbers.
        return int(item->priceDirection());
    default:
        return {};
    }
}

QHash<int, QByteArray> InstrumentsList::roleNames() const
{
    return { { NameRole, "name" }, { PriceDirectionRole, "priceDirection" } };
}

void InstrumentsList::setCurrentIndex(int index)
{
    // Setting the same index again emits nothing, which ends a loop between a form's binding and
    // this property.
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void InstrumentsList::InsertInstrument(int position, const Common::CommonInstrument* instrument)
{
    if (!instrument)
        return;
    // Positions outside the list are pulled to its ends: with 3 rows, 7 becomes 3 and -1 becomes
    // 0.
    position = qBound(0, position, int(m_items.size()));
    beginInsertRows(QModelIndex(), position, position);
    auto* item = new InstrumentsListItem(instrument->GetAlias(), instrument->GetIdentifier(), this);
    connect(item, &InstrumentsListItem::dataChanged, this, &InstrumentsList::OnItemDataChanged);
    m_items.insert(position, item);
    endInsertRows();
}

void InstrumentsList::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    // A null instrument and an unknown one both give -1, and nothing is removed.
    const int row = instrument ? GetItemIndexById(instrument->GetIdentifier()) : -1;
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The row stays a child of the model until the model goes.
    m_items.removeAt(row);
    endRemoveRows();
}

void InstrumentsList::Activate(const QString& identifier)
{
    const int row = GetItemIndexById(identifier);
    // An unknown identifier leaves the current index as it was.
    if (row >= 0)
        setCurrentIndex(row);
}

void InstrumentsList::SetPriceChangeDirection(
    const QString& identifier, InstrumentsListItem::MainModulePriceDirection direction)
{
    const int row = GetItemIndexById(identifier);
    if (row >= 0)
        m_items.at(row)->setPriceDirection(direction);
}

int InstrumentsList::GetItemIndexById(const QString& identifier) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->GetInstrumentId() == identifier)
            return row;
    }
    return -1;
}

QString InstrumentsList::HightlightUSD(const QString& text) const
{
    return Instruments::HightlightUSD(text);
}

void InstrumentsList::OnItemDataChanged(const InstrumentsListItem* item)
{
    // A removed item still exists and stays connected, so its signal may arrive here; it is no
    // longer in the list and gives -1. The const_cast serves the search alone.
    const int row = int(m_items.indexOf(const_cast<InstrumentsListItem*>(item)));
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

} // namespace Model
