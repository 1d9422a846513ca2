#pragma once

#include "modules/tradetable/context/item.h"
#include "services/instruments/storage/commoninstrument.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class TradeTableContext;

namespace Model {
class ComboBoxModel;
}
namespace TradeTable {
class IDealingRequest;
}

namespace model {

// One card of a trade table: the instrument's names and flags, its live price split for
// display, the direction arrow, the lot and its choices, and the state of a deal.
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString leftImage READ leftImage WRITE setLeftImage)
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QString rightImage READ rightImage WRITE setRightImage)
    Q_PROPERTY(QString sellButtonText READ sellButtonText WRITE setSellButtonText)
    Q_PROPERTY(QString buyButtonText READ buyButtonText WRITE setBuyButtonText)
    Q_PROPERTY(QString quoteLeftPart READ quoteLeftPart WRITE setQuoteLeftPart)
    Q_PROPERTY(QString quoteMiddlePart READ quoteMiddlePart WRITE setQuoteMiddlePart)
    Q_PROPERTY(QString quoteRightPart READ quoteRightPart WRITE setQuoteRightPart)
    Q_PROPERTY(QString direction READ direction WRITE setDirection)
    Q_PROPERTY(QString spread READ spread WRITE setSpread)
    Q_PROPERTY(ProcessStates processState READ processState WRITE setProcessState)
    Q_PROPERTY(int priceLifeTime READ priceLifeTime WRITE setPriceLifeTime)
    Q_PROPERTY(QString dealDirection READ dealDirection WRITE setDealDirection)
    Q_PROPERTY(QString quoteDirection READ quoteDirection WRITE setQuoteDirection)
    Q_PROPERTY(QString lotValue READ lotValue WRITE setLotValue)
    Q_PROPERTY(qlonglong minimalLotValue READ minimalLotValue WRITE setMinimalLotValue)
    Q_PROPERTY(qlonglong maximalLotValue READ maximalLotValue WRITE setMaximalLotValue)
