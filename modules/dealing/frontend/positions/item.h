#pragma once

#include "api/datapointrecords.h"
#include "modules/dealing/protocol/cpositionnlf.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CIdsObject;
class QWidget;
namespace instruments {
class Item;
}

namespace ViewModel {

// One row of the positions table: a copy of the session's position and the texts of its columns,
// kept live by the quotes of its instrument and of the instruments its profit is converted by.
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QString transaction READ transaction WRITE setTransaction)
    Q_PROPERTY(QString tradeSize READ tradeSize WRITE setTradeSize)
    Q_PROPERTY(QString currencyPair READ currencyPair WRITE setCurrencyPair)
    Q_PROPERTY(QString price READ price WRITE setPrice)
    Q_PROPERTY(QString takeProfit READ takeProfit WRITE setTakeProfit)
    Q_PROPERTY(QString stopLoss READ stopLoss WRITE setStopLoss)
    Q_PROPERTY(QString commissionPayback READ commissionPayback WRITE setCommissionPayback)
    Q_PROPERTY(QString currentPL READ currentPL WRITE setCurrentPL)
    Q_PROPERTY(double sortDate READ sortDate WRITE setSortDate)
public:
    Item(CIdsObject* session, const CPositionNlf& position, QWidget* parent);

    const CPositionNlf* Position() const { return &m_position; }
    unsigned char InstrumentId() const { return static_cast<unsigned char>(m_position.getInstrId() & 0xFF); }
    void UpdatePosition(const CPositionNlf& position);
    void OnQuoteChange();
    void Update();
    void UpdateChangedData();
    void UpdatePLValue();
    void UpdateCommissionPayback();
    // The direction of a quote against the last one seen: 0 none or equal, 1 up, 2 down.
    int UpdateModulesDealParameters(const coreCalcDpa& quote) const;
    // Leaves its parent and its instruments and deletes itself on the next event-loop turn.
    void DeleteLater();

    QString description() const { return m_description; }
    QString transaction() const { return m_transaction; }
    QString tradeSize() const { return m_tradeSize; }
    QString currencyPair() const { return m_currencyPair; }
    QString price() const { return m_price; }
    QString takeProfit() const { return m_takeProfit; }
    QString stopLoss() const { return m_stopLoss; }
    QString commissionPayback() const { return m_commissionPayback; }
    QString currentPL() const { return m_currentPL; }
    double sortDate() const { return m_sortDate; }
    void setDescription(const QString& value);
    void setTransaction(const QString& value);
    void setTradeSize(const QString& value);
    void setCurrencyPair(const QString& value);
    void setPrice(const QString& value);
    void setTakeProfit(const QString& value);
    void setStopLoss(const QString& value);
    void setCommissionPayback(const QString& value);
    void setCurrentPL(const QString& value);
    void setSortDate(double value);

signals:
    void dataChanged();

public slots:
    void QuoteChanged(const coreCalcDpa& quote);

private:
    void SetText(QString& field, const QString& value);
    void ConnectInstruments();
    void DisconnectInstruments();
    bool ShowsFigures() const;

    CPositionNlf m_position;
    CIdsObject* m_session;
    QString m_description;
    QString m_transaction;
    QString m_tradeSize;
    QString m_currencyPair;
    QString m_price;
    QString m_takeProfit;
    QString m_stopLoss;
    QString m_commissionPayback;
    QString m_currentPL;
    double m_sortDate = 0;
    coreCalcDpa m_lastQuote {};
    QPointer<instruments::Item> m_connected[3];
};

} // namespace ViewModel
