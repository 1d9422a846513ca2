#pragma once

#include <cstdint>

class CIdsStreamPacket;
struct idsChangeTypeDeal;

namespace market_ranges {

// The account's execution settings: instant execution or request for quote, and the largest
// price deviation it accepts (frame 185).
class CMarketRanges
{
public:
    CMarketRanges() = default;

    void InitData();
    // The first 12 bytes of the body; nothing without a whole record.
    void InitPacket(CIdsStreamPacket& packet);
    void fillProtocolData(idsChangeTypeDeal& out, int processId) const;
    bool IsActualPrice() const { return m_marketRange == -1; }

    int32_t GetProcessId() const { return m_processId; }
    uint16_t GetDealType() const { return m_dealType; }
    void SetDealType(uint16_t type) { m_dealType = type; }
    int16_t GetMarketRange() const { return m_marketRange; }
    void SetMarketRange(int16_t range) { m_marketRange = range; }
    uint16_t GetBottomMarketRange() const { return m_bottomMarketRange; }
    uint16_t GetTopMarketRange() const { return m_topMarketRange; }

private:
    int32_t m_processId = 0;
    uint16_t m_dealType = 0;
    int16_t m_marketRange = 0;
    uint16_t m_bottomMarketRange = 0;
    uint16_t m_topMarketRange = 0;
};

} // namespace market_ranges
