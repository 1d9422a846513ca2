#pragma once

#include <QByteArray>
#include <QString>

namespace Information {

// The terminal-information packet body (type 217): the byte 1, the text's byte count as u16,
// then the scrambled XML text describing the terminal, system, screen and machine.
class Platform
{
public:
    Platform();

    const QString& Xml() const { return m_xml; }
    const char* Body() const { return m_body.constData(); }
    int Length() const { return int(m_body.size()); }

private:
    void FillXmlPacket();
    void EncryptXmlPacket();

    QString m_xml;
    QByteArray m_body;
};

} // namespace Information
