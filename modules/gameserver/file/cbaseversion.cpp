/*
 * Fixes one order for a file's three sections, in reading and writing alike: main header, header
 * list, bodies. Each step runs a version's override, and each continues where the last left the
 * shared stream.
 */
#include "modules/gameserver/file/cbaseversion.h"

namespace FileProcess {

CBaseVersion::CBaseVersion(QDataStream& stream)
    : m_stream(stream)
{
}

CBaseVersion::~CBaseVersion() = default;

void CBaseVersion::Read(MainHeader& header, HeaderList& list, std::vector<TimeObject>& timeObjects)
{
    ReadMainHeader(header);
    ReadHeaderList(list);
    ReadBodyList(timeObjects);
}

void CBaseVersion::Write(
    const MainHeader& header, const HeaderList& list, const std::vector<TimeObject>& timeObjects)
{
    WriteMainHeader(header);
    WriteHeaderList(list);
    WriteBodyList(timeObjects);
}

} // namespace FileProcess
