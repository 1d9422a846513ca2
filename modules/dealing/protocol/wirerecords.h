/*
 * Declares packed structs for deal, quote, confirmation and statement records and converts each to
 * and from raw bytes. Compile-time checks tie the structs to fixed offsets and sizes, and the Read
 * and Write overloads take the same offsets through offsetof, so a struct is the one place that
 * defines its record's layout. Underneath, GetLe and PutLe move one number at a time through an
 * unsigned integer of equal size. The functions keep no state, and the record type passed in
 * selects the format, so a caller has to know which record a frame holds before calling Read.
 */
#pragma once

// Fixed binary records of the dealing protocol. The structs pin the layout; frames are read and
// written field by field, little-endian, at the struct's offsets, never by casting the bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)

// Deal at a quoted price or change of limits (frames 174-177) and its confirmation (178/179).
struct PositionMDAddEx
{
    uint8_t instrumentId = 0;
    // A value of 150 stands for 1.5 lots. A float holds every whole number exactly up to 16777216
    // and rounds some above it; ntPositionConfirmComm carries its lot as a 64-bit integer instead.
    float lot = 0;         // hundredths of a lot
    float rate = 0;        // points
    // A plain amount, so 12.50 travels as 12.5, whereas idsInstantConfirm and idsInstantExec carry
    // this limit as an integer in hundredths, 1250. The default of 0 already means no limit.
    double takeProfit = 0; // amount; 0 or -1 means none
    double stopLoss = 0;   // amount; 0 or -1 means none
    double commission = 0;
    uint8_t specialCommission = 0;
    double date = 0; // day number
    uint8_t subCode = 0;
};

// Position confirmation with commission (frame 180).
struct ntPositionConfirmComm
{
    uint8_t instrumentId = 0;
    // Eight bytes here against four in PositionMDAddEx, and rate is a double rather than a float.
    // The two confirmations therefore share only the position of the first two fields, and neither
    // can be read through the other's struct.
    int64_t lot = 0;
    double rate = 0;       // points
    double takeProfit = 0; // amount; 0 or -1 means none
    double stopLoss = 0;   // amount; 0 or -1 means none
    double commission = 0;
    uint8_t specialCommission = 0;
    double date = 0; // day number
    double returnedCommission = 0;
    double result = 0;
    uint8_t subCode = 0;
};

// Instant deal confirmation (frame 191).
struct idsInstantConfirm
{
    int32_t processId = 0;
    uint8_t instrumentId = 0;
    int64_t lot = 0;
    int32_t rate = 0; // points
    // Presence travels in its own byte, unlike in the position records, where 0 or -1 in the
    // amount means none. Read and Write copy this byte and the amount independently, so code using
    // takeProfit has to look here first.
    uint8_t takeProfitSet = 0;
    int64_t takeProfit = 0; // hundredths
    uint8_t stopLossSet = 0;
    int64_t stopLoss = 0; // hundredths
    double commission = 0;
    uint8_t specialCommission = 0;
    double date = 0; // day number of the last change
    double returnedCommission = 0;
    double result = 0;
    int64_t sumValue = 0;
};

// Instant deal request (frame 190).
struct idsInstantExec
{
    int32_t processId = 0;
    // Read does not restrict the value to the three listed, so a received byte from 3 to 255
    // arrives here unchanged and is left for the caller to handle.
    uint8_t operation = 0; // 0 open or increase, 1 change, 2 close
    uint8_t instrumentId = 0;
    int64_t lot = 0;
    int32_t rate = 0;        // points
    // The default is 0, not -1, so a request without a market range has to set -1 explicitly. On
    // the wire -1 is the two bytes FF FF.
    int16_t marketRange = 0; // -1 none
    uint8_t takeProfitSet = 0;
    int64_t takeProfit = 0; // hundredths
    uint8_t stopLossSet = 0;
    int64_t stopLoss = 0; // hundredths
    // Unsigned 16-bit, so the largest count is 65535 and one more wraps to 0.
    uint16_t requoteCount = 0;
    double dateTime = 0; // day number
};

