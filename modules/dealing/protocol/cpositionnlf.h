#pragma once

#include "modules/dealing/protocol/ctypesubscribe.h"

#include <QString>

#include <cstdint>

class CChangePosNlf;
struct zqdListOrder;
struct zqdOrder;
struct zqdPosition;

namespace Common {
class CSettings;
}
namespace IdsModule {
class IdsInstrumentsInfoDeliverer;
}
namespace instruments {
class List;
}

// One position of the account as the dealing server reports it; a non-zero closing id marks
// a closed (dead) one. Prices are in points, limits are money amounts × 100.
class CPositionNlf
{
public:
    // A take-profit or stop-loss: state 1 set, 0 none.
    struct Limit
    {
        uint8_t state = 0;
        int64_t value = 0;
        bool operator==(const Limit& other) const { return state == other.state && value == other.value; }
    };
    enum OrderKind { TakeProfit = 0, StopLoss = 1 };

    CPositionNlf() = default;
    explicit CPositionNlf(const CChangePosNlf& confirmation);
    CPositionNlf& operator=(const CChangePosNlf& confirmation);

    // The wire records, each at least as long as its layout.
    static CPositionNlf FromDateLastChange(const unsigned char* p);
    static CPositionNlf FromInstant(const unsigned char* p);
    static CPositionNlf FromMdComm(const unsigned char* p);
    static CPositionNlf FromMdEx(const unsigned char* p);
    static CPositionNlf FromEx(const unsigned char* p);
    // One "PositionsItem".
    void Init(const Common::CSettings& item);
    // Clears the values, keeping the limits, the commission sums and the bindings.
    void Init();
    void copyInnerData(const CPositionNlf& other);

    // Same instrument, lot and open rate.
    bool operator==(const CPositionNlf& other) const;
    bool operator>(const CPositionNlf& other) const;
    bool isLessTime(const CPositionNlf& other) const { return m_date < other.m_date; }

    int getInstrId() const { return m_bInstrId; }
    int64_t getLot() const { return m_nLot; }
    void setZqIntLot(int64_t lot) { m_nLot = lot; }
    void setFxIntLot(long long lot) { m_nLot = lot; }
    void setLot(double lots);
    double getFloatLot() const;
    double GetLot() const;
    int getNumDigits() const { return m_digits; }
    double getPriceInPoints() const { return m_fltRate; }
    void setRate(double rate) { m_fltRate = rate; }
    double getRate() const;
    double getRateBySumVal() const;
    const Limit& getLimitTP() const { return m_takeProfit; }
    const Limit& getLimitSL() const { return m_stopLoss; }
    int getLimitTPState() const { return m_takeProfit.state; }
    int getLimitSLState() const { return m_stopLoss.state; }
    double getLimitTPValue() const;
    double getLimitSLValue() const;
    int getHitTP() const { return m_hitTP; }
    int getHitSL() const { return m_hitSL; }
    double getCommision() const { return m_dblCommision; }
    void setComm(double commission) { m_dblCommision = commission; }
    int getnClosedId() const { return m_nClosedId; }
    void setClosedId(int id) { m_nClosedId = id; }
    bool isDeadPosition() const { return m_nClosedId != 0; }
    bool isPositionInWork() const { return m_hitTP || m_hitSL; }
    double getSlClRate() const { return m_closedRate; }
    double getTpClRate() const { return m_closedProfit; }
    double getTimeClose() const { return m_closeTime; }
    double getOpenPL() const { return m_fixedProfit; }
    void setPrevPL(double profit) { m_fixedProfit = profit; }
    int64_t getSumVal() const { return m_sumValue; }
    void setSummVal(long long value) { m_sumValue = value; }
    double getBaseRate() const { return m_baseRate; }
    void SetBaseRate(double rate) { m_baseRate = rate; }
    double GetDate() const { return m_date; }
    void SetDate(double date) { m_date = date; }
    int64_t GetUnixData() const;
    double GetProfit() const { return m_profit; }
    double RoundProfit() const;
    double GetTotalCommission() const { return m_commissionSum + m_swapCommissionSum; }

    instruments::Item* getInstrument() const { return m_instrument.getInstrumrnt(); }
    instruments::Item* getBaseInstrument() const { return m_baseInstrument.getInstrumrnt(); }
    instruments::Item* getStasInstrument() const { return m_statsInstrument.getInstrumrnt(); }
    void setSubscribeInstr(instruments::Item* item) { Bind(m_instrument, item); }
    void setSubscribeBase(instruments::Item* item) { Bind(m_baseInstrument, item); }
    void setSubscribeStas(instruments::Item* item) { Bind(m_statsInstrument, item); }
    bool isMyInstrument(const instruments::Item* item) const { return item && getInstrument() == item; }
    bool isMyBaseInstrument(const instruments::Item* item) const
    {
        return item && getBaseInstrument() == item;
    }
    bool isMyStasInstrument(const instruments::Item* item) const
    {
        return item && getStasInstrument() == item;
    }
    bool isMyInstr(const instruments::Item* item) const;
    bool existNameposition(const QString& identifier) const;

    // The price at which the position gains `amount` (loses, when negative); -1 without an item.
    double CalculatPriceForAmmount(const instruments::Item* item, double amount) const;
    // The profit at a price; `out` stays as it was without an instrument or a needed quote.
    void CalculatProfitValue(double price, double& out) const;
    void CalculatProfit(bool& changed);
    void ChangeQuote(const instruments::Item* item, bool& changed);
    bool GetSumPosition(double& out) const;
    bool isNeedCallBackComm(double profit) const;
    bool isNeedCallBackComm() const { return isNeedCallBackComm(m_profit); }
    void ConnectToInstrument(const instruments::List& list);

    // 0 when filled; 1 for a null record or deliverer or an unknown instrument.
    int FillDataFromInteface(
        const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, zqdPosition* record) const;
    int FillDataOrderItem(
        const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int kind, zqdOrder* record) const;
    int FillDataOrder(
        const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, zqdListOrder* list, int& index) const;
    QString getString() const;

    // A limit sent as a money amount: 0 or -1 is none, else the amount × 100, half away.
    static Limit LimitFromAmount(double amount);
    // A lot sent as a float: × 10,000 in single precision, truncated.
    static int64_t LotFromFloat(float lot);

private:
    template <typename R> void ReadHitsAndClosing(const unsigned char* p);
    template <typename R> void ReadAmountLimits(const unsigned char* p);

    static void Bind(CTypeSubscribe& binding, instruments::Item* item);

    uint8_t m_bInstrId = 0;
    int64_t m_nLot = 0;
    double m_fltRate = 0;
    uint8_t m_digits = 0;
    Limit m_takeProfit;
    Limit m_stopLoss;
    uint8_t m_hitTP = 0;
    uint8_t m_hitSL = 0;
    double m_dblCommision = 0;
    int32_t m_nClosedId = 0;
    double m_closedRate = 0;
    double m_closedProfit = 0;
    double m_closeTime = 0;
    double m_fixedProfit = 0;
    int64_t m_sumValue = 0;
    double m_date = 0;
    double m_baseRate = 1.0;
    CTypeSubscribe m_instrument;
    CTypeSubscribe m_baseInstrument;
    CTypeSubscribe m_statsInstrument;
    double m_profit = 0;
    double m_takeProfitPrice = 0;
    double m_stopLossPrice = 0;
    double m_commissionSum = 0;
    double m_swapCommissionSum = 0;
};