public:
    enum ProcessStates {
        ProcessState_Enabled = 0,
        ProcessState_Processed = 1,
        ProcessState_Requote = 2,
        ProcessState_Transaction = 3,
        ProcessState_Disabled = 4,
    };
    Q_ENUM(ProcessStates)

    // The button pressed; anything but buy is sent as sell.
    enum TypeDeal { TypeDealNone = 0, TypeDealBuy = 1, TypeDealSell = 2 };

    Item(TradeTableContext& context, const Common::CommonInstrument* instrument, long long lotMultiplier,
        QWidget* table, accounts::DealProcess dealState);
    ~Item() override;

    QString leftImage() const { return m_leftImage; }
    QString description() const { return m_description; }
    QString rightImage() const { return m_rightImage; }
    QString sellButtonText() const { return m_sellButtonText; }
    QString buyButtonText() const { return m_buyButtonText; }
    QString quoteLeftPart() const { return m_quoteLeftPart; }
    QString quoteMiddlePart() const { return m_quoteMiddlePart; }
    QString quoteRightPart() const { return m_quoteRightPart; }
    QString direction() const { return m_direction; }
    QString spread() const { return m_spread; }
    ProcessStates processState() const { return m_processState; }
    int priceLifeTime() const { return m_priceLifeTime; }
    QString dealDirection() const { return m_dealDirection; }
    QString quoteDirection() const { return m_quoteDirection; }
    QString lotValue() const { return m_lotValue; }
    long long minimalLotValue() const { return m_minimalLotValue; }
    long long maximalLotValue() const { return m_maximalLotValue; }

    void setLeftImage(const QString& value) { Set(m_leftImage, value); }
    void setDescription(const QString& value) { Set(m_description, value); }
    void setRightImage(const QString& value) { Set(m_rightImage, value); }
    void setSellButtonText(const QString& value) { Set(m_sellButtonText, value); }
    void setBuyButtonText(const QString& value) { Set(m_buyButtonText, value); }
    void setQuoteLeftPart(const QString& value) { Set(m_quoteLeftPart, value); }
    void setQuoteMiddlePart(const QString& value) { Set(m_quoteMiddlePart, value); }
    void setQuoteRightPart(const QString& value) { Set(m_quoteRightPart, value); }
    void setDirection(const QString& value) { Set(m_direction, value); }
    void setSpread(const QString& value) { Set(m_spread, value); }
    void setProcessState(ProcessStates state);
    void setPriceLifeTime(int value) { Set(m_priceLifeTime, value); }
    void setDealDirection(const QString& value) { Set(m_dealDirection, value); }
    void setQuoteDirection(const QString& value) { Set(m_quoteDirection, value); }
    void setLotValue(const QString& value) { Set(m_lotValue, value); }
    void setMinimalLotValue(long long value) { Set(m_minimalLotValue, value); }
    void setMaximalLotValue(long long value) { Set(m_maximalLotValue, value); }

    // A lot the user typed or picked: the default lot no longer replaces it.
    void SetUserLotValue(const QString& value);
    bool HasUserLot() const { return m_userLot; }

    void SetIsProcessedItem(bool processed);
    bool IsProcessedItem() const { return m_processed; }
    bool IsRequote() const { return m_processState == ProcessState_Requote; }
    accounts::DealProcess DealState() const { return m_dealState; }
    void ChangeStateDeal(accounts::DealProcess state);
    void SetPrice(double price);
    double Price() const { return m_price; }
    void SetLotValueByMultiplier(long long multiplier);
    void UpdateInstrument();
    void SetProfitLimit(bool withoutLimit, long long value);
    void SetLossLimit(bool withoutLimit, long long value);
    bool WithoutProfitLimit() const { return m_withoutProfitLimit; }
    long long ProfitLimit() const { return m_profitLimit; }
    bool WithoutLossLimit() const { return m_withoutLossLimit; }
    long long LossLimit() const { return m_lossLimit; }
    const Common::CommonInstrument* Instrument() const { return m_instrument; }
    Model::ComboBoxModel* GetLotsComboBoxModel() const { return m_lots; }
    bool IsInstantMode() const;
    bool CheckAccount() const;
    // Leaves the list: no more quotes or notices, deleted once control is back in the event loop.
    void DeleteLater();

    void BuyClicked(long long lot);
    void SellClicked(long long lot);
    void PriceRequestClicked(long long lot);
    void DealProcessFunction(TypeDeal type, long long lot, double price);
    void DealProcessFunction(const std::shared_ptr<TradeTable::IDealingRequest>& request, TypeDeal type,
        long long lot, double price);

signals:
    void dataChanged();

public slots:
    void QuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection direction);

private:
    template <class T> void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit dataChanged();
    }

    QString m_leftImage;
    QString m_description;
    QString m_rightImage;
    QString m_sellButtonText;
    QString m_buyButtonText;
    QString m_quoteLeftPart;
    QString m_quoteMiddlePart;
    QString m_quoteRightPart;
    QString m_direction;
    QString m_spread;
    ProcessStates m_processState = ProcessState_Enabled;
    int m_priceLifeTime = 0;
    QString m_dealDirection;
    QString m_quoteDirection;
    QString m_lotValue;
    long long m_minimalLotValue = 0;
    long long m_maximalLotValue = 0;

    coreCalcDpa m_candle {};
    Common::QuoteDirection m_candleDirection = Common::QuoteUnchanged;
    double m_price = 0;
    bool m_processed = false;
    bool m_withoutProfitLimit = true;
    long long m_profitLimit = 0;
    bool m_withoutLossLimit = true;
    long long m_lossLimit = 0;
    TradeTableContext& m_module;
    const Common::CommonInstrument* m_instrument;
    QWidget* m_table;
    accounts::DealProcess m_dealState;
    Model::ComboBoxModel* m_lots;
    bool m_userLot = false;
};

// "qrc:/" + the name + ".png", or empty for an empty name.
QString update_instrument_helper(const QString& name);

} // namespace model
