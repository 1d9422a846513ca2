/*
 * Feeds a Qt view with one item object per position, kept in arrival order and read by row and
 * role. UpdateExecutedOrders adds the rows and drops a position that is already listed.
 * ClosePositions later walks the same list and closes the items still open, so a row can be added
 * first and acknowledged when it is finally seen.
 */
#include "modules/dealing/frontend/executed/executedordersmodel.h"

#include "modules/dealing/frontend/executed/executedordersmodelitem.h"

#include <QWidget>

namespace Gui {

ExecutedOrdersModel::ExecutedOrdersModel(CIdsObject* session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
{
}

int ExecutedOrdersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ExecutedOrdersModel::data(const QModelIndex& index, int role) const
{
    const ExecutedOrdersModelItem* item = Item(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case ParametersDealRole:
        return item->description();
    case CommissionRole:
        return item->commission();
    case ProfitLossRole:
        return item->profitLoss();
    case ReturnCommissionRole:
        return item->returnedCommission();
    case TotalRole:
        return item->result();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ExecutedOrdersModel::roleNames() const
{
    return { { ParametersDealRole, "parametersDeal" }, { CommissionRole, "commission" },
        { ProfitLossRole, "profitLoss" }, { ReturnCommissionRole, "returnCommission" },
        { TotalRole, "total" } };
}

const ExecutedOrdersModelItem* ExecutedOrdersModel::Item(int row) const
{
    // An invalid index has row -1, so data() gets null here and answers with an empty QVariant.
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

bool ExecutedOrdersModel::Contains(const CPositionNlf& position) const
{
    for (const ExecutedOrdersModelItem* item : m_items)
        if (item->IsEqual(position))
            return true;
    return false;
}

void ExecutedOrdersModel::UpdateExecutedOrders(const CPositionNlf& position, bool closeNow)
{
    if (Contains(position))
        return;
    // The items are parented to the widget that owns the model, so without a QWidget parent no row
    // is added.
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget)
        return;
    auto* item = new ExecutedOrdersModelItem(m_session, position, widget);
    const int row = int(m_items.size());
    // The append must stay between the begin and end calls, or attached views miss the new row.
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
    if (closeNow)
        item->ClosePosition();
}

void ExecutedOrdersModel::ClosePositions()
{
    for (ExecutedOrdersModelItem* item : m_items)
        if (item->IsOpen())
            item->ClosePosition();
}

} // namespace Gui
