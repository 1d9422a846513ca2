#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <memory>
#include <vector>

class CChangePosNlf;
class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

namespace IdsModule {
class IdsPositionsInfoDeliverer;
class IdsStateInfoDeliverer;
class PositionEventsEmitter;
} // namespace IdsModule

// An account's open and closed positions, rebuilt from every position list packet; the new
// open positions are compared with the old ones and the differences go out as events.
class CListPositionNlf
{
public:
    typedef std::vector<CPositionNlf>::const_iterator const_iterator;

    CListPositionNlf();
    CListPositionNlf(const CListPositionNlf& other) = default;
    // Takes the other's open positions only.
    CListPositionNlf& operator=(const CListPositionNlf& other);

    void SetIdsHandle(const IdsModule::IdsInstrumentsInfoDeliverer* instruments,
        const IdsModule::IdsPositionsInfoDeliverer* positions, const IdsModule::IdsStateInfoDeliverer* state);
    void SetPositionEventsEmitter(std::shared_ptr<IdsModule::PositionEventsEmitter> emitter);

    void InitPacketEx(const CIdsStreamPacket& packet);       // 150
    void InitPacketExMd(const CIdsStreamPacket& packet);     // 173
    void InitPacketExMdComm(const CIdsStreamPacket& packet); // 183
    void InitPacketExIE(const CIdsStreamPacket& packet);     // 196
    void InitPacketLeverage(const CIdsStreamPacket& packet); // 209
    void fillArrayEx(const void* data, int length);
    void fillArrayExMD(const void* data, int length);
    void fillArrayExMDComm(const void* data, int length);
    void fillArrayExMDIE(const void* data, int length);
    void fillArrayLeverage(const void* data, int length);
    // A "PositionsList" element.
    void Init(const Common::CSettings& list);
    void Init(const Packet::IdsXml& message);

    int getCount() const { return int(m_open.size()); }
    bool getPosition(unsigned long index, CPositionNlf& out) const;
    const CPositionNlf* GetPosition(int id) const;
    bool GetPosition(int id, CPositionNlf& out) const;
    bool isExistPosition(int id) const { return GetPosition(id) != nullptr; }
    bool isExistPosition(const QString& identifier) const;
    bool isExistPositionByAllInstruments(const instruments::Item* item) const;
    int getCountOrders() const;
    bool existDeadPosition(int& inWork, int& idle) const;
    bool SetDeadPosition(int id, int closingId);
    bool UpdateExPos(CPositionNlf& position) const;
    bool isClosePosition(const CChangePosNlf& confirmation) const;

    double GetProfit() const { return m_profit; }
    double GetRoundProfit() const { return m_roundProfit; }
    double GetLot() const { return m_lot; }
    double GetGrossProfit() const { return m_grossProfit; }
    double GetSumPosition() const { return m_sumPosition; }
    double GetSignProfit(bool positive) const;
    double GetAbsSumLot() const;

    void clearData();
    void clearDeadData() { m_closed.clear(); }
    void sortPos();
    void sortForTime();
    void sortForTime(unsigned char id);
    void setInstrument(const instruments::List& list);
    void ConnectPosInstrumrnt(const instruments::List& list, CPositionNlf& position) const;
    void UpdatePositions(const CListPositionNlf& old);

    const_iterator beginData() const { return m_open.begin(); }
    const_iterator endData() const { return m_open.end(); }
    const_iterator beginDeadData() const { return m_closed.begin(); }
    const_iterator endDeadData() const { return m_closed.end(); }

    void ChangeQuote(const instruments::Item* item);
    void EmitEventToInterface(const CListPositionNlf& old, const std::vector<CPositionNlf>& closed);

private:
    void Rebuild(const void* data, int length, size_t size, CPositionNlf (*read)(const unsigned char*));
    void Rebuild(const std::vector<CPositionNlf>& positions);
    void RestoreProfit(const CListPositionNlf& old);
    void SummLot();
    void SendPosition(const CPositionNlf& position, int event) const;
    void SendOrder(const CPositionNlf& position, int kind, int event) const;
    void SendEventAboutOrders(
        int kind, const CPositionNlf& old, const CPositionNlf& fresh, bool forced) const;

    double m_profit = 0;
    double m_roundProfit = 0;
    double m_lot = 0;
    double m_grossProfit = 0;
    double m_sumPosition = 0;
    std::vector<CPositionNlf> m_open;
    std::vector<CPositionNlf> m_closed;
    const IdsModule::IdsInstrumentsInfoDeliverer* m_instruments = nullptr;
    const IdsModule::IdsPositionsInfoDeliverer* m_positions = nullptr;
    const IdsModule::IdsStateInfoDeliverer* m_state = nullptr;
    std::shared_ptr<IdsModule::PositionEventsEmitter> m_emitter;
};
