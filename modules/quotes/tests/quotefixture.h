/*
 * Builds a dealing instrument from zero-filled records and feeds it quotes, so that a test can set
 * one up in a single call.
 */
#pragma once

// A dealing instrument of the quotes tests, made from the records the storage would give it.

#include "api/transportrecords.h"
#include "common/utf16/fixedutf16.h"
#include "services/instruments/storage/dealinginstrument.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace QuoteFixture {

inline std::unique_ptr<Common::DealingInstrument> Instrument(const char* identifier, const char* left,
    const char* right, int precision = 5, const char* alias = nullptr)
{
    zqdInstrum record;
    // Zeroing first gives the unset fields a known value and pads a short identifier with zero
    // bytes. A longer one is cut to the array, and one that fills it has no terminator.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(record.identifier, identifier, std::min(std::strlen(identifier), sizeof record.identifier));
    record.precision = uint8_t(precision);
    // The packed record's texts are not aligned: written through the untyped form.
    Common::SetFixedUtf16Text(
        static_cast<void*>(record.firstName), 255, QString::fromLatin1(left), Common::FixedOverflow::Cut);
    Common::SetFixedUtf16Text(
        static_cast<void*>(record.secondName), 255, QString::fromLatin1(right), Common::FixedOverflow::Cut);
    // Without an alias the identifier serves as one.
    Common::SetFixedUtf16Text(static_cast<void*>(record.alias), 255,
        QString::fromLatin1(alias ? alias : identifier), Common::FixedOverflow::Cut);
    coreNameInstrument name;
    std::memset(static_cast<void*>(&name), 0, sizeof name);
    Common::SetFixedUtf16Text(
        static_cast<void*>(name.name), 255, QString::fromLatin1(identifier), Common::FixedOverflow::Cut);
    return std::make_unique<Common::DealingInstrument>(1, record, name);
}

// Only the time and close of the candle and the key are set; the rest stays zero. The key is taken
// from the instrument itself, so the quote carries the name the instrument reports.
inline void Quote(Common::CommonInstrument& instrument, double close, qint64 time = 1000)
{
    zqtrUpdateQuote quote;
    std::memset(static_cast<void*>(&quote), 0, sizeof quote);
    quote.candle.time = time;
    quote.candle.close = close;
    quote.key = instrument.GetInstrumentName();
    instrument.SetQuote(&quote);
}

} // namespace QuoteFixture
