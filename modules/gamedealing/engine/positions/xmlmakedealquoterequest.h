#pragma once

#include <cstdint>

// The XML deal and limit request as the request family reads it (each field 0 or false when the
// attribute is absent).
struct XmlMakeDealQuoteRequest
{
    int32_t InstrumentId = 0;
    int64_t Lot = 0;
    double Price = 0;
    bool IsSetTP = false;
    double LimitTP = 0; // amount of money
    bool IsSetSL = false;
    double LimitSL = 0; // amount of money
    double Commission = 0;
    int32_t SubCode = 0;
};
