// Text framing over arbitrary bytes cut into arbitrary chunks: the messages the packet
// gives, collected or taken in place, must be exactly those of a plain search for the
// terminator over the whole stream.
// Bounded, the messages past the bound are passed over and the others come as they are.
// Each message then goes through the field helpers the line parsers use.
#include "net/packet/buffer.h"
#include "net/packet/textfunctions.h"
#include "net/packet/textpacket.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Communication;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const char* const terminators[] = { "\r\n", "\r\n.\r\n", "\n", "." };
    const std::string terminator = terminators[data[0] % 4];
    const size_t chunk = 1 + data[1] % 17;
    const std::string stream(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<std::string> expected;
    for (size_t from = 0;;) {
        const size_t at = stream.find(terminator, from);
        if (at == std::string::npos)
            break;
        expected.push_back(stream.substr(from, at - from));
        from = at + terminator.size();
    }

    TextPacket packet { Buffer(terminator), Buffer() };
    std::vector<std::string> messages;
    for (size_t from = 0; from < stream.size(); from += chunk) {
        Buffer input(stream.data() + from, (unsigned long)std::min(chunk, stream.size() - from));
        while (input.GetSize() > 0) {
            const unsigned long before = input.GetSize();
            packet.Append(input);
            if (packet.IsComplete())
                messages.push_back(packet.AcceptBuffer().ToString());
            else if (input.GetSize() == before)
                __builtin_trap();
        }
    }
    if (messages != expected)
        __builtin_trap();

    // Taken in place over the same chunks: the same messages, every input used up.
    TextPacket inPlace { Buffer(terminator), Buffer() };
    std::vector<std::string> taken;
    for (size_t from = 0; from < stream.size(); from += chunk) {
        Buffer input(stream.data() + from, (unsigned long)std::min(chunk, stream.size() - from));
        inPlace.TakeMessages(input, [&taken](const char* message, unsigned long length) {
            taken.emplace_back(message, length);
            return true;
        });
        if (input.GetSize() != 0)
            __builtin_trap();
    }
    if (taken != expected)
        __builtin_trap();

    // With a bound, every message past it passed over: exactly the messages within the bound.
    const unsigned long limit = 1 + data[1] % 13;
    std::vector<std::string> within;
    for (const std::string& message : expected)
        if (message.size() <= limit)
            within.push_back(message);
    TextPacket bounded { Buffer(terminator), Buffer() };
    bounded.SetLimit(limit);
    std::vector<std::string> kept;
    for (size_t from = 0; from < stream.size(); from += chunk) {
        Buffer input(stream.data() + from, (unsigned long)std::min(chunk, stream.size() - from));
        for (;;) {
            bounded.TakeMessages(input, [&kept](const char* message, unsigned long length) {
                kept.emplace_back(message, length);
                return true;
            });
            if (!bounded.IsTooLong())
                break;
            bounded.SkipMessage();
        }
        if (input.GetSize() != 0 || bounded.Collected().GetSize() > limit + terminator.size())
            __builtin_trap();
    }
    if (kept != within)
        __builtin_trap();

    for (const std::string& message : messages) {
        const std::vector<std::string> fields = Split(message, " \t");
        for (const std::string& field : fields)
            ToInt(field);
        Section(message, " ", 1, fields.size());
        Section(message, " ", fields.size(), 0);
    }
    return 0;
}