// Deal-type change request (frame 186).
struct idsChangeTypeDeal
{
    int32_t processId = 0;
    int16_t mode = 0;  // 1 uses a market range
    // A default-constructed request holds 0 here; asking for the actual price takes an explicit
    // -1.
    int16_t range = 0; // -1 the actual price
};

// Deal-type setting (frame 185).
struct idsTypeDeal
{
    int32_t processId = 0;
    int16_t mode = 0;
    int16_t range = 0;
    int16_t value1 = 0;
    int16_t value2 = 0;
};

// Quote request (frame 146) and the request a pending deal operation keeps.
struct RequestNlfVantor
{
    uint8_t instrumentId = 0;
    // Same width and unit as in PositionMDAddEx, but no rate follows, so the limits start at
    // offset 5 instead of 9.
    float lot = 0; // hundredths of a lot
    double takeProfit = 0;
    double stopLoss = 0;
};

// Instant deal processed (frame 193).
struct idsInstantProcessed
{
    int32_t processId = 0;
    uint8_t flag = 0;
};

// Account statement request (frame 200).
struct OperatHeadReportFIO
{
    int32_t reportId = 0;
    double from = 0; // date-time number
    double to = 0;   // date-time number
    uint8_t selector1 = 0;
    uint8_t selector2 = 0;
};

#pragma pack(pop)

// Each offset is the sum of the sizes before it: 1 for instrumentId, then 1 + 4 = 5, 5 + 4 = 9, 9
// + 8 = 17 and so on. Without one-byte packing, lot would move to 4 behind three padding bytes.
// Reordering, resizing or inserting a field stops the build here instead of silently changing the
// bytes exchanged.
static_assert(offsetof(PositionMDAddEx, lot) == 1, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, rate) == 5, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, takeProfit) == 9, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, stopLoss) == 17, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, commission) == 25, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, specialCommission) == 33, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, date) == 34, "PositionMDAddEx layout");
static_assert(offsetof(PositionMDAddEx, subCode) == 42, "PositionMDAddEx layout");
static_assert(sizeof(PositionMDAddEx) == 43, "PositionMDAddEx layout");

// The wider lot and rate put takeProfit at 1 + 8 + 8 = 17, against 9 in PositionMDAddEx. Together
// with the two extra doubles before subCode, that moves the final byte from 42 to 66.
static_assert(offsetof(ntPositionConfirmComm, lot) == 1, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, rate) == 9, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, takeProfit) == 17, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, stopLoss) == 25, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, commission) == 33, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, specialCommission) == 41, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, date) == 42, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, returnedCommission) == 50, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, result) == 58, "ntPositionConfirmComm layout");
static_assert(offsetof(ntPositionConfirmComm, subCode) == 66, "ntPositionConfirmComm layout");
static_assert(sizeof(ntPositionConfirmComm) == 67, "ntPositionConfirmComm layout");

// The single-byte fields leave eight-byte numbers at unaligned offsets such as 5, 18 and 27.
// Reading them through a typed pointer would be undefined behaviour, while GetLe and PutLe touch
// one byte at a time and need no alignment.
static_assert(offsetof(idsInstantConfirm, instrumentId) == 4, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, lot) == 5, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, rate) == 13, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, takeProfitSet) == 17, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, takeProfit) == 18, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, stopLossSet) == 26, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, stopLoss) == 27, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, commission) == 35, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, specialCommission) == 43, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, date) == 44, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, returnedCommission) == 52, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, result) == 60, "idsInstantConfirm layout");
static_assert(offsetof(idsInstantConfirm, sumValue) == 68, "idsInstantConfirm layout");
static_assert(sizeof(idsInstantConfirm) == 76, "idsInstantConfirm layout");

// The operation byte shifts instrumentId, lot and rate one place later than in idsInstantConfirm,
// so rate is at 14 rather than 13. The two bytes of marketRange then put takeProfitSet at 14 + 4 +
// 2 = 20 rather than 17.
static_assert(offsetof(idsInstantExec, operation) == 4, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, instrumentId) == 5, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, lot) == 6, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, rate) == 14, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, marketRange) == 18, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, takeProfitSet) == 20, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, takeProfit) == 21, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, stopLossSet) == 29, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, stopLoss) == 30, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, requoteCount) == 38, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, dateTime) == 40, "idsInstantExec layout");
static_assert(sizeof(idsInstantExec) == 48, "idsInstantExec layout");

