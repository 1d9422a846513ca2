/*
 * Reads a frame's head from raw bytes.
 */
#include "modules/gamedealing/server/frames/cheadidspacket.h"

#include "modules/gamedealing/server/frames/packetexception.h"

namespace server_packet {

CHeadIdsPacket::CHeadIdsPacket(const unsigned char* data, int size)
{
    if (!data || size < 3)
        throw PacketException("Struct head packet - bad.<CHeadIdsPacket::CHeadIdsPacket>");
    type = data[0];
    // Low byte first: 0x2C, 0x01 gives 0x012C, or 300.
    length = uint16_t(data[1] | (data[2] << 8));
}

} // namespace server_packet
