#pragma once

#include "modules/gameserver/file/cbaseversion.h"
#include "modules/gameserver/file/versionstreams.h"

namespace FileProcess {

// The reader and writer of one file version: the main header with or without its period, the
// header list as in version one, the quote bodies in the given candle layout.
template <bool HeaderPeriod, CandleLayout Candles> class CVersion : public CBaseVersion
{
public:
    using CBaseVersion::CBaseVersion;

    void ReadMainHeader(MainHeader& header) override
    {
        if constexpr (HeaderPeriod)
            VersionThree::operator>>(GetStream(), header);
        else
            VersionOne::operator>>(GetStream(), header);
    }
    void ReadHeaderList(HeaderList& list) override { VersionOne::operator>>(GetStream(), list); }
    void ReadBodyList(std::vector<TimeObject>& timeObjects) override
    {
        ReadTimeObjects(GetStream(), timeObjects, Candles);
    }
    void WriteMainHeader(const MainHeader& header) override
    {
        if constexpr (HeaderPeriod)
            VersionThree::operator<<(GetStream(), header);
        else
            VersionOne::operator<<(GetStream(), header);
    }
    void WriteHeaderList(const HeaderList& list) override { VersionOne::operator<<(GetStream(), list); }
    void WriteBodyList(const std::vector<TimeObject>& timeObjects) override
    {
        WriteTimeObjects(GetStream(), timeObjects, Candles);
    }
};

// Versions 1 and 2: a header without period, candles of floats.
using CVersionOne = CVersion<false, CandleLayout::Float>;
// Version 3: a header with period, candles of floats.
using CVersionThree = CVersion<true, CandleLayout::Float>;
// Version 4: a header with period, candles of 64-bit times and doubles.
using CVersionFour = CVersion<true, CandleLayout::Wide>;

} // namespace FileProcess
