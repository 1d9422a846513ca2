/*
 * Assembles version 4 from the stream operators of three namespaces: VersionThree for the main
 * header, VersionOne for the header list and VersionFour for the bodies. The operators are called
 * by qualified name because argument-dependent lookup would not search these namespaces.
 */
#include "modules/gameserver/file/cversionfour.h"

#include "modules/gameserver/file/versionstreams.h"

namespace FileProcess {

void CVersionFour::ReadMainHeader(MainHeader& header)
{
    VersionThree::operator>>(GetStream(), header);
}

void CVersionFour::ReadHeaderList(HeaderList& list)
{
    VersionOne::operator>>(GetStream(), list);
}

void CVersionFour::ReadBodyList(std::vector<TimeObject>& timeObjects)
{
    VersionFour::operator>>(GetStream(), timeObjects);
}

void CVersionFour::WriteMainHeader(const MainHeader& header)
{
    VersionThree::operator<<(GetStream(), header);
}

void CVersionFour::WriteHeaderList(const HeaderList& list)
{
    VersionOne::operator<<(GetStream(), list);
}

void CVersionFour::WriteBodyList(const std::vector<TimeObject>& timeObjects)
{
    VersionFour::operator<<(GetStream(), timeObjects);
}

} // namespace FileProcess
