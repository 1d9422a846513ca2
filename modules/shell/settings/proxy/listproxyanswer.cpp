/*
 * Keeps the proxy test's rows for a Qt view. Rows enter at the top and leave all at once, each
 * time between the begin and end calls a view relies on. An edit of a single row arrives through
 * handleItemChange, which finds the row by the signal's sender.
 */
#include "modules/shell/settings/proxy/listproxyanswer.h"

#include "modules/shell/settings/proxy/item.h"

#include <QWidget>

namespace ProxyConnectModel {

ListProxyAnswer::ListProxyAnswer(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ListProxyAnswer::rowCount(const QModelIndex&) const
{
    return m_items.size();
}

QVariant ListProxyAnswer::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which item() gives null and the view gets an empty
    // QVariant.
    const Item* row = item(index.row());
    if (!row)
        return QVariant();
    switch (role) {
    case NameServerRole:
        return row->nameServer();
    case AddressRole:
        return row->address();
    case ResultRole:
        return row->result();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ListProxyAnswer::roleNames() const
{
    return { { NameServerRole, "nameServer" }, { AddressRole, "address" }, { ResultRole, "result" } };
}

Item* ListProxyAnswer::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

void ListProxyAnswer::AppendItem(const QString& name, const QString& address, const QString& result)
{
    // The widget that is this model's parent also becomes the parent of the rows; without one
    // nothing is added.
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget)
        return;
    auto* row = new Item(name, address, result, widget);
    connect(row, &Item::dataChanged, this, &ListProxyAnswer::handleItemChange);
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(row);
    endInsertRows();
}

void ListProxyAnswer::Clear()
{
    // With no rows the range below would run from 0 to -1, which beginRemoveRows does not accept.
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    qDeleteAll(m_items);
    m_items.clear();
    endRemoveRows();
}

void ListProxyAnswer::handleItemChange()
{
    auto* row = qobject_cast<Item*>(sender());
    // A direct call has no sender; like an unlisted row, it ends here.
    const int index = row ? int(m_items.indexOf(row)) : -1;
    if (index < 0)
        return;
    emit dataChanged(this->index(index), this->index(index));
}

void ListProxyAnswer::setPercentFromModule(int percent)
{
    m_percent = percent;
    emit percentFromModuleChanged();
}

} // namespace ProxyConnectModel