// These fields fall on their natural alignment, 4 + 2 + 2 = 8, so the packing adds nothing here.
// The first eight bytes match the start of idsTypeDeal exactly.
static_assert(offsetof(idsChangeTypeDeal, mode) == 4, "idsChangeTypeDeal layout");
static_assert(offsetof(idsChangeTypeDeal, range) == 6, "idsChangeTypeDeal layout");
static_assert(sizeof(idsChangeTypeDeal) == 8, "idsChangeTypeDeal layout");

static_assert(offsetof(idsTypeDeal, mode) == 4, "idsTypeDeal layout");
static_assert(offsetof(idsTypeDeal, range) == 6, "idsTypeDeal layout");
static_assert(offsetof(idsTypeDeal, value1) == 8, "idsTypeDeal layout");
static_assert(offsetof(idsTypeDeal, value2) == 10, "idsTypeDeal layout");
static_assert(sizeof(idsTypeDeal) == 12, "idsTypeDeal layout");

static_assert(offsetof(RequestNlfVantor, lot) == 1, "RequestNlfVantor layout");
static_assert(offsetof(RequestNlfVantor, takeProfit) == 5, "RequestNlfVantor layout");
static_assert(offsetof(RequestNlfVantor, stopLoss) == 13, "RequestNlfVantor layout");
static_assert(sizeof(RequestNlfVantor) == 21, "RequestNlfVantor layout");

// Five bytes hold only because of the packing; with normal alignment of the 32-bit id, the struct
// would be padded to eight and Read would refuse a complete five-byte record.
static_assert(sizeof(idsInstantProcessed) == 5, "idsInstantProcessed layout");

// Where doubles align to eight bytes, an unpacked from would start at 8 rather than 4. Packed, the
// record is 4 + 8 + 8 + 1 + 1 = 22 bytes.
static_assert(offsetof(OperatHeadReportFIO, from) == 4, "OperatHeadReportFIO layout");
static_assert(offsetof(OperatHeadReportFIO, to) == 12, "OperatHeadReportFIO layout");
static_assert(offsetof(OperatHeadReportFIO, selector1) == 20, "OperatHeadReportFIO layout");
static_assert(offsetof(OperatHeadReportFIO, selector2) == 21, "OperatHeadReportFIO layout");
static_assert(sizeof(OperatHeadReportFIO) == 22, "OperatHeadReportFIO layout");

