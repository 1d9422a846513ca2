#pragma once

// A tinyproxy of its own on loopback for the proxy tests, in the foreground, ended with the test.

#include "unusedport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

class TinyProxy
{
public:
    ~TinyProxy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Answers an empty text when it runs, else why not.
    QString Start(quint16 target, const QString& credentials)
    {
        const QString program = QStandardPaths::findExecutable("tinyproxy");
        if (program.isEmpty())
            return "tinyproxy is not installed";
        if (!m_dir.isValid())
            return "no temporary folder";
        port = UnusedPort();
        QFile config(m_dir.filePath("tinyproxy.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return "cannot write the configuration";
        QTextStream out(&config);
        out << "Port " << port << "\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\nConnectPort " << target
            << "\nLogLevel Error\nMaxClients 10\n";
        if (!credentials.isEmpty())
            out << "BasicAuth " << credentials << "\n";
        config.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, { "-d", "-c", config.fileName() });
        if (!m_process.waitForStarted(5000))
            return "tinyproxy does not start: " + m_process.errorString();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(200))
                return QString();
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        return "tinyproxy does not listen: " + QString::fromLocal8Bit(m_process.readAll());
    }

    quint16 port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
