#include "gui/models/zqcomboboxmodel.h"

#include "gui/models/zqcomboboxmodelitem.h"

namespace Model {

ZQComboBoxModel::ZQComboBoxModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ZQComboBoxModel::~ZQComboBoxModel() = default;

void ZQComboBoxModel::AddItem(int id, const QString& text, const QString& image)
{
    auto* item = new ZQComboBoxModelItem(id, text, image, this);
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void ZQComboBoxModel::Clear()
{
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    qDeleteAll(m_items);
    m_items.clear();
    endRemoveRows();
}

int ZQComboBoxModel::rowCount(const QModelIndex&) const
{
    return m_items.size();
}

int ZQComboBoxModel::rowCount() const
{
    return rowCount(QModelIndex());
}

const ZQComboBoxModelItem* ZQComboBoxModel::ItemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

QVariant ZQComboBoxModel::data(const QModelIndex& index, int role) const
{
    const ZQComboBoxModelItem* item = ItemAt(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case IdRole:
        return item->id();
    case TextRole:
        return item->text();
    case ImageRole:
        return item->image();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ZQComboBoxModel::roleNames() const
{
    return { { IdRole, "id" }, { TextRole, "text" }, { ImageRole, "image" } };
}

QString ZQComboBoxModel::GetItem(int index) const
{
    const ZQComboBoxModelItem* item = ItemAt(index);
    return item ? item->text() : QString();
}

} // namespace Model
