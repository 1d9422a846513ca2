/*
 * Exposes the properties of a QObject-based item type as roles of a list model, so a view can read
 * them by name. The constructor builds the role table from the type's meta-object, and data looks
 * up the property by role and the item by row. Changing m_items does not notify views, so a
 * derived class must wrap changes in the model's begin and end calls.
 */
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMetaProperty>

#include <iterator>

namespace Msg {

// A list of owned item copies kept by id, the highest id in row 0. Each role names one property
// of the item type, from Qt::UserRole + 1 in property order.
template <class Item> class BaseListModel : public QAbstractListModel
{
public:
    explicit BaseListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
        const QMetaObject& meta = Item::staticMetaObject;
        // Inherited properties count too, so objectName takes the first role.
        for (int r = 0; r < meta.propertyCount(); ++r)
            m_roles.insert(Qt::UserRole + 1 + r, QByteArray(meta.property(r).name()));
    }
    ~BaseListModel() override { qDeleteAll(m_items); }
    BaseListModel(const BaseListModel&) = delete;
    BaseListModel& operator=(const BaseListModel&) = delete;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto name = m_roles.constFind(role);
        if (!index.isValid() || name == m_roles.constEnd())
            return QVariant();
        const Item* item = GetItem(index.row());
        // An unknown role gives an invalid variant, a missing item an empty string.
        if (!item || !checkIndex(index))
            return QVariant(QString());
        return item->property(name->constData());
    }

    QHash<int, QByteArray> roleNames() const override { return m_roles; }

    Item* GetItem(int row) const
    {
        if (row < 0 || row >= int(m_items.size()))
            return nullptr;
        // The map ascends by id, so rows count from its end: with ids 3, 5, 9, row 0 steps 2 and
        // gives 9.
        return *std::next(m_items.begin(), int(m_items.size()) - 1 - row);
    }

protected:
    int RowOf(int id) const
    {
        const auto it = m_items.constFind(id);
        if (it == m_items.constEnd())
            return -1;
        // The inverse of GetItem: id 5 of 3, 5, 9 is at distance 1, so row 1.
        return int(m_items.size()) - 1 - int(std::distance(m_items.constBegin(), it));
    }

    QMap<int, Item*> m_items;
    QHash<int, QByteArray> m_roles;
};

} // namespace Msg
