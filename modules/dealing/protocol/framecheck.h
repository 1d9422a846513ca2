#pragma once

#include <QString>

class CIdsStreamPacket;
namespace Common {
class CSettings;
}

namespace Ids {

// A character a received name may hold: printable, not a control character.
constexpr bool IsNameCharacter(unsigned c)
{
    return c >= 0x20 && c != 0x7f;
}

// Why a received frame's fields are not what its type holds: a name that is not printable text,
// a record cut at the end of an instrument list, a count past the frame, a value out of range.
// Empty when the frame may be read; a type without a fixed layout is not looked at.
QString FrameFault(int type, const char* body, int length);
QString FrameFault(const CIdsStreamPacket& frame);

// The same for the XML instrument list (the parsed message, root "File"): every "InstrItem" names
// its instrument, its texts hold name characters only and its numbers are within their fields.
// Empty when the list may be read.
QString InstrumentListFault(const Common::CSettings& message);

} // namespace Ids
