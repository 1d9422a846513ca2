/*
 * Keeps the entries of an indicators menu as a flat list and answers both views, through data()
 * and role names, and direct callers, through getters by row. The getters go through data(), so
 * its range check covers them too.
 */
#include "modules/shell/models/indicatorsmenumodel.h"

#include "gui/models/indicatorrowdata.h"
#include "modules/shell/models/indicatoritem.h"

#include <utility>

namespace Model {

IndicatorsMenuModel::IndicatorsMenuModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int IndicatorsMenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant IndicatorsMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const IndicatorItem* item = m_items.at(index.row());
    // No image is kept per entry: this role answers 0 for each valid row.
    if (role == ImageRole)
        return 0;
    return Gui::IndicatorRowData(
        { IdRole, NameRole, ObjectNameRole }, role, item->id(), item->name(), item->objectName());
}

QHash<int, QByteArray> IndicatorsMenuModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { ImageRole, "image" },
        { ObjectNameRole, "objectName" } };
}

void IndicatorsMenuModel::AddItem(int id, const QString& name, const QString& objectName)
{
    auto* item = new IndicatorItem(this, id, name, objectName);
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void IndicatorsMenuModel::Clear()
{
    // An empty list must stop here, because the removal below would otherwise announce the range 0
    // to -1.
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    // The list is emptied between the begin and end calls, so views never reach an item about to
    // be deleted.
    const QList<IndicatorItem*> items = std::exchange(m_items, {});
    endRemoveRows();
    // The rows are children of the model: a cleared menu does not keep them until the model goes.
    qDeleteAll(items);
}

QString IndicatorsMenuModel::GetIndicatorName(int row) const
{
    // A row out of range gives an invalid index and so an empty text.
    return index(row, 0).data(NameRole).toString();
}

QString IndicatorsMenuModel::GetIndicatorObjectName(int row) const
{
    return index(row, 0).data(ObjectNameRole).toString();
}

int IndicatorsMenuModel::GetIndicatorId(int row) const
{
    return index(row, 0).data(IdRole).toInt();
}

int IndicatorsMenuModel::GetIndicatorIndex(const QString& objectName) const
{
    // The first match wins; -1 means that no entry has this object name.
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row)->objectName() == objectName)
            return row;
    return -1;
}

} // namespace Model
