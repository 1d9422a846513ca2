/*
 * Collects the chunks of one message until one is marked last, then joins, unscrambles and decodes
 * them in one go. The code type of the last chunk decides how the joined bytes are read. A message
 * that grows too long ends early without text, so callers check IsDropped() as well as IsEnded().
 */
#include "modules/dealing/protocol/xml/idsxml.h"

#include "common/settings/csettingsio.h"
#include "framework/log/loghelper.h"
#include "modules/dealing/core/scrambler.h"

#include <QByteArray>

#include <cstring>

namespace Packet {

IdsXml::IdsXml(const CTerminalXmlReceived& part)
{
    // A message of a single chunk is already ended and decoded when the constructor returns.
    AddPart(part);
}

IdsXml::~IdsXml() = default;

bool IdsXml::AddPart(const CTerminalXmlReceived& part)
{
    if (m_ended)
        return false;
    m_bytes += part.GetXmlBody().size();
    // Exactly 4194304 bytes still pass; one more drops the message. The chunks are released at
    // once, so the getters fall back to their values for an empty message.
    if (m_bytes > MaxBytes) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("XML message over %1 bytes dropped").arg(qulonglong(MaxBytes)));
        m_parts.clear();
        m_ended = true;
        m_dropped = true;
        return false;
    }
    m_parts.push_back(part);
    ProcessIfEnded();
    return true;
}

bool IdsXml::IsPacketPart(const CTerminalXmlReceived& part) const
{
    if (m_parts.empty())
        return true;
    const CTerminalXmlReceived& last = m_parts.back();
    return part.GetProcessId() == last.GetProcessId() && part.GetCodeType() == last.GetCodeType()
        && part.GetSubNoteType() == last.GetSubNoteType();
}

int IdsXml::GetSubNodeType() const
{
    return m_parts.empty() ? 0 : m_parts.back().GetSubNoteType();
}

int IdsXml::GetCodeType() const
{
    // Just the low byte is returned, so 0x105 reads as 5, while IsPacketPart() compares the full
    // value.
    return m_parts.empty() ? 0 : m_parts.back().GetCodeType() & 0xff;
}

int IdsXml::GetProcessId() const
{
    return m_parts.empty() ? 0 : m_parts.back().GetProcessId();
}

bool IdsXml::IsAnswerOnRequest() const
{
    return m_parts.empty() || m_parts.back().GetProcessId() != -1;
}

// The parts' bytes are joined before anything is decoded, so a character or a scrambled byte
// cut between two chunks comes out whole.
void IdsXml::ProcessIfEnded()
{
    if (m_parts.empty() || !m_parts.back().IsLast())
        return;
    m_ended = true;
    const CTerminalXmlReceived& last = m_parts.back();
    QByteArray bytes;
    bytes.reserve(qsizetype(m_bytes));
    for (const CTerminalXmlReceived& part : m_parts) {
        const std::vector<char>& chunk = part.GetXmlBody();
        const size_t n = part.IsUnicode() ? chunk.size() & ~size_t(1) : chunk.size();
        bytes.append(chunk.data(), qsizetype(n));
    }
    if (last.IsCoded()) {
        // The two extra zero bytes end the plain text for both readers below: the UTF-16 scan
        // stops at a zero unit, the 8-bit conversion at a zero byte.
        QByteArray plain(bytes.size() + 2, 0);
        IdsModule::Decrypt(bytes.constData(), static_cast<unsigned long>(bytes.size()), plain.data());
        bytes = plain;
        if (last.IsUnicode()) {
            const auto* units = reinterpret_cast<const char16_t*>(bytes.constData());
            qsizetype n = 0;
            while (n < bytes.size() / 2 && units[n] != 0)
                ++n;
            m_text = QString::fromUtf16(units, n);
        } else {
            m_text = QString::fromLocal8Bit(bytes.constData());
        }
        return;
    }
    m_text = last.IsUnicode()
        ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
        : QString::fromLocal8Bit(bytes);
}

const Common::CSettingsIO& IdsXml::GetParsedXml() const
{
    // Call this after the message has ended: a tree requested earlier is parsed from the still
    // empty text and then kept.
    if (!m_tree) {
        m_tree = std::make_unique<Common::CSettingsIO>(Common::CSettings::Create, QStringLiteral("File"));
        m_tree->Parse(m_text, Common::CSettings::Create);
    }
    return *m_tree;
}

} // namespace Packet
