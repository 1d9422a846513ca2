#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"

#include "modules/chart/toolbar/indicatorsmodelitem.h"

#include <QColor>
#include <QFont>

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
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item->name();
    case Qt::FontRole:
        return QFont();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case IdRole:
        return item->id();
    case ObjectNameRole:
        return item->objectName();
    default:
        return QVariant();
    }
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
