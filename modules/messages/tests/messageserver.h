#pragma once

// The tests' loopback server on Python's http.server (messageserver.py): it serves a folder and
// logs every request line with its headers.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// The loopback server; its log holds every request line and its headers.
class MessageServer
{
public:
    ~MessageServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool start(const QString& root, const QStringList& tls = {})
    {
        m_log = QDir(root).absoluteFilePath(QStringLiteral("requests.log"));
        QStringList arguments { QStringLiteral(ZQ_TEST_DATA_DIR "/messageserver.py"), root, m_log };
        if (!tls.isEmpty())
            arguments << QStringLiteral("--tls") << tls;
        m_process.start(QStringLiteral("python3"), arguments);
        if (!m_process.waitForReadyRead(20000))
            return false;
        port = m_process.readLine().trimmed().toInt();
        return port > 0;
    }
    QByteArray log() const
    {
        QFile f(m_log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int requests(const QByteArray& path) const { return log().count("GET " + path + "\n"); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    int port = 0;

private:
    QProcess m_process;
    QString m_log;
};
