/*
 * Keeps the open positions as rows of a Qt list model and tells attached views about each
 * structural change. Added, updated and deleted positions arrive through slots and are matched to
 * a row by the low byte of their instrument id, so one instrument has one row. A row's own
 * dataChanged signal comes back through handleItemChange, which turns it into a model signal. The
 * selection is a plain row number, so code that moves or removes rows has to carry it along. New
 * rows go to the end, and UpdateChangedData later puts them in date order before it refreshes
 * them.
 */
#include "modules/dealing/frontend/positions/list.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/frontend/positions/item.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace ViewModel {

namespace {

// Row a before row b when its date is smaller; an undefined date compares false.
bool toAssending(const Item* a, const Item* b)
{
    // The comparison is strict, as the standard sorts require: two equal dates compare false both
    // ways, so a stable sort leaves such rows in their present order.
    return a->sortDate() < b->sortDate();
}

} // namespace

// The parent matters beyond ownership: OnPositionAdded casts it to QWidget and adds nothing when
// the cast fails.
List::List(CIdsObject* session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
{
}

// The rows are plain pointers in m_items, so destroying the list does not delete them;
// OnPositionDeleted and Clear hand rows to DeleteLater.
List::~List() = default;

QHash<int, QByteArray> List::roleNames() const
{
    // QML delegates reach a role by its name here, so a new role needs an entry in this table as
    // well as a case in data().
    return {
        { DescriptionRole, "description" },
        { TransactionRole, "transaction" },
        { TradeSizeRole, "tradeSize" },
        { CurrencyPairRole, "currencyPair" },
        { PriceRole, "price" },
        { TakeProfitRole, "takeProfit" },
        { StopLossRole, "stopLoss" },
        { CommissionPaybackRole, "commissionPayback" },
        { CurrentPlRole, "currentPL" },
        { SortDateRole, "sortDate" },
    };
}

int List::rowCount(const QModelIndex&) const
{
    return count();
}

QVariant List::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, which item() answers with null, so the lookup can come before
    // the isValid test.
    const Item* row = item(index.row());
    if (!row || !index.isValid())
        return QVariant();
    switch (role) {
    case DescriptionRole:
        return row->description();
    case TransactionRole:
        return row->transaction();
    case TradeSizeRole:
        return row->tradeSize();
    case CurrencyPairRole:
        return row->currencyPair();
    case PriceRole:
        return row->price();
    case TakeProfitRole:
        return row->takeProfit();
    case StopLossRole:
        return row->stopLoss();
    case CommissionPaybackRole:
        return row->commissionPayback();
    case CurrentPlRole:
        return row->currentPL();
    case SortDateRole:
        return row->sortDate();
    default:
        return QVariant();
    }
}

Item* List::item(int row) const
{
    // The range test lets callers pass -1 for "no selection": SelectedPosition() then comes out
    // null instead of reading outside the list.
    return row >= 0 && row < count() ? m_items.at(row) : nullptr;
}

const CPositionNlf* List::GetPosition(int row) const
{
    const Item* found = item(row);
    return found ? found->Position() : nullptr;
}

List::Items::const_iterator List::GetModelIteratorByInstrument(unsigned char id) const
{
    // A linear search that stops at the first match. The iterator lasts only until m_items
    // changes, so take what you need from it before inserting or removing a row.
    return std::find_if(
        m_items.cbegin(), m_items.cend(), [id](const Item* row) { return row->InstrumentId() == id; });
}

Item* List::GetItemByInstrument(unsigned char id) const
{
    const auto found = GetModelIteratorByInstrument(id);
    return found == m_items.cend() ? nullptr : *found;
}

void List::setSelectedItem(int row)
{
    // Choosing the same row again emits nothing, which keeps a view that writes the value back
    // from looping. The row is not range-checked; -1 means none.
    if (m_selectedItem == row)
        return;
    m_selectedItem = row;
    emit selectedItemChanged();
}

