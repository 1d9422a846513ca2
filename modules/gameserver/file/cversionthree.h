/*
 * Supplies the six section steps that CBaseVersion::Read and Write call in their fixed order. The
 * inherited constructor takes the stream, which has to stay alive as long as the object.
 */
#pragma once

#include "modules/gameserver/file/cbaseversion.h"

namespace FileProcess {

// Version 3: a header with period, candles of floats.
class CVersionThree : public CBaseVersion
{
public:
    using CBaseVersion::CBaseVersion;

    void ReadMainHeader(MainHeader& header) override;
    void ReadHeaderList(HeaderList& list) override;
    void ReadBodyList(std::vector<TimeObject>& timeObjects) override;
    void WriteMainHeader(const MainHeader& header) override;
    void WriteHeaderList(const HeaderList& list) override;
    void WriteBodyList(const std::vector<TimeObject>& timeObjects) override;
};

} // namespace FileProcess