namespace WireRecords {

// Maps a size in bytes to the unsigned integer of that size. The general template has no
// definition, so GetLe or PutLe with a number of another width, such as 16 bytes, fails to
// compile.
template <size_t N> struct Bits;
template <> struct Bits<1>
{
    using type = uint8_t;
};
template <> struct Bits<2>
{
    using type = uint16_t;
};
template <> struct Bits<4>
{
    using type = uint32_t;
};
template <> struct Bits<8>
{
    using type = uint64_t;
};

// Builds a number from sizeof(T) bytes, lowest first: 34 12 read as uint16_t gives 0x1234.
// Shifting makes the result independent of the host's integer byte order. There is no length
// check, so the bytes must be known to exist; the Read overloads test the size beforehand.
template <typename T> T GetLe(const unsigned char* at)
{
    // Structs and enums are rejected, so an enum has to be carried as its integer type.
    static_assert(std::is_arithmetic<T>::value, "plain numbers only");
    using U = typename Bits<sizeof(T)>::type;
    U bits = 0;
    // Each byte is widened to U before the shift. For an eight-byte number the last one moves by
    // 56 bits, more than a promoted int could hold. The outer cast narrows the result again for
    // the one- and two-byte types, whose arithmetic is done in int.
    for (size_t i = 0; i < sizeof(T); ++i)
        bits = U(bits | U(U(at[i]) << (8 * i)));
    T value;
    // The bit pattern is copied, not the value converted. The float bytes 00 00 80 3F collect into
    // 0x3F800000, which becomes 1.0 here; a numeric cast would give 1065353216 instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The inverse of GetLe: stores sizeof(T) bytes from the address on, lowest first, so int16_t 258
// becomes 02 01. The destination needs no alignment, but the caller has to provide the room.
template <typename T> void PutLe(unsigned char* at, T value)
{
    static_assert(std::is_arithmetic<T>::value, "plain numbers only");
    using U = typename Bits<sizeof(T)>::type;
    U bits;
    // Taking the bits into an unsigned integer lets floating-point values be shifted at all and
    // keeps the shifts of negative numbers well defined.
    std::memcpy(&bits, &value, sizeof bits);
    // The cast to unsigned char keeps the low eight bits, so each turn stores just the byte that
    // the shift brought down.
    for (size_t i = 0; i < sizeof(T); ++i)
        at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Each Read answers false, leaving the record as it was, when fewer bytes than the record's
// size are given; each Write fills exactly sizeof(record) bytes.

inline bool Read(const unsigned char* p, size_t size, PositionMDAddEx& out)
{
    using R = PositionMDAddEx;
    // The size is a minimum, not an exact match: of 50 bytes given, the first 43 are read and the
    // rest ignored. A caller that needs an exact length has to compare it itself.
    if (!p || size < sizeof(R))
        return false;
    // Fields are copied without judging their values, so a NaN or an out-of-range lot from the
    // sender reaches the record as it is. The conversions in WireNumbers hold such values within
    // range when they are turned into integers.
    out.instrumentId = GetLe<uint8_t>(p + offsetof(R, instrumentId));
    out.lot = GetLe<float>(p + offsetof(R, lot));
    out.rate = GetLe<float>(p + offsetof(R, rate));
    out.takeProfit = GetLe<double>(p + offsetof(R, takeProfit));
    out.stopLoss = GetLe<double>(p + offsetof(R, stopLoss));
    out.commission = GetLe<double>(p + offsetof(R, commission));
    out.specialCommission = GetLe<uint8_t>(p + offsetof(R, specialCommission));
    out.date = GetLe<double>(p + offsetof(R, date));
    out.subCode = GetLe<uint8_t>(p + offsetof(R, subCode));
    return true;
}

// There is no size argument, so the destination must already have room for 43 bytes. The type
// named in each PutLe call fixes the width written and has to match the field's type in the
// struct.
inline void Write(const PositionMDAddEx& in, unsigned char* p)
{
    using R = PositionMDAddEx;
    PutLe<uint8_t>(p + offsetof(R, instrumentId), in.instrumentId);
    PutLe<float>(p + offsetof(R, lot), in.lot);
    PutLe<float>(p + offsetof(R, rate), in.rate);
    PutLe<double>(p + offsetof(R, takeProfit), in.takeProfit);
    PutLe<double>(p + offsetof(R, stopLoss), in.stopLoss);
    PutLe<double>(p + offsetof(R, commission), in.commission);
    PutLe<uint8_t>(p + offsetof(R, specialCommission), in.specialCommission);
    PutLe<double>(p + offsetof(R, date), in.date);
    PutLe<uint8_t>(p + offsetof(R, subCode), in.subCode);
}

inline bool Read(const unsigned char* p, size_t size, ntPositionConfirmComm& out)
{
    using R = ntPositionConfirmComm;
    // A 43-byte PositionMDAddEx is refused here, but 67 bytes of this record would pass the check
    // for that shorter one. The size therefore does not identify the record; the frame type has
    // to.
    if (!p || size < sizeof(R))
        return false;
    out.instrumentId = GetLe<uint8_t>(p + offsetof(R, instrumentId));
    out.lot = GetLe<int64_t>(p + offsetof(R, lot));
    out.rate = GetLe<double>(p + offsetof(R, rate));
    out.takeProfit = GetLe<double>(p + offsetof(R, takeProfit));
    out.stopLoss = GetLe<double>(p + offsetof(R, stopLoss));
    out.commission = GetLe<double>(p + offsetof(R, commission));
    out.specialCommission = GetLe<uint8_t>(p + offsetof(R, specialCommission));
    out.date = GetLe<double>(p + offsetof(R, date));
    out.returnedCommission = GetLe<double>(p + offsetof(R, returnedCommission));
    out.result = GetLe<double>(p + offsetof(R, result));
    out.subCode = GetLe<uint8_t>(p + offsetof(R, subCode));
    return true;
}

// The fields adjoin without gaps from offset 0 to 66, so no byte of the destination keeps its old
// content.
inline void Write(const ntPositionConfirmComm& in, unsigned char* p)
{
    using R = ntPositionConfirmComm;
    PutLe<uint8_t>(p + offsetof(R, instrumentId), in.instrumentId);
    PutLe<int64_t>(p + offsetof(R, lot), in.lot);
    PutLe<double>(p + offsetof(R, rate), in.rate);
    PutLe<double>(p + offsetof(R, takeProfit), in.takeProfit);
    PutLe<double>(p + offsetof(R, stopLoss), in.stopLoss);
    PutLe<double>(p + offsetof(R, commission), in.commission);
    PutLe<uint8_t>(p + offsetof(R, specialCommission), in.specialCommission);
    PutLe<double>(p + offsetof(R, date), in.date);
    PutLe<double>(p + offsetof(R, returnedCommission), in.returnedCommission);
    PutLe<double>(p + offsetof(R, result), in.result);
    PutLe<uint8_t>(p + offsetof(R, subCode), in.subCode);
}

inline bool Read(const unsigned char* p, size_t size, idsInstantConfirm& out)
{
    using R = idsInstantConfirm;
    // This is the longest of the records at 76 bytes, so a buffer holding only an idsInstantExec,
    // 48 bytes, is turned away.
    if (!p || size < sizeof(R))
        return false;
    // Read as signed, so the bytes FF FF FF FF give -1 rather than 4294967295.
    out.processId = GetLe<int32_t>(p + offsetof(R, processId));
    out.instrumentId = GetLe<uint8_t>(p + offsetof(R, instrumentId));
    out.lot = GetLe<int64_t>(p + offsetof(R, lot));
    out.rate = GetLe<int32_t>(p + offsetof(R, rate));
    out.takeProfitSet = GetLe<uint8_t>(p + offsetof(R, takeProfitSet));
    out.takeProfit = GetLe<int64_t>(p + offsetof(R, takeProfit));
    out.stopLossSet = GetLe<uint8_t>(p + offsetof(R, stopLossSet));
    out.stopLoss = GetLe<int64_t>(p + offsetof(R, stopLoss));
    out.commission = GetLe<double>(p + offsetof(R, commission));
    out.specialCommission = GetLe<uint8_t>(p + offsetof(R, specialCommission));
    out.date = GetLe<double>(p + offsetof(R, date));
    out.returnedCommission = GetLe<double>(p + offsetof(R, returnedCommission));
    out.result = GetLe<double>(p + offsetof(R, result));
    out.sumValue = GetLe<int64_t>(p + offsetof(R, sumValue));
    return true;
}

inline void Write(const idsInstantConfirm& in, unsigned char* p)
{
    using R = idsInstantConfirm;
    PutLe<int32_t>(p + offsetof(R, processId), in.processId);
    PutLe<uint8_t>(p + offsetof(R, instrumentId), in.instrumentId);
    PutLe<int64_t>(p + offsetof(R, lot), in.lot);
    PutLe<int32_t>(p + offsetof(R, rate), in.rate);
    PutLe<uint8_t>(p + offsetof(R, takeProfitSet), in.takeProfitSet);
    PutLe<int64_t>(p + offsetof(R, takeProfit), in.takeProfit);
    PutLe<uint8_t>(p + offsetof(R, stopLossSet), in.stopLossSet);
    PutLe<int64_t>(p + offsetof(R, stopLoss), in.stopLoss);
    PutLe<double>(p + offsetof(R, commission), in.commission);
    PutLe<uint8_t>(p + offsetof(R, specialCommission), in.specialCommission);
    PutLe<double>(p + offsetof(R, date), in.date);
    PutLe<double>(p + offsetof(R, returnedCommission), in.returnedCommission);
    PutLe<double>(p + offsetof(R, result), in.result);
    PutLe<int64_t>(p + offsetof(R, sumValue), in.sumValue);
}

inline bool Read(const unsigned char* p, size_t size, idsInstantExec& out)
{
    using R = idsInstantExec;
    // All 48 bytes are required even when no limit is set, because the amounts keep their places
    // in the record whatever their flag bytes say.
    if (!p || size < sizeof(R))
        return false;
    out.processId = GetLe<int32_t>(p + offsetof(R, processId));
    out.operation = GetLe<uint8_t>(p + offsetof(R, operation));
    out.instrumentId = GetLe<uint8_t>(p + offsetof(R, instrumentId));
    out.lot = GetLe<int64_t>(p + offsetof(R, lot));
    out.rate = GetLe<int32_t>(p + offsetof(R, rate));
    out.marketRange = GetLe<int16_t>(p + offsetof(R, marketRange));
    out.takeProfitSet = GetLe<uint8_t>(p + offsetof(R, takeProfitSet));
    out.takeProfit = GetLe<int64_t>(p + offsetof(R, takeProfit));
    out.stopLossSet = GetLe<uint8_t>(p + offsetof(R, stopLossSet));
    out.stopLoss = GetLe<int64_t>(p + offsetof(R, stopLoss));
    out.requoteCount = GetLe<uint16_t>(p + offsetof(R, requoteCount));
    out.dateTime = GetLe<double>(p + offsetof(R, dateTime));
    return true;
}

// The order of the calls does not affect the result, since each value goes to its own offset; a
// field left out would leave stale bytes in the destination.
inline void Write(const idsInstantExec& in, unsigned char* p)
{
    using R = idsInstantExec;
    PutLe<int32_t>(p + offsetof(R, processId), in.processId);
    PutLe<uint8_t>(p + offsetof(R, operation), in.operation);
    PutLe<uint8_t>(p + offsetof(R, instrumentId), in.instrumentId);
    PutLe<int64_t>(p + offsetof(R, lot), in.lot);
    PutLe<int32_t>(p + offsetof(R, rate), in.rate);
    PutLe<int16_t>(p + offsetof(R, marketRange), in.marketRange);
    PutLe<uint8_t>(p + offsetof(R, takeProfitSet), in.takeProfitSet);
    PutLe<int64_t>(p + offsetof(R, takeProfit), in.takeProfit);
    PutLe<uint8_t>(p + offsetof(R, stopLossSet), in.stopLossSet);
    PutLe<int64_t>(p + offsetof(R, stopLoss), in.stopLoss);
    PutLe<uint16_t>(p + offsetof(R, requoteCount), in.requoteCount);
    PutLe<double>(p + offsetof(R, dateTime), in.dateTime);
}

inline bool Read(const unsigned char* p, size_t size, idsChangeTypeDeal& out)
{
    using R = idsChangeTypeDeal;
    // A 12-byte idsTypeDeal also satisfies this check and would yield its processId, mode and
    // range, so the two must be told apart before the call.
    if (!p || size < sizeof(R))
        return false;
    out.processId = GetLe<int32_t>(p + offsetof(R, processId));
    out.mode = GetLe<int16_t>(p + offsetof(R, mode));
    out.range = GetLe<int16_t>(p + offsetof(R, range));
    return true;
}

inline void Write(const idsChangeTypeDeal& in, unsigned char* p)
{
    using R = idsChangeTypeDeal;
    PutLe<int32_t>(p + offsetof(R, processId), in.processId);
    PutLe<int16_t>(p + offsetof(R, mode), in.mode);
    PutLe<int16_t>(p + offsetof(R, range), in.range);
}

inline bool Read(const unsigned char* p, size_t size, idsTypeDeal& out)
{
    using R = idsTypeDeal;
    // Twelve bytes are needed, so the shorter idsChangeTypeDeal is refused rather than read with
    // value1 and value2 missing.
    if (!p || size < sizeof(R))
        return false;
    out.processId = GetLe<int32_t>(p + offsetof(R, processId));
    out.mode = GetLe<int16_t>(p + offsetof(R, mode));
    out.range = GetLe<int16_t>(p + offsetof(R, range));
    out.value1 = GetLe<int16_t>(p + offsetof(R, value1));
    out.value2 = GetLe<int16_t>(p + offsetof(R, value2));
    return true;
}

inline void Write(const idsTypeDeal& in, unsigned char* p)
{
    using R = idsTypeDeal;
    PutLe<int32_t>(p + offsetof(R, processId), in.processId);
    PutLe<int16_t>(p + offsetof(R, mode), in.mode);
    PutLe<int16_t>(p + offsetof(R, range), in.range);
    PutLe<int16_t>(p + offsetof(R, value1), in.value1);
    PutLe<int16_t>(p + offsetof(R, value2), in.value2);
}

inline bool Read(const unsigned char* p, size_t size, RequestNlfVantor& out)
{
    using R = RequestNlfVantor;
    // The 21 bytes are 1 + 4 + 8 + 8; with 20, the last byte of stopLoss would lie past the end.
    if (!p || size < sizeof(R))
        return false;
    out.instrumentId = GetLe<uint8_t>(p + offsetof(R, instrumentId));
    out.lot = GetLe<float>(p + offsetof(R, lot));
    out.takeProfit = GetLe<double>(p + offsetof(R, takeProfit));
    out.stopLoss = GetLe<double>(p + offsetof(R, stopLoss));
    return true;
}

inline void Write(const RequestNlfVantor& in, unsigned char* p)
{
    using R = RequestNlfVantor;
    PutLe<uint8_t>(p + offsetof(R, instrumentId), in.instrumentId);
    PutLe<float>(p + offsetof(R, lot), in.lot);
    PutLe<double>(p + offsetof(R, takeProfit), in.takeProfit);
    PutLe<double>(p + offsetof(R, stopLoss), in.stopLoss);
}

inline bool Read(const unsigned char* p, size_t size, idsInstantProcessed& out)
{
    using R = idsInstantProcessed;
    // The flag is the fifth byte, so a buffer with just the four-byte id is refused and out.flag
    // keeps its former value.
    if (!p || size < sizeof(R))
        return false;
    out.processId = GetLe<int32_t>(p + offsetof(R, processId));
    out.flag = GetLe<uint8_t>(p + offsetof(R, flag));
    return true;
}

// With processId 258 and flag 1 the five bytes are 02 01 00 00 01.
inline void Write(const idsInstantProcessed& in, unsigned char* p)
{
    using R = idsInstantProcessed;
    PutLe<int32_t>(p + offsetof(R, processId), in.processId);
    PutLe<uint8_t>(p + offsetof(R, flag), in.flag);
}

inline bool Read(const unsigned char* p, size_t size, OperatHeadReportFIO& out)
{
    using R = OperatHeadReportFIO;
    if (!p || size < sizeof(R))
        return false;
    out.reportId = GetLe<int32_t>(p + offsetof(R, reportId));
    // The two ends of the period are not compared, so their order is up to the caller.
    out.from = GetLe<double>(p + offsetof(R, from));
    out.to = GetLe<double>(p + offsetof(R, to));
    out.selector1 = GetLe<uint8_t>(p + offsetof(R, selector1));
    out.selector2 = GetLe<uint8_t>(p + offsetof(R, selector2));
    return true;
}

// Needs room for 22 bytes, with the selectors in the last two, at 20 and 21.
inline void Write(const OperatHeadReportFIO& in, unsigned char* p)
{
    using R = OperatHeadReportFIO;
    PutLe<int32_t>(p + offsetof(R, reportId), in.reportId);
    PutLe<double>(p + offsetof(R, from), in.from);
    PutLe<double>(p + offsetof(R, to), in.to);
    PutLe<uint8_t>(p + offsetof(R, selector1), in.selector1);
    PutLe<uint8_t>(p + offsetof(R, selector2), in.selector2);
}

} // namespace WireRecords
