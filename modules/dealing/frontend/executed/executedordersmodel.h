#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <QAbstractListModel>
#include <QList>

class CIdsObject;

namespace Gui {

class ExecutedOrdersModelItem;

// The rows of the executed-orders table in the order the positions came; rows are never removed.
class ExecutedOrdersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        ParametersDealRole = 33,
        CommissionRole = 34,
        ProfitLossRole = 35,
        ReturnCommissionRole = 36,
        TotalRole = 37
    };

    ExecutedOrdersModel(CIdsObject* session, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool Contains(const CPositionNlf& position) const;
    // A new last row unless the position is listed; `closeNow` acknowledges it at once.
    void UpdateExecutedOrders(const CPositionNlf& position, bool closeNow);
    // Every row the user has not acknowledged is, in list order.
    void ClosePositions();
    const ExecutedOrdersModelItem* Item(int row) const;

private:
    CIdsObject* m_session;
    QList<ExecutedOrdersModelItem*> m_items;
};

} // namespace Gui
