#pragma once

#include <cstdint>

// The dealing server addresses of an account: host names and ports of both links.
struct AddressServer
{
    int32_t kind; // not read by the link
    char dataPrimary[255];
    char dataSecondary[255];
    char dealerPrimary[255];
    char dealerSecondary[255];
    int32_t dataPrimaryPort;
    int32_t dataSecondaryPort;
    int32_t dealerPrimaryPort;
    int32_t dealerSecondaryPort;
};
