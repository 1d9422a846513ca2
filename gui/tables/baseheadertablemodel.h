#pragma once

#include <QAbstractTableModel>
#include <QList>

namespace model {

// A model of column headers only: titles and their alignments, no rows.
class BaseHeaderTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BaseHeaderTableModel(QObject* parent = nullptr);

    // Appends a column and answers its index.
    int AddColumnHeader(const QString& title, const Qt::Alignment& alignment);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Column
    {
        QString title;
        Qt::Alignment alignment;
    };
    QList<Column> m_columns;
};

} // namespace model
