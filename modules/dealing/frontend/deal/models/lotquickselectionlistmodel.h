#pragma once

#include <QAbstractListModel>

#include <vector>

namespace Model {

class LotQuickSelectionItem;

// The lot quick selections of a form, in the order they were added. The items belong to the form.
class LotQuickSelectionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
public:
    enum Roles { NameRole = 33, MultiplierRole = 34, EnabledSelectorRole = 35 };

    explicit LotQuickSelectionListModel(QObject* form);

    // The item's parent and the source of its lot range is this model's parent, the form.
    void AppendItem(long long lot, int percentage, const QString& pattern);
    // False when no item has the percentage.
    bool ChangeItem(int percentage, long long lot);
    long long GetDefaultLotValue() const { return m_defaultLot; }
    void SetDefaultLotValue(long long lot) { m_defaultLot = lot; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    int count() const;
    // Null outside the list.
    Model::LotQuickSelectionItem* get(int index) const;

private slots:
    void OnItemDataChanged(const Model::LotQuickSelectionItem* item);

private:
    std::vector<LotQuickSelectionItem*> m_items;
    long long m_defaultLot = -1;
};

} // namespace Model
