#pragma once

// Server addresses of every service and the game-mode data file, handed from the core to
// the link, news, dealing and game-mode modules as one record. Hosts are local 8-bit text
// followed by zero bytes (writers clear the whole record first); ports are int32. The second
// address of a service is the one a client falls back to when the first fails. The dealing
// desk takes the data hosts and ports as its data server pair and the dealer hosts with
// dealerPortSecond as its dealer server pair.

#include "api/zqtypes.h"

#pragma pack(push, 1)

struct TransportConfig
{
    struct Address
    {
        int32_t rtPortFirst;
        int32_t rtPortSecond;
        int32_t histPortFirst;
        int32_t histPortSecond;
        int32_t reserved;
        char rtHostFirst[1024];
        char rtHostSecond[1024];
        char histHostFirst[1024];
        char histHostSecond[1024];
        char reservedHost[1024];
    };

    Address quotes;
    char newsHostFirst[255];
    int32_t newsPortFirst;
    char newsHostSecond[255];
    int32_t newsPortSecond;
    char dealerHostFirst[255];
    int32_t dealerPortFirst;
    char dealerHostSecond[255];
    int32_t dealerPortSecond;
    char dataHostFirst[255];
    int32_t dataPortFirst;
    char dataHostSecond[255];
    int32_t dataPortSecond;
    char16_t gameFileName[1030];
};

static_assert(offsetof(TransportConfig::Address, rtHostFirst) == 20, "TransportConfig::Address layout");
static_assert(offsetof(TransportConfig::Address, histHostSecond) == 3092, "TransportConfig::Address layout");
static_assert(offsetof(TransportConfig::Address, reservedHost) == 4116, "TransportConfig::Address layout");
static_assert(sizeof(TransportConfig::Address) == 5140, "TransportConfig::Address layout");
static_assert(offsetof(TransportConfig, newsHostFirst) == 5140, "TransportConfig layout");
static_assert(offsetof(TransportConfig, newsPortFirst) == 5395, "TransportConfig layout");
static_assert(offsetof(TransportConfig, newsPortSecond) == 5654, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dealerHostFirst) == 5658, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dealerPortFirst) == 5913, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dealerPortSecond) == 6172, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dataHostFirst) == 6176, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dataPortFirst) == 6431, "TransportConfig layout");
static_assert(offsetof(TransportConfig, dataPortSecond) == 6690, "TransportConfig layout");
static_assert(offsetof(TransportConfig, gameFileName) == 6694, "TransportConfig layout");
static_assert(sizeof(TransportConfig) == 8754, "TransportConfig layout");

#pragma pack(pop)
