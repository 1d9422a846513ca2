#pragma once

namespace Communication {

class Buffer;

// Assembles one message from the bytes of a stream.
class Packet
{
public:
    virtual ~Packet() = default;
    virtual void Clear() = 0;
    virtual void Append(Buffer& input) = 0;
    virtual bool IsComplete() const = 0;
};

} // namespace Communication
