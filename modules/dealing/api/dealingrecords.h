#pragma once

// The data blocks that a CommonDealingRequest (16051, and the notices of "DealingEvent" 16052)
// points to, and the one-click dealing state of event 16043. Blocks are packed, integers
// little-endian; an instrument identifier is 20 bytes of ASCII, zero-padded, with no terminator
// when it fills all 20.

#include <cstddef>
#include <cstdint>

// Code of "DealingEvent": one-click dealing allowed or not for a session; data a zqNotifyTradeTable.
constexpr int ZQDEALING_EVENT_NOTIFY_TRADE_TABLE = 16043;

enum class DealingRequestTypes : int32_t {
    MakeDeal = 0,
    PriceRequest = 1,
    MakeDealByPrice = 2,
    Process = 3,
    Reject = 4,
    Confirm = 5,
    Requote = 6,
    PriceReceived = 7,
    DealTimeout = 8,
    DealEnabled = 9,
    DealDisabled = 10,
    DealingIsBusy = 11,
};

enum DealDirections : int32_t { DealUnknown = 0, DealBuy = 1, DealSell = 2 };

constexpr size_t kDealingIdentifierSize = 20;

#pragma pack(push, 1)

// MakeDeal: a deal at the given price in points; a set requote flag accepts the requoted price.
struct DealingMakeDealData
{
    int64_t lot;
    char identifier[kDealingIdentifierSize];
    int32_t direction;
    int32_t pricePoints;
    uint8_t isRequote;
    uint8_t withoutProfitLimit;
    int64_t profitLimit;
    uint8_t withoutLossLimit;
    int64_t lossLimit;
};
static_assert(offsetof(DealingMakeDealData, isRequote) == 36, "DealingMakeDealData layout");
static_assert(sizeof(DealingMakeDealData) == 55, "DealingMakeDealData layout");

// PriceRequest: no price and no requote flag.
struct DealingPriceRequestData
{
    int64_t lot;
    char identifier[kDealingIdentifierSize];
    int32_t direction;
    uint8_t withoutProfitLimit;
    int64_t profitLimit;
    uint8_t withoutLossLimit;
    int64_t lossLimit;
};
static_assert(offsetof(DealingPriceRequestData, withoutProfitLimit) == 32, "DealingPriceRequestData layout");
static_assert(sizeof(DealingPriceRequestData) == 50, "DealingPriceRequestData layout");

// MakeDealByPrice: a deal at a price the dealing desk quoted.
struct DealingMakeDealByPriceData
{
    int64_t lot;
    char identifier[kDealingIdentifierSize];
    int32_t direction;
    int32_t pricePoints;
    uint8_t withoutProfitLimit;
    int64_t profitLimit;
    uint8_t withoutLossLimit;
    int64_t lossLimit;
};
static_assert(sizeof(DealingMakeDealByPriceData) == 54, "DealingMakeDealByPriceData layout");

// Process: a deal, a price request or a deal at a price started.
struct DealingProcessData
{
    int64_t lot; // magnitude
    char identifier[kDealingIdentifierSize];
    int32_t direction; // 1 buy, any other value sell
    uint8_t reserved[8];
    uint8_t withoutProfitLimit;
    int64_t profitLimit;
    uint8_t withoutLossLimit;
    int64_t lossLimit;
};
static_assert(sizeof(DealingProcessData) == 58, "DealingProcessData layout");

// Confirm: the confirmed deal; the direction is one byte here.
struct DealingConfirmData
{
    int64_t lot; // magnitude
    char identifier[kDealingIdentifierSize];
    uint8_t direction; // 1 buy, 2 sell
    uint8_t reserved[8];
};
static_assert(offsetof(DealingConfirmData, reserved) == 29, "DealingConfirmData layout");
static_assert(sizeof(DealingConfirmData) == 37, "DealingConfirmData layout");

// Requote: the requoted price (a price, not points).
struct DealingRequoteData
{
    double price;
    char identifier[kDealingIdentifierSize];
    int32_t direction;
};
static_assert(sizeof(DealingRequoteData) == 32, "DealingRequoteData layout");

// PriceReceived: the quoted price and how long it holds.
struct DealingPriceReceivedData
{
    uint8_t reserved1[8];
    char identifier[kDealingIdentifierSize];
    uint8_t reserved2;
    double price;
    int32_t lifeTime; // milliseconds
};
static_assert(offsetof(DealingPriceReceivedData, price) == 29, "DealingPriceReceivedData layout");
static_assert(sizeof(DealingPriceReceivedData) == 41, "DealingPriceReceivedData layout");

// Reject, Confirm, DealTimeout, DealEnabled and DealDisabled: copied, not read.
constexpr size_t kDealingNoticeDataSize = 37;

// 16043.
struct zqNotifyTradeTable
{
    void* session;
    uint8_t allowed; // non-zero: one-click dealing allowed
};
static_assert(sizeof(zqNotifyTradeTable) == 9, "zqNotifyTradeTable layout");

#pragma pack(pop)
