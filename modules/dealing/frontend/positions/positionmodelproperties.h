/*
 * Gives QML the editable state of a trade: price, limits, market ranges, instrument names and lot.
 * Values enter through the setter slots and leave through the getters after a change signal.
 * Derived classes reach the session through a protected accessor, while the fields stay private so
 * that changes cannot bypass the signals.
 */
#pragma once

#include <QObject>
#include <QString>

// A forward declaration is enough because this header handles the session by pointer only.
class CIdsObject;

namespace Model {

// The sixteen QML properties of a trade form's position model; only setters, no logic.

class PositionModelProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActualPrice READ isActualPrice WRITE setIsActualPrice NOTIFY isActualPriceChanged FINAL)
    Q_PROPERTY(bool isWithoutLossLimit READ isWithoutLossLimit WRITE setIsWithoutLossLimit NOTIFY
            isWithoutLossLimitChanged FINAL)
    Q_PROPERTY(bool isWithoutProfitLimit READ isWithoutProfitLimit WRITE setIsWithoutProfitLimit NOTIFY
            isWithoutProfitLimitChanged FINAL)
    Q_PROPERTY(bool isInstrumentReady READ isInstrumentReady WRITE setIsInstrumentReady NOTIFY
            isInstrumentReadyChanged FINAL)
    Q_PROPERTY(int topMarketRange READ topMarketRange WRITE setTopMarketRange NOTIFY topMarketRangeChanged)
    Q_PROPERTY(int bottomMarketRange READ bottomMarketRange WRITE setBottomMarketRange NOTIFY
            bottomMarketRangeChanged)
    Q_PROPERTY(int marketRange READ marketRange WRITE setMarketRange NOTIFY marketRangeChanged)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(double minLossLimit READ minLossLimit WRITE setMinLossLimit NOTIFY minLossLimitChanged)
    Q_PROPERTY(double minProfitLimit READ minProfitLimit WRITE setMinProfitLimit NOTIFY minProfitLimitChanged)
    Q_PROPERTY(double price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(double lossLimit READ lossLimit WRITE setLossLimit NOTIFY lossLimitChanged)
    Q_PROPERTY(double profitLimit READ profitLimit WRITE setProfitLimit NOTIFY profitLimitChanged)
    Q_PROPERTY(QString sourceInstrumentName READ sourceInstrumentName WRITE setSourceInstrumentName NOTIFY
            sourceInstrumentNameChanged)
    Q_PROPERTY(QString baseInstrumentName READ baseInstrumentName WRITE setBaseInstrumentName NOTIFY
            baseInstrumentNameChanged)
    Q_PROPERTY(long long lotValue READ lotValue WRITE setLotValue NOTIFY lotValueChanged)
public:
    // The session must outlive this object, which keeps the bare pointer.
    PositionModelProperties(const CIdsObject* session, QObject* parent = nullptr);

    // While true, setMarketRange takes the session's lower bound in place of the requested value.
    bool isActualPrice() const { return m_isActualPrice; }
    // States that no loss limit applies; lossLimit still returns its stored number, so read this
    // flag first. The profit pair works the same way.
    bool isWithoutLossLimit() const { return m_isWithoutLossLimit; }
    bool isWithoutProfitLimit() const { return m_isWithoutProfitLimit; }
    bool isInstrumentReady() const { return m_isInstrumentReady; }
    int topMarketRange() const { return m_topMarketRange; }
    int bottomMarketRange() const { return m_bottomMarketRange; }
    // May differ from the value last requested, so read it back after setting it.
    int marketRange() const { return m_marketRange; }
    // A stored number only; the getters return prices and limits unrounded.
    int precision() const { return m_precision; }
    // The minimum is information for the reader of this property, as setLossLimit does not enforce
    // it.
    double minLossLimit() const { return m_minLossLimit; }
    double minProfitLimit() const { return m_minProfitLimit; }
    double price() const { return m_price; }
    double lossLimit() const { return m_lossLimit; }
    double profitLimit() const { return m_profitLimit; }
    QString sourceInstrumentName() const { return m_sourceInstrumentName; }
    QString baseInstrumentName() const { return m_baseInstrumentName; }
    // Uses a 64-bit type and may hold a negative number.
    long long lotValue() const { return m_lotValue; }

signals:
    // No signal carries its value, so receivers call the matching getter.
    void isActualPriceChanged();
    void isWithoutLossLimitChanged();
    void isWithoutProfitLimitChanged();
    void isInstrumentReadyChanged();
    void topMarketRangeChanged();
    void bottomMarketRangeChanged();
    // Also fires when a request is replaced by the session's bound, which lets a bound control
    // return to the stored value.
    void marketRangeChanged();
    void precisionChanged();
    void minLossLimitChanged();
    void minProfitLimitChanged();
    // Stays silent for differences within the comparison tolerance.
    void priceChanged();
    void lossLimitChanged();
    void profitLimitChanged();
    void sourceInstrumentNameChanged();
    void baseInstrumentNameChanged();
    void lotValueChanged();

public slots:
    // As public slots the setters serve both C++ connections and QML.
    void setIsActualPrice(bool value);
    void setIsWithoutLossLimit(bool value);
    void setIsWithoutProfitLimit(bool value);
    void setIsInstrumentReady(bool value);
    void setTopMarketRange(int value);
    void setBottomMarketRange(int value);
    // The one setter whose stored value can differ from its argument.
    void setMarketRange(int value);
    void setPrecision(int value);
    void setMinLossLimit(double value);
    void setMinProfitLimit(double value);
    void setPrice(double value);
    void setLossLimit(double value);
    void setProfitLimit(double value);
    void setSourceInstrumentName(QString value);
    void setBaseInstrumentName(QString value);
    void setLotValue(long long value);

protected:
    // Can return null, since the constructor accepts a null session; test it before use.
    const CIdsObject* Session() const { return m_session; }

private:
    // A new model starts at the actual price and without limits, so the zero limits below do not
    // apply yet.
    bool m_isActualPrice = true;
    bool m_isWithoutLossLimit = true;
    bool m_isWithoutProfitLimit = true;
    // False until someone reports the instrument as ready.
    bool m_isInstrumentReady = false;
    int m_topMarketRange = 0;
    int m_bottomMarketRange = 0;
    // Starts at 0, so a first request for 0 returns early and does not fetch the session's bound.
    int m_marketRange = 0;
    int m_precision = 2;
    double m_minLossLimit = 0;
    double m_minProfitLimit = 0;
    double m_price = 0;
    double m_lossLimit = 0;
    double m_profitLimit = 0;
    QString m_sourceInstrumentName;
    QString m_baseInstrumentName;
    // A new model starts with a lot of 1000, so setting 1000 first emits no signal.
    long long m_lotValue = 1000;
    // Set by the constructor alone and never deleted here.
    const CIdsObject* m_session;
};

} // namespace Model
