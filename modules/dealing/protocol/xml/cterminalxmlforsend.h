#pragma once

#include <cstdint>
#include <vector>

namespace Packet {

// One outgoing chunk of an XML message: the 15-byte header followed by the chunk, the body
// of one type-216 frame.
class CTerminalXmlForSend
{
public:
    enum CodeTypeFlags { Unicode = 1, Compressed = 2, Coded = 4 };
    static constexpr int HeaderSize = 15;

    CTerminalXmlForSend() = default;
    // Always unicode; coded and compressed as given; not the last chunk until marked.
    CTerminalXmlForSend(
        const std::vector<char>& piece, int processId, unsigned subNoteType, bool coded, bool compressed);

    // The header and the chunk; null for an empty chunk.
    const char* GetBody() const { return m_body.empty() ? nullptr : m_body.data(); }
    int GetBodyLength() const { return int(m_body.size()); }
    int GetProcessId() const { return m_processId; }
    int GetCodeType() const { return m_codeType; }
    unsigned GetSubNoteType() const { return m_subNoteType; }
    bool IsLastPacket() const { return m_last; }
    bool IsUnicode() const { return (m_codeType & Unicode) != 0; }
    bool IsComporessed() const { return (m_codeType & Compressed) != 0; }
    bool IsCoded() const { return (m_codeType & Coded) != 0; }

    void SetIsLastPacket(bool last);
    void SetXmlFlag(CodeTypeFlags flag) { SetXmlFlagValue(flag, true); }
    void UnsetXmlFlag(CodeTypeFlags flag) { SetXmlFlagValue(flag, false); }
    void SetXmlFlagValue(CodeTypeFlags flag, bool value);
    void SetIsCoded(bool value) { SetXmlFlagValue(Coded, value); }
    void SetIsComporessed(bool value) { SetXmlFlagValue(Compressed, value); }
    void SetIsUnicode(bool value) { SetXmlFlagValue(Unicode, value); }

private:
    void WriteHeader();

    int32_t m_processId = 0;
    int32_t m_codeType = 0;
    uint32_t m_subNoteType = 0;
    bool m_last = false;
    std::vector<char> m_body;
};

} // namespace Packet
