// A bar history file of any bytes: header read (with the old-version conversion), counts,
// reads of every mode and an insert that rewrites the file.

#include "common/fuzz/fuzzinput.h"
#include "modules/datastore/file/csymbol.h"

#include <QFile>

#include <vector>

// Destroys the series at the end of the inner block, before the files it may have left behind are
// removed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("FUZZ_D_FUZZ.cjd"), data, size);
    {
        CSymbol symbol(true, path);
        symbol.LoadProperties();
        symbol.Open();
        const int64_t total = symbol.GetDataPointCount();
        std::vector<coreCalcDpa> buffer(64);
        for (int mode = 0; mode < 4; ++mode) {
            GET_SYMBOL_DATA_REQUEST request = {};
            request.symbol = &symbol;
            request.mode = mode;
            // Stored points are read from time 1, an empty series from a negative time.
            request.timeFrom = total > 0 ? 1 : -5;
            request.timeTo = int64_t(1) << 40;
            request.count = 64;
            symbol.GetDataCount(request);
            // GetDataCount has replaced the count with its answer, so the 64 asked for is set
            // again before the read.
            request.count = 64;
            request.points = buffer.data();
            request.capacity = int32_t(buffer.size());
            symbol.GetData(request);
            if (request.count < 0 || request.count > request.capacity)
                __builtin_trap();
        }
        // The second time is 2^33, too large for 32 bits, so the two points can't fall together.
        coreCalcDpa points[2] = { { 0, 1, 2, 0.5, 1.5, 10 }, { int64_t(1) << 33, 1, 2, 0.5, 1.5, 10 } };
        symbol.InsertData(2, points);
        // Two different times were inserted, and replacing a point keeps the count, so a writable
        // version 2 file must now hold at least two.
        if (symbol.GetFile()->HasHeader() && symbol.GetFile()->GetVersion() == 2 && !symbol.IsReadOnly()
            && symbol.GetDataPointCount() < 2)
            __builtin_trap();
    }
    QFile::remove(path + QStringLiteral(".tmp"));
    QFile::remove(CSDTFile::TemporaryName(path, QStringLiteral(".old")));
    return 0;
}
