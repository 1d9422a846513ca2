/*
 * Declares a list model that QML reads by role name, with a progress number beside the rows that
 * changes independently of them.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ProxyConnectModel {

class Item;

// The rows of the proxy test, the newest on top, and the test's progress in percent.
class ListProxyAnswer : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int percentFromModule READ percentFromModule WRITE setPercentFromModule NOTIFY
            percentFromModuleChanged)
public:
    enum Roles { NameServerRole = 33, AddressRole = 34, ResultRole = 35 };

    explicit ListProxyAnswer(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Null outside 0 to rowCount() - 1; a returned pointer is valid only until Clear().
    Item* item(int row) const;
    void AppendItem(const QString& name, const QString& address, const QString& result);
    void Clear();
    int percentFromModule() const { return m_percent; }

signals:
    void percentFromModuleChanged();

public slots:
    void handleItemChange();
    void setPercentFromModule(int percent);

private:
    // The position here is the model's row number. The parent widget owns the objects, though
    // Clear() deletes them sooner.
    QList<Item*> m_items;
    int m_percent = 0;
};

} // namespace ProxyConnectModel
