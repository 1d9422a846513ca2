#pragma once

// What the session tests share: received frames built from bodies, the fixtures and the values
// make_fixtures.py states for them.

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace SessionTest {

// The frame as the link rebuilds it from its bytes.
inline CIdsStreamPacket Received(int type, const QByteArray& body)
{
    QByteArray bytes;
    bytes.append(char(type)).append(char(body.size() & 0xFF)).append(char((body.size() >> 8) & 0xFF));
    bytes.append(body);
    if (!CIdsStreamPacket::IsPacketWTEndByte(type))
        bytes.append(char(type));
    CIdsStreamPacket packet;
    int used = 0;
    packet.addDataInPacket(bytes.constData(), int(bytes.size()), used);
    return packet;
}

// One complete XML message from the body of its single chunk.
inline std::unique_ptr<Packet::IdsXml> Message(const QByteArray& chunk)
{
    return std::make_unique<Packet::IdsXml>(CTerminalXmlReceived(chunk.constData(), int(chunk.size())));
}

#ifdef ZQ_SESSION_FIXTURES
inline QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(ZQ_SESSION_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fixture -> field -> the value the script states.
inline QHash<QString, QHash<QString, QString>> Expected()
{
    QHash<QString, QHash<QString, QString>> out;
    const QStringList lines
        = QString::fromUtf8(Fixture(QStringLiteral("expected.txt"))).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int first = line.indexOf(QLatin1Char(' '));
        const int second = line.indexOf(QLatin1Char(' '), first + 1);
        if (first > 0 && second > first)
            out[line.left(first)][line.mid(first + 1, second - first - 1)] = line.mid(second + 1);
    }
    return out;
}
#endif

} // namespace SessionTest
