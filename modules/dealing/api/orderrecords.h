#pragma once

// Records of the dealing module's orders: the take-profit and stop-loss of a position. Words that
// hold a handle are 64 bits wide; the rest keep their order and packing.

#include "api/dealingrecords.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One order: the data of the events 16008 to 16010 and an entry of 16007.
struct zqdOrder
{
    void* dealingInterface;
    void* session;
    int32_t orderId; // instrument id × 65,536 + kind
    zqdInstrum instrument;
    double lots;
    double price;
    uint8_t reserved[14];
    uint8_t kind; // 0 take-profit, 1 stop-loss
    double amount;
};
static_assert(offsetof(zqdOrder, orderId) == 16, "zqdOrder layout");
static_assert(offsetof(zqdOrder, instrument) == 20, "zqdOrder layout");
static_assert(offsetof(zqdOrder, lots) == 2139, "zqdOrder layout");
static_assert(offsetof(zqdOrder, price) == 2147, "zqdOrder layout");
static_assert(offsetof(zqdOrder, kind) == 2169, "zqdOrder layout");
static_assert(offsetof(zqdOrder, amount) == 2170, "zqdOrder layout");
static_assert(sizeof(zqdOrder) == 2178, "zqdOrder layout");

// p2 of 16007: the caller's array; count is the capacity in, the number written out.
struct zqdListOrder
{
    int32_t count;
    zqdOrder* entries;
};
static_assert(sizeof(zqdListOrder) == 12, "zqdListOrder layout");

#pragma pack(pop)
