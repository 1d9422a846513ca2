#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"

#include "gui/models/indicatorrowdata.h"
#include "modules/chart/toolbar/indicatorsmodelitem.h"

namespace GraphGui {

GraphToolBarIndicatorsModel::GraphToolBarIndicatorsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void GraphToolBarIndicatorsModel::AddItem(int id, const QString& name, const QString& objectName)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(new IndicatorsModelItem(this, id, name, objectName));
    endInsertRows();
}

int GraphToolBarIndicatorsModel::rowCount(const QModelIndex&) const
{
    return int(m_items.size());
}

QVariant GraphToolBarIndicatorsModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size())
        return QVariant();
    const IndicatorsModelItem* item = m_items[row];
    return Gui::IndicatorRowData(
        { IdRole, NameRole, ObjectNameRole }, role, item->id(), item->name(), item->objectName());
}

QHash<int, QByteArray> GraphToolBarIndicatorsModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { ObjectNameRole, "objectName" } };
}

int GraphToolBarIndicatorsModel::GetIndicatorId(int row) const
{
    return data(index(row, 0), IdRole).toInt();
}

} // namespace GraphGui

namespace GraphGui {

// Tool bar ids 0 Alligator ... 7 Stochastic; report numbers 0 ATR, 1 MACD, 2 SMA, 3 Stochastic,
// 4 RSI, 5 Price Channel, 6 Ichimoku, 7 Alligator.
int GraphToolBarIndicatorsModel::GetLevelSwitchNumber(int indicatorId)
{
    static const int kNumbers[] = { 7, 0, 6, 1, 5, 4, 2, 3 };
    if (indicatorId < 0 || indicatorId >= int(sizeof kNumbers / sizeof kNumbers[0]))
        return -1;
    return kNumbers[indicatorId];
}

} // namespace GraphGui
