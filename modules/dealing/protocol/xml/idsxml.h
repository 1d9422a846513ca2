#pragma once

#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace Packet {

// One received XML message: its chunks in arrival order, the text joined once the last chunk
// is in, and the tree parsed from it on request.
class IdsXml
{
public:
    // The most bytes a message may join; a longer one is dropped.
    static constexpr size_t MaxBytes = 4 * 1024 * 1024;

    explicit IdsXml(const CTerminalXmlReceived& part);
    ~IdsXml();
    IdsXml(const IdsXml&) = delete;
    IdsXml& operator=(const IdsXml&) = delete;

    // Refused once the message has ended. A part that takes the message over MaxBytes ends it
    // as dropped, with no text.
    bool AddPart(const CTerminalXmlReceived& part);
    // No part so far, or the same process id, code type and sub-note type as the last part.
    bool IsPacketPart(const CTerminalXmlReceived& part) const;
    bool IsEnded() const { return m_ended; }
    bool IsDropped() const { return m_dropped; }
    bool IsEmpty() const { return m_parts.empty(); }
    int GetSubNodeType() const;
    int GetCodeType() const;
    int GetProcessId() const;
    bool IsAnswerOnRequest() const;
    const QString& GetXml() const { return m_text; }
    // The joined text parsed under a root "File"; the same tree on every call.
    const Common::CSettingsIO& GetParsedXml() const;

private:
    void ProcessIfEnded();

    std::vector<CTerminalXmlReceived> m_parts;
    size_t m_bytes = 0;
    bool m_ended = false;
    bool m_dropped = false;
    QString m_text;
    mutable std::unique_ptr<Common::CSettingsIO> m_tree;
};

} // namespace Packet
