/*
 * A list model over item objects that each hold one instrument title. AppendItem creates the item
 * as a child of the form, connects it and adds its row; later changes of the item come back as a
 * change of that row. The model keeps plain pointers and owns none of the items, so it relies on
 * their destroyed signal to keep its list valid.
 */
#include "modules/dealing/frontend/deal/models/instrumentquickselectionlistmodel.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/frontend/deal/models/instrumentquickselectionitem.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <algorithm>

namespace Model {

InstrumentQuickSelectionListModel::InstrumentQuickSelectionListModel(QObject* form)
    : QAbstractListModel(form)
{
}

void InstrumentQuickSelectionListModel::AppendItem(const QString& title)
{
    auto* item = new InstrumentQuickSelectionItem(title, parent());
    connect(item, &InstrumentQuickSelectionItem::dataChanged, this,
        &InstrumentQuickSelectionListModel::OnItemDataChanged);
    // The form may delete an item before the model. By the time this signal comes the item's own
    // members are gone, so only its address is compared. With the model as context, the connection
    // ends when the model does.
    connect(item, &QObject::destroyed, this, [this, item] {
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

void InstrumentQuickSelectionListModel::FillByFirstInstruments(const CIdsObject* session, unsigned long n)
{
    if (!session)
        return;
    const instruments::List& list = session->GetInstruments();
    // With n of 5 and a list of 3, three entries are visited; a null entry adds no row.
    const unsigned long count = std::min<unsigned long>(n, (unsigned long)list.Size());
    for (unsigned long i = 0; i < count; ++i)
        if (const instruments::Item* item = list.at(int(i)))
            AppendItem(item->GetAlias());
}

int InstrumentQuickSelectionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant InstrumentQuickSelectionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_items.size()) || role != TitleRole)
        return QVariant();
    return m_items[size_t(index.row())]->title();
}

QHash<int, QByteArray> InstrumentQuickSelectionListModel::roleNames() const
{
    return { { TitleRole, "title" } };
}

void InstrumentQuickSelectionListModel::OnItemDataChanged(const InstrumentQuickSelectionItem* item)
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    const QModelIndex changed = index(int(it - m_items.begin()));
    emit dataChanged(changed, changed);
}

} // namespace Model
