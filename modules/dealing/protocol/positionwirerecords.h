#pragma once

// The fixed records of the position list packets (150, 173, 183, 196, 209), the deal and order
// confirmations 148/149 and the price packet 151. The structs pin the layouts; bodies are read
// field by field at their offsets, little-endian.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Position list packet 209.
struct idsPositionsDateLastChange
{
    uint8_t instrumentId;
    int64_t lot;
    double rate; // points
    uint8_t digits;
    uint8_t takeProfitState;
    int64_t takeProfit; // amount × 100
    uint8_t stopLossState;
    int64_t stopLoss; // amount × 100
    uint8_t hitTakeProfit;
    uint8_t hitStopLoss;
    double commission;
    int32_t closedId;
    double closedRate;
    double closedProfit;
    double closeTime; // day number
    double fixedProfit;
    int64_t sumValue;
    double dateLastChange; // day number
};

// Position list packet 183.
struct PositionNlfMdComm
{
    uint8_t instrumentId;
    int64_t lot;
    double rate;
    uint8_t digits;
    double takeProfit; // amount; 0 or -1 means none
    double stopLoss;
    uint8_t hitTakeProfit;
    uint8_t hitStopLoss;
    double commission;
    int32_t closedId;
    double closedRate;
    double closedProfit;
    double closeTime;
    double fixedProfit;
};

// Position list packet 173.
struct PositionNlfMdEx
{
    uint8_t instrumentId;
    float lot; // × 10,000 gives the lot
    float rate;
    double takeProfit;
    double stopLoss;
    uint8_t hitTakeProfit;
    uint8_t hitStopLoss;
    double commission;
    int32_t closedId;
    double closedRate;
    double closedProfit;
    double closeTime;
};

// Position list packet 150.
struct PositionNlfEx
{
    uint8_t instrumentId;
    float lot;
    int16_t rate;
    double takeProfit;
    double stopLoss;
    uint8_t hitTakeProfit;
    uint8_t hitStopLoss;
    double commission;
    int32_t closedId;
    double closedRate;
    double closedProfit;
    double closeTime;
};

// Deal and order confirmations 148 and 149.
struct PositionMDAdd
{
    uint8_t instrumentId;
    float lot;
    int16_t rate;
    double takeProfit;
    double stopLoss;
    double commission;
    uint8_t specialCommission;
    double date;
    uint8_t subCode;
};

// One price of packet 151.
struct PriceMD
{
    uint8_t instrumentId;
    uint8_t unused1[4];
    uint16_t mid; // points
    uint8_t validSeconds;
    double commission;
    uint8_t unused2;
};

#pragma pack(pop)

// idsPositionInstant (packet 196) is idsPositionsDateLastChange without its last field.
constexpr size_t idsPositionInstantSize = offsetof(idsPositionsDateLastChange, dateLastChange);

static_assert(offsetof(idsPositionsDateLastChange, digits) == 17, "idsPositionsDateLastChange layout");
static_assert(offsetof(idsPositionsDateLastChange, stopLossState) == 27, "idsPositionsDateLastChange layout");
static_assert(offsetof(idsPositionsDateLastChange, commission) == 38, "idsPositionsDateLastChange layout");
static_assert(offsetof(idsPositionsDateLastChange, closedId) == 46, "idsPositionsDateLastChange layout");
static_assert(offsetof(idsPositionsDateLastChange, sumValue) == 82, "idsPositionsDateLastChange layout");
static_assert(sizeof(idsPositionsDateLastChange) == 98, "idsPositionsDateLastChange layout");
static_assert(idsPositionInstantSize == 90, "idsPositionInstant layout");
static_assert(offsetof(PositionNlfMdComm, takeProfit) == 18, "PositionNlfMdComm layout");
static_assert(offsetof(PositionNlfMdComm, commission) == 36, "PositionNlfMdComm layout");
static_assert(offsetof(PositionNlfMdComm, closedId) == 44, "PositionNlfMdComm layout");
static_assert(offsetof(PositionNlfMdComm, fixedProfit) == 72, "PositionNlfMdComm layout");
static_assert(sizeof(PositionNlfMdComm) == 80, "PositionNlfMdComm layout");
static_assert(offsetof(PositionNlfMdEx, takeProfit) == 9, "PositionNlfMdEx layout");
static_assert(offsetof(PositionNlfMdEx, commission) == 27, "PositionNlfMdEx layout");
static_assert(offsetof(PositionNlfMdEx, closedId) == 35, "PositionNlfMdEx layout");
static_assert(offsetof(PositionNlfMdEx, closeTime) == 55, "PositionNlfMdEx layout");
static_assert(sizeof(PositionNlfMdEx) == 63, "PositionNlfMdEx layout");
static_assert(offsetof(PositionNlfEx, takeProfit) == 7, "PositionNlfEx layout");
static_assert(offsetof(PositionNlfEx, hitTakeProfit) == 23, "PositionNlfEx layout");
static_assert(offsetof(PositionNlfEx, closedId) == 33, "PositionNlfEx layout");
static_assert(offsetof(PositionNlfEx, closeTime) == 53, "PositionNlfEx layout");
static_assert(sizeof(PositionNlfEx) == 61, "PositionNlfEx layout");
static_assert(offsetof(PositionMDAdd, takeProfit) == 7, "PositionMDAdd layout");
static_assert(offsetof(PositionMDAdd, specialCommission) == 31, "PositionMDAdd layout");
static_assert(offsetof(PositionMDAdd, subCode) == 40, "PositionMDAdd layout");
static_assert(sizeof(PositionMDAdd) == 41, "PositionMDAdd layout");
static_assert(offsetof(PriceMD, mid) == 5, "PriceMD layout");
static_assert(offsetof(PriceMD, commission) == 8, "PriceMD layout");
static_assert(sizeof(PriceMD) == 17, "PriceMD layout");
