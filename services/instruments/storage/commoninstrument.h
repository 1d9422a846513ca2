#pragma once

#include "api/datapointrecords.h"
#include "api/instrumentrecords.h"

#include <QObject>
#include <QString>

#include <vector>

struct zqtrUpdateQuote;

namespace Common {

enum QuoteDirection { QuoteUnchanged = 0, QuoteUp = 1, QuoteDown = 2 };

// One tradable instrument with its live quote; subscribes to the price link for quotes.
class CommonInstrument : public QObject
{
    Q_OBJECT
public:
    explicit CommonInstrument(int id);
    ~CommonInstrument() override;

    virtual int Precision() const = 0;
    virtual QString Type() const = 0;
    virtual QString GetIdentifier() const = 0;
    virtual QString GetAlias() const = 0;
    virtual QString LeftName() const = 0;
    virtual QString RightName() const = 0;
    virtual qint64 MinLot() const = 0;
    virtual qint64 MaxLot() const = 0;
    virtual qint64 MaxLotDeal() const = 0;
    // 2 for the precious metals, 1 for the others.
    virtual int GetInstrumentType() const;
    virtual coreNameInstrument GetInstrumentName() const = 0;
    virtual std::vector<long long> GenerateLots() const = 0;
    virtual void UpdateInformation() = 0;

    int Id() const { return m_id; }
    const coreCalcDpa& LastCandle() const { return m_current; }
    bool IsQuoteReceived() const { return m_quoteReceived; }
    bool IsEqualTo(const CommonInstrument* other) const { return other == this; }
    bool IsEqual(const QString& identifier) const { return GetIdentifier() == identifier; }
    bool IsEqualToData(const coreNameInstrument& name) const;

    // Every call asks the price link again; quotes stop after as many UnSubscribe calls.
    void Subscribe();
    void UnSubscribe();
    void SetQuote(const zqtrUpdateQuote* quote);

signals:
    void QuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection direction);

private:
    int m_id;
    coreCalcDpa m_current {};
    coreCalcDpa m_previous {};
    bool m_quoteReceived = false;
    int m_subscriptions = 0;
};

// The deleter of the storage's shared pointers: the quote subscription ends with the object.
void InstrumentDeleter(CommonInstrument* instrument);

} // namespace Common
