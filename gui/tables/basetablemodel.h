#pragma once

#include <QAbstractTableModel>
#include <QList>

namespace model {

// The column headers of a table whose rows the derived model supplies.
class BaseTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BaseTableModel(QObject* parent = nullptr);
    ~BaseTableModel() override;

    // Appends a column; announced by no signal, the view adds the headers before it is shown.
    void AddColumnHeader(const QString& title, const Qt::Alignment& alignment);
    QString GetText(int column) const;
    Qt::Alignment GetTextAlignment(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override = 0;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override = 0;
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
