/*
 * Declares a flat list model whose rows are IndicatorItem objects, filled by AddItem and emptied
 * by Clear. The lookups are slots, so forms can call them by name.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Model {

class IndicatorItem;

// The entries of an indicators menu, for the forms that offer one.
class IndicatorsMenuModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, ImageRole, ObjectNameRole };

    explicit IndicatorsMenuModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void AddItem(int id, const QString& name, const QString& objectName);
    void Clear();

public slots:
    int rowCount(const QModelIndex& parent) const override;
    // The override above has no default argument, so this overload serves callers without a parent
    // index.
    int rowCount() const { return rowCount(QModelIndex()); }
    QString GetIndicatorName(int row) const;
    QString GetIndicatorObjectName(int row) const;
    int GetIndicatorId(int row) const;
    int GetIndicatorIndex(const QString& objectName) const;

private:
    QList<IndicatorItem*> m_items;
};

} // namespace Model
