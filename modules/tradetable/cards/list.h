#pragma once

#include "modules/tradetable/cards/item.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>

namespace Model {
class ComboBoxModel;
}
namespace TradeTable {
class DefaultLotInfo;
}
class TradeTableContext;

namespace model {

// The cards of one table, in row order, for the QML grid.
class List : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        LeftImageRole = 33,
        DescriptionRole,
        RightImageRole,
        SellButtonTextRole,
        BuyButtonTextRole,
        QuoteLeftPartRole,
        QuoteMiddlePartRole,
        QuoteRightPartRole,
        DirectionRole,
        SpreadRole,
        ProcessStateRole,
        PriceLifeTimeRole,
        DealDirectionRole,
        LotValueRole,
        QuoteDirectionRole,
        MinimalLotValueRole,
        MaximalLotValueRole,
    };

    List(TradeTableContext& context, QObject* parent);
    ~List() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Item* item(int row) const;
    Item* GetItemByInstrument(const Common::CommonInstrument* instrument) const;
    Item* GetItemModel(const QString& identifier) const;
    void AppendItem(int row, const Common::CommonInstrument* instrument, accounts::DealProcess dealState);
    void RemoveItem(const Common::CommonInstrument* instrument);
    void SetProcessState(Item::ProcessStates state);
    void ChangeStateDeal(accounts::DealProcess state);
    void ResetLimits();
    void UpdateDefaultLotInfo();

public slots:
    void CloseItemClicked(int index);
    void PriceRequestClicked(int index, long long lotValue);
    void SellClicked(int index, long long lotValue);
    void BuyClicked(int index, long long lotValue);
    long long ToLongLong(const QString& lotValue) const;
    QString HightlightUSD(const QString& text) const;
    void SetLotValue(int index, const QString& lotValue);
    Model::ComboBoxModel* GetLotsComboBoxModel(int index) const;

private slots:
    void handleItemChange();

private:
    TradeTableContext& m_module;
    QList<Item*> m_items;
    std::unique_ptr<TradeTable::DefaultLotInfo> m_defaultLot;
};

} // namespace model
