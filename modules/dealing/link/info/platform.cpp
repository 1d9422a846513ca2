/*
 * Builds the packet body in two steps at construction: the description becomes XML text, then that
 * text is scrambled behind a three-byte header. The second step reads what the first left in
 * m_xml, so their order matters; when serializing fails, the body is the header alone with a count
 * of zero.
 */
#include "modules/dealing/link/info/platform.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/info/cgetversion.h"

#include <algorithm>

namespace Information {

Platform::Platform()
{
    FillXmlPacket();
    EncryptXmlPacket();
}

void Platform::FillXmlPacket()
{
    const VersionCommon::CGetVersion version;
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    tree.SetAttribute(QStringLiteral("Terminal"), version.GetTerminal());
    tree.SetAttribute(QStringLiteral("TerminalExtension"), version.GetTerminalExtension());
    tree.SetAttribute(QStringLiteral("OS"), version.GetOS());
    tree.SetAttribute(QStringLiteral("OSExtension"), version.GetOSExtension());
    tree.SetAttribute(QStringLiteral("DesktopResolution"), version.GetDesktopResolution());
    tree.SetAttribute(QStringLiteral("FormFactor"), version.GetFormFactor());
    tree.SetAttribute(QStringLiteral("UID"), version.GetUID());
    QString serialized;
    // The serialized text is taken as one UTF-8 byte per character: toLatin1 gives the bytes back
    // and fromUtf8 decodes them.
    if (tree.Serialize(serialized))
        m_xml = QString::fromUtf8(serialized.toLatin1());
}

// The count is of the encoded bytes, so a text outside ASCII is neither cut nor overrun.
void Platform::EncryptXmlPacket()
{
    const QByteArray text = m_xml.toLocal8Bit().left(0xffff);
    const int n = int(text.size());
    QByteArray scrambled(n + 1, 0);
    IdsModule::Encrypt(text.constData(), static_cast<unsigned long>(n), scrambled.data());
    m_body.clear();
    // The count goes low byte first: 300 bytes of text give 1, 44, 1.
    m_body.append(char(1)).append(char(n & 0xff)).append(char((n >> 8) & 0xff));
    m_body.append(scrambled.constData(), n);
}

} // namespace Information
