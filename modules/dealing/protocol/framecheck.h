#pragma once

#include <QString>

class CIdsStreamPacket;

namespace Ids {

// Why a received frame's fields are not what its type holds: a name that is not printable text,
// a record cut at the end of an instrument list, a count past the frame, a value out of range.
// Empty when the frame may be read; a type without a fixed layout is not looked at.
QString FrameFault(int type, const char* body, int length);
QString FrameFault(const CIdsStreamPacket& frame);

} // namespace Ids
