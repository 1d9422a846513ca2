/*
 * Decodes type and length from the start of a frame, or logs and throws when the bytes are too
 * few.
 */
#include "modules/dealing/protocol/cheadidspacket.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/protocol/idsvantorexception.h"

CHeadIdsPacket::CHeadIdsPacket(const unsigned char* raw, int size)
{
    if (!raw || size < 3) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("Error in <CHeadIdsPacket>"));
        throw ProtocolException("Struct head packet - bad.<CHeadIdsPacket::CHeadIdsPacket>");
    }
    m_type = raw[0];
    // Low byte first: 0x2C, 0x01 gives 300.
    m_length = uint16_t(raw[1] | (raw[2] << 8));
}
