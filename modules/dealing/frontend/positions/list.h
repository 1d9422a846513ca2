#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CIdsObject;

namespace ViewModel {

class Item;

// The rows of the positions table, one per open position of the session, keyed by instrument.
class List : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
public:
    // The roles' numbers stay those the table was first written with (33 to 42).
    enum Roles {
        DescriptionRole = 33,
        TransactionRole,
        TradeSizeRole,
        CurrencyPairRole,
        PriceRole,
        TakeProfitRole,
        StopLossRole,
        CommissionPaybackRole,
        CurrentPlRole,
        SortDateRole
    };
    using Items = QList<Item*>;

    List(CIdsObject* session, QObject* parent);
    ~List() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Orders the rows by their dates; both arguments are ignored.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int count() const { return int(m_items.size()); }
    Item* item(int row) const;
    const CPositionNlf* GetPosition(int row) const;
    const CPositionNlf* SelectedPosition() const { return GetPosition(m_selectedItem); }
    Items::const_iterator GetModelIteratorByInstrument(unsigned char id) const;
    Item* GetItemByInstrument(unsigned char id) const;
    int selectedItem() const { return m_selectedItem; }
    void setSelectedItem(int row);

    void UpdatePositions();
    // Every row goes: a stopped session's positions and instruments are gone.
    void Clear();
    void Update();
    void UpdateChangedData();

public slots:
    void OnPositionUpdated(CPositionNlf position);
    void OnPositionAdded(CPositionNlf position);
    void OnPositionDeleted(CPositionNlf position);
    void HighlightActiveInstrument();
    void SetActivePosition(QString instrumentIdentifier);

signals:
    void selectedItemChanged();

private slots:
    void handleItemChange();

private:
    Items m_items;
    CIdsObject* m_session;
    int m_selectedItem = -1;
};

} // namespace ViewModel
