#pragma once

#include <QAbstractListModel>

#include <vector>

class CIdsObject;

namespace Model {

class InstrumentQuickSelectionItem;

// The first instruments of the account, offered by alias; the items belong to the form.
class InstrumentQuickSelectionListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { TitleRole = 33 };

    explicit InstrumentQuickSelectionListModel(QObject* form);

    void AppendItem(const QString& title);
    // The first `n` instruments of the session's list, in its order.
    void FillByFirstInstruments(const CIdsObject* session, unsigned long n);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void OnItemDataChanged(const Model::InstrumentQuickSelectionItem* item);

private:
    std::vector<InstrumentQuickSelectionItem*> m_items;
};

} // namespace Model
