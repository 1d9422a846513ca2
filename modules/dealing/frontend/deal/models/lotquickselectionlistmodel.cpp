/*
 * Presents the form's lot choices to QML as rows of text, share and enabled flag. The items are
 * children of the form and the model holds plain pointers to them: a change in an item becomes a
 * change of its row, and its destruction removes the row. The percentage is the key by which
 * ChangeItem finds the item that gets a new lot.
 */
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"

#include "modules/dealing/frontend/deal/models/lotquickselectionitem.h"

#include <algorithm>

namespace Model {

LotQuickSelectionListModel::LotQuickSelectionListModel(QObject* form)
    : QAbstractListModel(form)
{
}

void LotQuickSelectionListModel::AppendItem(long long lot, int percentage, const QString& pattern)
{
    auto* item = new LotQuickSelectionItem(lot, percentage, pattern, parent());
    connect(item, &LotQuickSelectionItem::dataChanged, this, &LotQuickSelectionListModel::OnItemDataChanged);
    // An item that goes before the model is dropped from the list.
    connect(item, &QObject::destroyed, this, [this, item] {
        // Only the address is compared, since the item's own members are already gone when this
        // signal comes.
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it == m_items.end())
            return;
        const int row = int(it - m_items.begin());
        beginRemoveRows(QModelIndex(), row, row);
        m_items.erase(it);
        endRemoveRows();
    });
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.push_back(item);
    endInsertRows();
}

bool LotQuickSelectionListModel::ChangeItem(int percentage, long long lot)
{
    for (LotQuickSelectionItem* item : m_items) {
        // The first match wins, so percentages have to differ for each row to be reachable.
        // SetLotValue signals through the item, so the row needs no refresh here.
        if (item->GetLotMultiplier() == percentage) {
            item->SetLotValue(lot);
            return true;
        }
    }
    return false;
}

int LotQuickSelectionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int LotQuickSelectionListModel::count() const
{
    return int(m_items.size());
}

LotQuickSelectionItem* LotQuickSelectionListModel::get(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[size_t(index)];
}

QVariant LotQuickSelectionListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which get returns null, so asking before the validity test
    // does no harm.
    const LotQuickSelectionItem* item = get(index.row());
    if (!index.isValid() || !item)
        return QVariant();
    switch (role) {
    case NameRole:
        return item->name();
    case MultiplierRole:
        return item->multiplier();
    case EnabledSelectorRole:
        return item->enabledSelector();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LotQuickSelectionListModel::roleNames() const
{
    // QML delegates bind to these names, so a new role needs an entry here and a case in data.
    return { { NameRole, "name" }, { MultiplierRole, "multiplier" },
        { EnabledSelectorRole, "enabledSelector" } };
}

void LotQuickSelectionListModel::OnItemDataChanged(const LotQuickSelectionItem* item)
{
    // The item does not know its row, and rows move up after a removal, so the row is looked up
    // each time.
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    const QModelIndex changed = index(int(it - m_items.begin()));
    emit dataChanged(changed, changed);
}

} // namespace Model
