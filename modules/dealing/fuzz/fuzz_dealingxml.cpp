// Received XML chunks over arbitrary bytes: each chunk body is read, joined into messages as a
// session joins them, unscrambled and parsed. A joined text never outgrows its chunks.
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)ready;
    // Chunk bodies, each after its 16-bit length.
    std::unique_ptr<Packet::IdsXml> message;
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t n = std::min<size_t>(size - at - 2, size_t(data[at] | data[at + 1] << 8));
        const char* body = reinterpret_cast<const char*>(data + at + 2);
        at += 2 + n;
        try {
            const CTerminalXmlReceived part(body, int(n));
            if (!message || message->IsEnded() || !message->IsPacketPart(part))
                message = std::make_unique<Packet::IdsXml>(part);
            else
                message->AddPart(part);
        } catch (const std::runtime_error&) {
            continue;
        }
        if (message->IsEnded() && !message->IsDropped()) {
            if (size_t(message->GetXml().size()) > size)
                __builtin_trap();
            message->GetParsedXml();
        }
    }
    return 0;
}
