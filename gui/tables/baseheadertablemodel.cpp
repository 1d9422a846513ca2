/*
 * Keeps a list of column titles and alignments and serves them as horizontal header data, with no
 * rows or cells behind them.
 */
#include "gui/tables/baseheadertablemodel.h"

namespace model {

BaseHeaderTableModel::BaseHeaderTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int BaseHeaderTableModel::AddColumnHeader(const QString& title, const Qt::Alignment& alignment)
{
    const int column = int(m_columns.size());
    // The new index equals the old count, so the first column gets 0. The append has to sit
    // between the begin and end calls for attached views to add the section.
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.append({ title, alignment });
    endInsertColumns();
    emit headerDataChanged(Qt::Horizontal, column, column);
    return column;
}

int BaseHeaderTableModel::rowCount(const QModelIndex&) const
{
    return 0;
}

int BaseHeaderTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BaseHeaderTableModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

QVariant BaseHeaderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns.at(section).title;
    // The alignment flags go into the variant as a plain int.
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(section).alignment);
    return QVariant();
}

} // namespace model
