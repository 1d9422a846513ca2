#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>

namespace ZqTest {

// A loopback server of a Python script that takes a folder and a log file and prints its port;
// the log holds every request line and its headers (and, where the script logs it, the body).
class HttpLogServer
{
public:
    explicit HttpLogServer(const QString& script)
        : m_script(script)
    {
    }
    ~HttpLogServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool start(const QString& root, const QStringList& extra = {})
    {
        m_log = QDir(root).absoluteFilePath(QStringLiteral("requests.log"));
        m_process.start(QStringLiteral("python3"), QStringList { m_script, root, m_log } + extra);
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
    // The request blocks of the log, each a request line with its headers.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> blocks;
        for (const QByteArray& line : log().split('\n')) {
            if (line.startsWith("GET ") || line.startsWith("POST "))
                blocks << line;
            else if (!blocks.isEmpty() && !line.isEmpty())
                blocks.last() += '\n' + line.trimmed();
        }
        return blocks;
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    int port = 0;

private:
    QString m_script;
    QProcess m_process;
    QString m_log;
};

} // namespace ZqTest