void List::sort(int, Qt::SortOrder)
{
    // Rows already in order cause no layout signals, so frequent calls cost the views nothing.
    if (std::is_sorted(m_items.cbegin(), m_items.cend(), toAssending))
        return;
    // A re-sort is a layout change: the views and their persistent indexes follow the rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, because views and proxy models may create persistent
    // indexes in answer to that signal.
    const QModelIndexList before = persistentIndexList();
    // The old row numbers lose their meaning once the list is sorted, so the item pointers are
    // remembered. With dates 3, 1, 2, an index on row 0 must end on row 2.
    std::vector<Item*> rows;
    for (const QModelIndex& index : before)
        rows.push_back(item(index.row()));
    std::stable_sort(m_items.begin(), m_items.end(), toAssending);
    QModelIndexList after;
    for (Item* row : rows)
        after << index(int(m_items.indexOf(row)), 0);
    // Both lists must have the same length and order: entry i of the first is replaced by entry i
    // of the second.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void List::OnPositionAdded(CPositionNlf position)
{
    auto* widget = qobject_cast<QWidget*>(QObject::parent());
    const unsigned char id = static_cast<unsigned char>(position.getInstrId() & 0xFF);
    // A second add for an instrument is dropped here, which lets UpdatePositions run again without
    // making duplicate rows.
    if (!widget || GetItemByInstrument(id) || !position.getInstrument())
        return;
    auto* row = new Item(m_session, position, widget);
    connect(row, &Item::dataChanged, this, &List::handleItemChange);
    // First and last are both the old count: one row, appended at the end. The append must stay
    // between the begin and end calls.
    beginInsertRows(QModelIndex(), count(), count());
    m_items.append(row);
    endInsertRows();
}

void List::OnPositionUpdated(CPositionNlf position)
{
    // An update for an instrument without a row becomes an add, so an update may arrive before its
    // add.
    Item* row = GetItemByInstrument(static_cast<unsigned char>(position.getInstrId() & 0xFF));
    if (row)
        row->UpdatePosition(position);
    else
        OnPositionAdded(position);
}

void List::OnPositionDeleted(CPositionNlf position)
{
    const auto found = GetModelIteratorByInstrument(static_cast<unsigned char>(position.getInstrId() & 0xFF));
    if (found == m_items.cend())
        return;
    // The row number and the item pointer are both taken before removeAt, which invalidates the
    // iterator.
    const int row = int(found - m_items.cbegin());
    Item* gone = *found;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    // Cut off before the deferred deletion, so a late signal from the removed item no longer
    // reaches the list.
    disconnect(gone, nullptr, this, nullptr);
    gone->DeleteLater();
    // The selection never falls on another position: it moves with its row, or goes.
    if (m_selectedItem == row)
        setSelectedItem(-1);
    else if (m_selectedItem > row)
        setSelectedItem(m_selectedItem - 1);
}

// Merges the session's living positions into the table. Existing rows are neither refreshed nor
// removed here, since OnPositionAdded skips an instrument it already has.
void List::UpdatePositions()
{
    if (!m_session)
        return;
    const CListPositionNlf& positions = m_session->getDataPos();
    for (auto it = positions.beginData(); it != positions.endData(); ++it)
        if (!it->isDeadPosition())
            OnPositionAdded(*it);
}

void List::Clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    for (Item* row : std::as_const(m_items)) {
        disconnect(row, nullptr, this, nullptr);
        row->DeleteLater();
    }
    m_items.clear();
    endResetModel();
    // The selection is dropped after the reset has ended, so whoever handles selectedItemChanged
    // already sees an empty list.
    setSelectedItem(-1);
}

void List::Update()
{
    for (Item* row : std::as_const(m_items))
        row->Update();
}

void List::UpdateChangedData()
{
    const CPositionNlf* selected = SelectedPosition();
    const instruments::Item* instrument = selected ? selected->getInstrument() : nullptr;
    // The identifier is copied before sorting and refreshing, so the last step can find the
    // instrument by text without relying on the earlier position pointer.
    const QString identifier = instrument ? instrument->GetIdentifier() : QString();
    // Held as a pointer because the selection is a row number: if the selected row moves from 0 to
    // 2, looking up the pointer gives 2.
    const Item* selectedRow = item(m_selectedItem);
    sort(0, Qt::AscendingOrder);
    // The sort moves the selection with its row.
    if (selectedRow)
        setSelectedItem(int(m_items.indexOf(const_cast<Item*>(selectedRow))));
    for (Item* row : std::as_const(m_items))
        row->UpdateChangedData();
    if (instrument)
        SetActivePosition(identifier);
}

void List::handleItemChange()
{
    // A sender that is no longer in the list, or a direct call without a sender, gives -1 and
    // emits nothing.
    const int row = int(m_items.indexOf(qobject_cast<Item*>(sender())));
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, 0));
}

// Selects the first row with this identifier. An instrument that has no row leaves the selection
// as it was.
void List::SetActivePosition(QString instrumentIdentifier)
{
    const CPositionNlf* selected = SelectedPosition();
    if (selected && selected->getInstrument()
        && selected->getInstrument()->GetIdentifier() == instrumentIdentifier)
        return;
    for (int row = 0; row < count(); ++row) {
        const instruments::Item* instrument = m_items.at(row)->Position()->getInstrument();
        if (instrument && instrument->GetIdentifier() == instrumentIdentifier) {
            setSelectedItem(row);
            return;
        }
    }
}

void List::HighlightActiveInstrument()
{
    const CPositionNlf* selected = SelectedPosition();
    ids::IdsModuleServices* services = ids::IdsModuleServices::Instance();
    if (selected && services)
        services->EmitHighlightActiveInstrument(selected->getInstrument());
}

} // namespace ViewModel
