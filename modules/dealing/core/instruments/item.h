/*
 * Declares the item as both a source of lot settings and a user of one: it implements the settings
 * interface itself and hands each call on to another implementation if given one. Assigning a
 * record refreshes the pair's data in place and leaves the quote, the subscription and that
 * override alone, so pointers and signal connections to the item stay good across updates.
 */
#pragma once

#include "api/datapointrecords.h"
#include "modules/dealing/core/deliverers/instrumentsubscriber.h"
#include "modules/dealing/core/deliverers/settingsofdealbyinstrument.h"
#include "modules/dealing/core/instruments/instrum.h"
#include "modules/dealing/core/instruments/lastvaluedata.h"

#include <QObject>
#include <QString>

#include <memory>

struct zqdInstrum;
struct zqtrUpdateQuote;

namespace Common {
class CSettings;
}

namespace instruments {

// One currency pair a session may trade: its record, its lot values, its last quote and its
// counted quote subscription.
class Item : public QObject, public IdsModule::SettingsOfDealByInstrument
{
    Q_OBJECT

public:
    enum InstrumentType { Currency = 1, PreciousMetal = 2 };

    Item(void* parent, const Instrum& record,
        const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber);
    Item(void* parent, const Common::CSettings& record,
        const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber);
    ~Item() override;
    Item& operator=(const Instrum& record);
    Item& operator=(const Common::CSettings& record);

    QString GetIdentifier() const { return m_identifier; }
    QString GetXQuote() const { return m_crossQuote; }
    // The identifier then holds both currencies, and GetFullTwoName cuts this one off its end.
    bool isCrossInstr() const { return !m_crossQuote.isEmpty(); }
    uint16_t GetDivider() const { return m_divider; }
    // True when the account currency is the second side, as in EUR/USD. It has no effect on the
    // naming of a cross pair.
    bool IsReverce() const { return m_reverse == 1; }
    int GetPrecision() const { return m_precision; }
    int GetId() const { return m_id; }
    QString GetBaseValue() const { return m_baseValue; }
    QString GetQuoteValue() const { return m_quoteValue; }
    QString GetAlias() const { return m_alias; }
    QString GetUnit() const { return m_units; }
    bool UseLeverage() const { return m_useLeverage == 1; }
    int GetInstrumentType() const { return m_type; }
    coreCalcDpa GetQuote() const { return m_quote; }
    void* GetParent() const { return m_parent; }
    QString GetDescInstrument() const { return m_description; }
    int GetSortWeight() const { return m_sortWeight; }
    bool IsReadyQuote() const { return m_quoteReady; }
    bool IsSubscribed() const { return m_subscribed == 1; }
    int GetSubscriptionCount() const { return m_count; }

    // From the override when one is set, else the item's own values.
    int64_t GetMinLot() const override;
    int64_t GetMaxLot() const override;
    int64_t GetMaxLotDeal() const override;
    int64_t GetStepLot() const override;
    double GetCommission() const override;
    double GetMinLimitPL() const override;
    // The pointer is kept without ownership, so the settings must outlive their use here or be
    // replaced first. Null brings back the item's own values.
    void SetSettingsOfDealByInstrument(const IdsModule::SettingsOfDealByInstrument* settings)
    {
        m_settings = settings;
    }

    // Takes the candle of a quote update and announces it.
    void SetQuote(const zqtrUpdateQuote* update);
    void SubscribeInstrument();
    // Gives back one count, or all of them with force. A call without a matching subscription
    // leaves the count at 0.
    void UnSubscribeInstrument(bool force);
    void ReadDescSymbol();

    void GetFullTwoName(QString& first, QString& second) const;
    void GetFullName(QString& out) const;
    void GetFullName(QString& out, const QString& separator) const;
    QString GetFullName() const;
    bool isExistInFullName(const QString& name) const;
    bool isMyName(const char* name) const;
    bool IsEqual(const Instrum& record) const;
    bool IsEqual(const Common::CSettings& record) const;
    bool IsEqualTo(const Item* other) const { return this == other; }
    // Sorts first when its weight is smaller.
    bool operator>(const Item& other) const { return m_sortWeight < other.m_sortWeight; }

    // The value of one unit of the named currency in the account currency.
    double GetLastValue(LastValueData value, bool inverse) const;
    bool getLastValue(LastValueData value, double& close) const;
    bool getLastValueTime(LastValueData value, long& time) const;
    // Passed when subscribing and again when unsubscribing, so both calls name the same type.
    static const char* GetTypeInstr() { return "Middle"; }

    // 1 for a null record.
    int FillDataFromInteface(zqdInstrum* record) const;
    // Must run again after a change to the identifier, the cross quote or the reverse flag. Both
    // record loads do this.
    void UpdateType();

signals:
    // The reference is to the item's stored quote, which the next update overwrites, so a slot
    // that needs it later should copy it.
    void QuoteChanged(const coreCalcDpa& quote);

private:
    void InitByStruct(const Instrum& record);
    void InitByStruct(const Common::CSettings& record);

    QString m_identifier;
    QString m_crossQuote;
    uint16_t m_divider = 0;
    uint8_t m_reverse = 0;
    // Taken from the binary record, but counted from the divider for a settings record.
    uint8_t m_precision = 0;
    // Holds 0 to 255. List finds its items by this value.
    uint8_t m_id = 0;
    QString m_baseValue;
    QString m_quoteValue;
    QString m_alias;
    QString m_units;
    int64_t m_minLot = 0;
    int64_t m_maxLot = 0;
    int64_t m_maxLotDeal = 0;
    int64_t m_stepLot = 0;
    double m_commission = 0;
    double m_minLimitPL = 0;
    uint8_t m_useLeverage = 1;
    int m_type = Currency;
    coreCalcDpa m_quote {};
    // Only stored and handed back by GetParent. It is not a QObject parent and has no say in when
    // the item is destroyed.
    void* m_parent = nullptr;
    QString m_description;
    int m_sortWeight = -1;
    // Tells a real quote from the zeroed one that stands before the first update and after
    // unsubscribing.
    bool m_quoteReady = false;
    int m_count = 0;
    // 1 from the first subscription until the count is back at 0, whether or not there is a
    // subscriber.
    int m_subscribed = 0;
    // Shared, so that the subscriber still exists when the destructor unsubscribes.
    std::shared_ptr<IdsModule::InstrumentSubscriber> m_subscriber;
    const IdsModule::SettingsOfDealByInstrument* m_settings = nullptr;
};

} // namespace instruments
