#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <QObject>
#include <QString>

class CIdsObject;
class QWidget;

namespace Gui {

// One position the server closed on its own: its texts as plain numbers, coloured when read, and
// whether it is still to be acknowledged to the server.
class ExecutedOrdersModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString commission READ commission WRITE setCommission NOTIFY commissionChanged)
    Q_PROPERTY(QString profitLoss READ profitLoss WRITE setProfitLoss NOTIFY profitLossChanged)
    Q_PROPERTY(QString returnedCommission READ returnedCommission WRITE setReturnedCommission NOTIFY
            returnedCommissionChanged)
    Q_PROPERTY(QString result READ result WRITE setResult NOTIFY resultChanged)
public:
    ExecutedOrdersModelItem(CIdsObject* session, const CPositionNlf& position, QWidget* parent);

    bool IsOpen() const { return m_open; }
    // Both closing-deal ids set and the same.
    bool IsEqual(const CPositionNlf& position) const;
    // Frame 155 for the closing-deal id; the item is closed afterwards.
    void ClosePosition();
    void UpdatePosition();
    const CPositionNlf& Position() const { return m_position; }

    QString description() const { return m_description; }
    // The commission always reads as a cost.
    QString commission() const;
    QString profitLoss() const;
    QString returnedCommission() const;
    QString result() const;
    // The stored plain texts.
    QString CommissionText() const { return m_commission; }
    QString ProfitLossText() const { return m_profitLoss; }
    QString ReturnedCommissionText() const { return m_returnedCommission; }
    QString ResultText() const { return m_result; }

signals:
    void descriptionChanged();
    void commissionChanged();
    void profitLossChanged();
    void returnedCommissionChanged();
    void resultChanged();

public slots:
    void setDescription(QString value);
    void setCommission(QString value);
    void setProfitLoss(QString value);
    void setReturnedCommission(QString value);
    void setResult(QString value);

private:
    // The trade and, when the record has it, the price that closed it.
    QString Description() const;

    CIdsObject* m_session;
    CPositionNlf m_position;
    bool m_open = true;
    QString m_description;
    QString m_commission;
    QString m_profitLoss;
    QString m_returnedCommission;
    QString m_result;
};

} // namespace Gui
