#pragma once

// Messages and records of the bar data store interface ("DATASTORE", "QUORVEL",
// "Datastore Unique Name"). Points in requests are coreCalcDpa records (48 bytes).

#include "api/datapointrecords.h"

#include <cstddef>
#include <cstdint>

// The store's named event and its one code: the store stops (emitted at CORE_STOP_MODULE).
constexpr const char* ZQ_DATASTORE_EVENT = "DataStoreEvent";
constexpr int32_t ZQ_DATASTORE_STOPPING = 0;

constexpr unsigned DATASTORE_OPEN_SYMBOL = 6001;
constexpr unsigned DATASTORE_CLOSE_SYMBOL = 6002;
constexpr unsigned DATASTORE_INSERT_DATA = 6003;
constexpr unsigned DATASTORE_INSERT_DATA_POST = 6004;
constexpr unsigned DATASTORE_GET_DATA = 6005;
constexpr unsigned DATASTORE_GET_DATA_POST = 6006;
constexpr unsigned DATASTORE_GET_DATA_COUNT = 6007;
constexpr unsigned DATASTORE_OPEN_SYMBOL_PATH = 6008;

// Read modes of GET_SYMBOL_DATA_REQUEST.
enum DataStoreReadMode : int32_t {
    DataStoreReadLast = 0,
    DataStoreReadRange = 1,
    DataStoreReadFirst = 2,
};

class CSymbol;

#pragma pack(push, 1)

// The key of a series.
struct SYMBOL_NAME_PERIOD
{
    char interfaceType[255];
    char interfaceProvider[255]; // the series' source name
    char interfaceName[255];
    char16_t instrument[255];
    char instrument8[255];
    char periodKind;
    int32_t periodMinutes;
    int32_t periodStart;
    char rest[514];
};
static_assert(offsetof(SYMBOL_NAME_PERIOD, instrument) == 765, "SYMBOL_NAME_PERIOD layout");
static_assert(offsetof(SYMBOL_NAME_PERIOD, instrument8) == 1275, "SYMBOL_NAME_PERIOD layout");
static_assert(offsetof(SYMBOL_NAME_PERIOD, periodKind) == 1530, "SYMBOL_NAME_PERIOD layout");
static_assert(sizeof(SYMBOL_NAME_PERIOD) == 2053, "SYMBOL_NAME_PERIOD layout");

// A key and the folder of the series (zero-padded; 255 units leave no terminator).
struct SYMBOL_NAME_PERIOD_PATH
{
    SYMBOL_NAME_PERIOD key;
    char16_t folder[255];
};
static_assert(sizeof(SYMBOL_NAME_PERIOD_PATH) == 2563, "SYMBOL_NAME_PERIOD_PATH layout");

// Read and count request (6005, 6006, 6007).
struct GET_SYMBOL_DATA_REQUEST
{
    CSymbol* symbol;
    int32_t mode;
    int64_t timeFrom;
    int64_t timeTo;
    int32_t count; // in: points wanted (modes 0 and 2); out: points delivered or available
    coreCalcDpa* points;
    void* answerObject;
    int32_t answerMessage;
    // Points that `points` can hold; a read never writes more, whatever its mode computes.
    int32_t capacity;
};
static_assert(sizeof(GET_SYMBOL_DATA_REQUEST) == 56, "GET_SYMBOL_DATA_REQUEST layout");

// Write request (6003, 6004).
struct INSERT_SYMBOL_DATA_REQUEST
{
    CSymbol* symbol;
    int32_t count;
    coreCalcDpa* points;
    void* answerObject;
    int32_t answerMessage;
};
static_assert(sizeof(INSERT_SYMBOL_DATA_REQUEST) == 32, "INSERT_SYMBOL_DATA_REQUEST layout");

#pragma pack(pop)
