/*
 * Declares the Qt list model behind the column settings of a quotes table. Changes made through
 * data roles, through the two setter slots or directly on an item from GetItem end in the same
 * notification, because the model listens to the items themselves.
 */
#pragma once

#include "modules/quotes/settings/signalizationaboutchangesitem.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

class CXMLWorkData;

namespace components {
class Table;
}

namespace Table {

// The per-column choices of a quotes table, row r for logical column r.
class SignalizationAboutChangesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // data and setData switch on these values, and roleNames gives QML a name for each except
    // UnnamedRole, which reads as an empty value and refuses writes.
    enum Roles {
        ColumnNameRole = 33,
        UnnamedRole = 34,
        CanBeHiddenRole = 35,
        IsVisibleRole = 36,
        HasSignalizationRole = 37,
        SignalizationTypeRole = 38,
    };
    using ItemPointer = std::shared_ptr<SignalizationAboutChangesItem>;

    SignalizationAboutChangesModel();
    ~SignalizationAboutChangesModel() override;

    // The eleven built-in rows, each visible unless the view hides its column.
    void Initialize(const components::Table* view);
    void AddColumnProperty(const components::Table* view, const QString& columnName, bool canBeHidden,
        bool hasSignalization, int column, int signalizationType);
    void AddColumnProperty(const ItemPointer& item);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The item is shared, not copied, so editing it changes the row. An invalid or out-of-range
    // index gives an empty pointer.
    ItemPointer GetItem(const QModelIndex& index);
    std::shared_ptr<const SignalizationAboutChangesItem> GetItem(const QModelIndex& index) const;

    int GetSignalizationType(int row) const;
    bool HasSignalization(int row) const;
    // These two need both the row's flag and a suitable type; a row with the flag set and type
    // Both passes both tests.
    bool HasArrowSignalization(int row) const;
    bool HasBackgroundSignalization(int row) const;
    bool IsVisible(int row) const;

    void Load(CXMLWorkData& node);
    void Save(CXMLWorkData& node) const;
    void CopyFrom(const SignalizationAboutChangesModel& other);

public slots:
    void SetIsVisible(int index, bool isVisible);
    void SetSignalizationType(int index, int signalizationType);
    void OnItemDataChanged(const Table::SignalizationAboutChangesItem* item);

private:
    bool InRange(int row) const { return row >= 0 && row < int(m_items.size()); }

    // The position in the vector is the row number.
    std::vector<ItemPointer> m_items;
};

} // namespace Table
