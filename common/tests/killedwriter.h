#pragma once

// Kills a child writer process at random moments of its save loop and checks after each
// kill that the watched file holds one of the two documents the writer alternates.
// The test program runs itself as the writer when given "--writer <path>".

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace KilledWriter {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Called by the writer after its first complete save.
inline void announceReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

inline bool isWriter(int argc, char** argv)
{
    return argc == 3 && std::strcmp(argv[1], "--writer") == 0;
}

// The QtTest body: `path` starts as `zero`; the writer alternates `zero` and `one`.
inline void verify(const QString& path, const QByteArray& zero, const QByteArray& one, int rounds = 30)
{
    QVERIFY(zero != one);
    int interrupted = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), { "--writer", path });
        QVERIFY(writer.waitForReadyRead(60000));
        QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        if (writer.exitStatus() == QProcess::CrashExit)
            ++interrupted;
        const QByteArray now = readAll(path);
        QVERIFY2(
            now == zero || now == one, qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
    }
    QVERIFY(interrupted > 0);
}

} // namespace KilledWriter
