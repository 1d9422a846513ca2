#pragma once

// Configuration files naming the servers a test starts on 127.0.0.1.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ZqTest {

// Writes the whole file; false when it cannot.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Both address pairs of the quote and history links on one local port.
inline QString LinkAddresses(quint16 port)
{
    return QStringLiteral("<Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                          "<Second Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                          "<History><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                          "<Second Address=\"127.0.0.1\" Port=\"%1\"/></History></Address_ZqV1>")
        .arg(port);
}

// A "transport.cfg" whose links all go to one local port.
inline QByteArray TransportConfig(quint16 port)
{
    return (QStringLiteral("<File>") + LinkAddresses(port) + QStringLiteral("</File>")).toUtf8();
}

// A "gm.cfg": the game file, the links on the quote server's port, the news server, then `rest`
// (the dealing servers, say).
inline QByteArray GameConfig(quint16 quotes, quint16 news, const QString& rest = QString())
{
    return (QStringLiteral("<File><GMFile FileName=\"GMData.qgf\"/>") + LinkAddresses(quotes)
        + QStringLiteral("<News_Server><First Address=\"127.0.0.1\" Port=\"%1\"/></News_Server>").arg(news)
        + rest + QStringLiteral("</File>"))
        .toUtf8();
}

} // namespace ZqTest
