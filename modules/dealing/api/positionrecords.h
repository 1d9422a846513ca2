#pragma once

// Records of the dealing module's positions, orders and price callbacks. Words that hold a handle
// are 64 bits wide; the rest keep their order and packing.

#include "api/dealingrecords.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One open position: the data of the events 16011 to 16013 and an entry of 16006.
struct zqdPosition
{
    void* dealingInterface;
    void* session;
    zqdInstrum instrument;
    double amount; // signed: positive bought, negative sold, in millions
    double openPrice;
    uint8_t initialPrice[8]; // copied as it is into the price callback's entry
    double corridorLevel;
    double corridorPositiveBorder;
    double corridorNegativeBorder;
    uint8_t reserved[16];
};
static_assert(offsetof(zqdPosition, instrument) == 16, "zqdPosition layout");
static_assert(offsetof(zqdPosition, amount) == 2135, "zqdPosition layout");
static_assert(offsetof(zqdPosition, initialPrice) == 2151, "zqdPosition layout");
static_assert(sizeof(zqdPosition) == 2199, "zqdPosition layout");

// p2 of 16006: the caller's array; count is the capacity in, the number written out.
struct zqdListPositions
{
    int32_t count;
    zqdPosition* entries;
};
static_assert(sizeof(zqdListPositions) == 12, "zqdListPositions layout");

// The argument of a price callback subscription (3231, 3232).
struct zqdSubscribePlEvent
{
    void* dealingInterface;
    void* session;
    void* subscriberInterface;
    void* subscriber;
    char instrument[20]; // zero-padded; not terminated when 20 long
};
static_assert(sizeof(zqdSubscribePlEvent) == 52, "zqdSubscribePlEvent layout");

// A new price of a subscribed position, as the callback receives it.
struct zqdOutPlEvent
{
    zqdSubscribePlEvent subscription;
    uint8_t price[8];
    int32_t digits;
    int32_t direction; // PriceDirection
};
static_assert(offsetof(zqdOutPlEvent, price) == 52, "zqdOutPlEvent layout");
static_assert(sizeof(zqdOutPlEvent) == 68, "zqdOutPlEvent layout");

// p1 of 16015, 16031 and 16048.
struct zqdChangePos
{
    void* dealingInterface;
    void* session;
    char instrument[20];
    int32_t operation; // 0 open or change, 1 close, 3 the deal wizard
    uint8_t reserved[8];
};
static_assert(offsetof(zqdChangePos, operation) == 36, "zqdChangePos layout");
static_assert(sizeof(zqdChangePos) == 48, "zqdChangePos layout");

// p1 of 16014.
struct zqdChangeOrder
{
    void* dealingInterface;
    void* session;
    char instrument[20];
    int32_t orderId;   // instrument id in the high 16 bits, order number in the low 16
    int32_t operation; // 0 add, 1 edit, 2 delete
    double price;
};
static_assert(offsetof(zqdChangeOrder, operation) == 40, "zqdChangeOrder layout");
static_assert(sizeof(zqdChangeOrder) == 52, "zqdChangeOrder layout");

// p2 of 16057.
struct zqdDelaySwitchLevel
{
    int32_t level;     // in
    uint8_t needLogin; // out: the level asks for a login registration first
};
static_assert(sizeof(zqdDelaySwitchLevel) == 5, "zqdDelaySwitchLevel layout");

#pragma pack(pop)
