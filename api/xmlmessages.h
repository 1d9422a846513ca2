/*
 * Numbers the requests that open, edit, measure and copy serializer trees; their parameter records
 * are in api/xmlrecords.h.
 */
#pragma once

// Messages of the core's serializer.

constexpr unsigned CORE_SZ_START = 3163;
constexpr unsigned CORE_SZ_STOP = 3164;
constexpr unsigned CORE_SZ_CLEAR = 3165;
constexpr unsigned CORE_SZ_CREATE_NODE = 3166;
constexpr unsigned CORE_SZ_COPY_TO_ARRAY = 3167;
constexpr unsigned CORE_SZ_COPY_FROM_ARRAY = 3168;
// A three-letter value counts as 4, its terminator included.
constexpr unsigned CORE_SZ_GET_SIZE_OF_DATA = 3169;
constexpr unsigned CORE_SZ_GET_COUNT_ITEMS = 3170;
constexpr unsigned CORE_SZ_START_MEMO = 3171;
// Gives the byte size, needed to provide the destination that 3173 fills.
constexpr unsigned CORE_SZ_WRITE_TO_BUFFER = 3172;
constexpr unsigned CORE_SZ_GET_MEMO = 3173;
// The enciphered-file messages, which only the core sends.
constexpr unsigned CORE_SZ_WRITE_CIPHER_FILE = 3177;
constexpr unsigned CORE_SZ_READ_CIPHER_FILE = 3178;
constexpr unsigned CORE_SZ_CHECK_ENCODED = 3183;
