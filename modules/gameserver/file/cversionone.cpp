/*
 * Passes all six section steps to the operators of namespace VersionOne, named in full so that the
 * layout is explicit.
 */
#include "modules/gameserver/file/cversionone.h"

#include "modules/gameserver/file/versionstreams.h"

namespace FileProcess {

// This header stores no period, so the operator sets { 'I', 10, 0 } in its place.
void CVersionOne::ReadMainHeader(MainHeader& header)
{
    VersionOne::operator>>(GetStream(), header);
}

void CVersionOne::ReadHeaderList(HeaderList& list)
{
    VersionOne::operator>>(GetStream(), list);
}

void CVersionOne::ReadBodyList(std::vector<TimeObject>& timeObjects)
{
    VersionOne::operator>>(GetStream(), timeObjects);
}

void CVersionOne::WriteMainHeader(const MainHeader& header)
{
    VersionOne::operator<<(GetStream(), header);
}

void CVersionOne::WriteHeaderList(const HeaderList& list)
{
    VersionOne::operator<<(GetStream(), list);
}

void CVersionOne::WriteBodyList(const std::vector<TimeObject>& timeObjects)
{
    VersionOne::operator<<(GetStream(), timeObjects);
}

} // namespace FileProcess
