/*
 * Differs from version one in the main header alone, which goes through VersionThree and so
 * carries the period. The header list and bodies use VersionOne's operators in both directions, so
 * a change to those operators changes this version's files too.
 */
#include "modules/gameserver/file/cversionthree.h"

#include "modules/gameserver/file/versionstreams.h"

namespace FileProcess {

void CVersionThree::ReadMainHeader(MainHeader& header)
{
    VersionThree::operator>>(GetStream(), header);
}

void CVersionThree::ReadHeaderList(HeaderList& list)
{
    VersionOne::operator>>(GetStream(), list);
}

void CVersionThree::ReadBodyList(std::vector<TimeObject>& timeObjects)
{
    VersionOne::operator>>(GetStream(), timeObjects);
}

void CVersionThree::WriteMainHeader(const MainHeader& header)
{
    VersionThree::operator<<(GetStream(), header);
}

void CVersionThree::WriteHeaderList(const HeaderList& list)
{
    VersionOne::operator<<(GetStream(), list);
}

void CVersionThree::WriteBodyList(const std::vector<TimeObject>& timeObjects)
{
    VersionOne::operator<<(GetStream(), timeObjects);
}

} // namespace FileProcess
