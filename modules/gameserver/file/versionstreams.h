#pragma once

// Stream operators of the game data file, by file version. Version three uses the version-one
// operators for everything but the main header; version four replaces the quote candle.

#include "modules/gameserver/file/gamefilerecords.h"

#include <QDataStream>

namespace VersionOne {

QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header);
QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header);
QDataStream& operator>>(QDataStream& s, FileProcess::NewsHead& head);
QDataStream& operator<<(QDataStream& s, const FileProcess::NewsHead& head);
QDataStream& operator>>(QDataStream& s, FileProcess::RtHead& head);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtHead& head);
QDataStream& operator>>(QDataStream& s, FileProcess::HeaderList& list);
QDataStream& operator<<(QDataStream& s, const FileProcess::HeaderList& list);
QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body);
QDataStream& operator>>(QDataStream& s, zqtr_old_struct::zqtrCandle& candle);
QDataStream& operator<<(QDataStream& s, const zqtr_old_struct::zqtrCandle& candle);
QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body);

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
QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body);
QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body);

} // namespace VersionFour

namespace FileProcess {

// The two layouts of a quote body: float candles without time (versions 1 to 3, the operators
// of VersionOne) or 64-bit times and doubles (version 4, those of VersionFour).
enum class CandleLayout { Float, Wide };

// The time objects of the file: a count, then each time with its news and quote bodies.
void ReadTimeObjects(QDataStream& s, std::vector<TimeObject>& timeObjects, CandleLayout layout);
void WriteTimeObjects(QDataStream& s, const std::vector<TimeObject>& timeObjects, CandleLayout layout);

} // namespace FileProcess
