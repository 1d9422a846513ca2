#pragma once

// Stream operators of the game data file, by file version. Version three uses the version-one
// operators for everything but the main header; version four replaces the quote body.

#include "modules/gameserver/file/gamefilerecords.h"

#include <QDataStream>

namespace VersionOne {

QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header);
QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header);
QDataStream& operator>>(QDataStream& s, FileProcess::NewsHead& head);
QDataStream& operator<<(QDataStream& s, const FileProcess::NewsHead& head);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsHead>& heads);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsHead>& heads);
QDataStream& operator>>(QDataStream& s, FileProcess::RtHead& head);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtHead& head);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtHead>& heads);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtHead>& heads);
QDataStream& operator>>(QDataStream& s, FileProcess::HeaderList& list);
QDataStream& operator<<(QDataStream& s, const FileProcess::HeaderList& list);
QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsBody>& bodies);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsBody>& bodies);
QDataStream& operator>>(QDataStream& s, zqtr_old_struct::zqtrCandle& candle);
QDataStream& operator<<(QDataStream& s, const zqtr_old_struct::zqtrCandle& candle);
QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtBody>& bodies);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtBody>& bodies);
QDataStream& operator>>(QDataStream& s, FileProcess::TimeObject& timeObject);
QDataStream& operator<<(QDataStream& s, const FileProcess::TimeObject& timeObject);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::TimeObject>& timeObjects);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::TimeObject>& timeObjects);

} // namespace VersionOne

namespace VersionThree {

QDataStream& operator>>(QDataStream& s, namePeriod& period);
QDataStream& operator<<(QDataStream& s, const namePeriod& period);
QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header);
QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header);

} // namespace VersionThree

namespace VersionFour {

QDataStream& operator>>(QDataStream& s, coreCalcDpa& candle);
QDataStream& operator<<(QDataStream& s, const coreCalcDpa& candle);
QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsBody>& bodies);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsBody>& bodies);
QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtBody>& bodies);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtBody>& bodies);
QDataStream& operator>>(QDataStream& s, FileProcess::TimeObject& timeObject);
QDataStream& operator<<(QDataStream& s, const FileProcess::TimeObject& timeObject);
QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::TimeObject>& timeObjects);
QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::TimeObject>& timeObjects);

} // namespace VersionFour
