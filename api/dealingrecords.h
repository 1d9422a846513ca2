#pragma once

// Packed records of the dealing interface's messages. Pointers are 64 bits wide; records without
// pointers keep their stated sizes.

#include "api/zqtypes.h"

// Passed through to the dealing desk unchanged; their layouts are the dealing desk's own.
struct idsShowWindowParams;
struct MaxMinStepLotNlf;
class QWidget;

#pragma pack(push, 1)

// One dealing instrument as other modules see it.
struct zqdInstrum
{
    char identifier[7]; // local 8-bit; not terminated when 7 long
    char crossQuote[7]; // same rule
    uint16_t divider;
    uint8_t reverse;
    uint8_t precision;
    uint8_t id;
    char fullName[20]; // at most 19 bytes and a terminator
    char16_t firstName[255];
    char16_t secondName[255];
    char16_t units[255];
    char16_t alias[255];
    int64_t minLot;
    int64_t maxLot;
    int64_t maxLotDeal;
    int64_t stepLot;
    double commission;
};
static_assert(offsetof(zqdInstrum, id) == 18, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, firstName) == 39, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, alias) == 1569, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, minLot) == 2079, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, commission) == 2111, "zqdInstrum layout");
static_assert(sizeof(zqdInstrum) == 2119, "zqdInstrum layout");

// p2 of 16027: the caller's array; count is the capacity in, the number written out.
struct zqdListInstrument
{
    zqdInstrum* list;
    int32_t count;
};
static_assert(sizeof(zqdListInstrument) == 12, "zqdListInstrument layout");

// 16058.
struct zqdInstrumentInformation
{
    char name[255];      // in
    char16_t alias[255]; // out, at most 254 characters
    int64_t minLot;
    int64_t maxLot;
    int64_t maxLotDeal;
    int64_t stepLot;
};
static_assert(offsetof(zqdInstrumentInformation, minLot) == 765, "zqdInstrumentInformation layout");
static_assert(sizeof(zqdInstrumentInformation) == 797, "zqdInstrumentInformation layout");

// 16055.
struct zqdDefaultLotInfo
{
    int32_t hasMultiplier;
    int64_t multiplier;
};
static_assert(sizeof(zqdDefaultLotInfo) == 12, "zqdDefaultLotInfo layout");

// 16000.
struct zqdCountAccount
{
    int32_t accounts; // logged in
    int32_t windows;  // dealing windows
};
static_assert(sizeof(zqdCountAccount) == 8, "zqdCountAccount layout");

// One logged-in account; also the data of the account events 16002, 16003, 16053 and 16063.
struct zqdDealAccount
{
    void* dealingInterface;
    void* account;
    char name[255];
    int32_t type; // 5: a temporary account
    int32_t reserved1;
    int32_t value; // the dealing desk's own
    char reserved2[25];
    int32_t skillLevel;
    int32_t tariff;
    int32_t nextTariff;
};
static_assert(offsetof(zqdDealAccount, name) == 16, "zqdDealAccount layout");
static_assert(sizeof(zqdDealAccount) == 320, "zqdDealAccount layout");

// 16001.
struct zqdListDealAccount
{
    int32_t count; // capacity in, filled out
    zqdDealAccount* entries;
};
static_assert(sizeof(zqdListDealAccount) == 12, "zqdListDealAccount layout");

// 16062.
struct ConnectToAuthorizationServiceData
{
    void* customer;  // in
    QWidget* parent; // in: the widget the service parents its dialogs to, or null
    void* service;   // out; null without a dealing window
};
static_assert(sizeof(ConnectToAuthorizationServiceData) == 24, "ConnectToAuthorizationServiceData layout");

// 16051: the request type's data block is the dealing desk's own.
struct CommonDealingRequest
{
    int32_t type;
    void* account;
    void* data;
};
static_assert(sizeof(CommonDealingRequest) == 20, "CommonDealingRequest layout");

#pragma pack(pop)
