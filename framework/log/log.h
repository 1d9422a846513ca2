#pragma once

#include "framework/log/baselog.h"

#include <QByteArray>

// The module log: hands each line to the terminal's log file through the core
// (CORE_OUT_TO_LOGFILE) under the module's name. Trace lines below level 3 stay in the module.
// The stream operators build one line: a type or kind starts a new one, the kind ends it.
class Log : public BaseLog
{
public:
    ~Log() override;

    void Create(const QString& name, eLogMsgType kind, unsigned size) override;
    void Create(char* name, ZQ_SEND_MESSAGE send, void* core, eLogMsgType kind) override;
    void Create(const QString& name, ZQ_SEND_MESSAGE send, void* core) override;
    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) override;

    Log& operator<<(coreLogMsgType value) override;
    Log& operator<<(coreLogMsgLevel value) override;
    Log& operator<<(eLogMsgType value) override;
    Log& operator<<(QChar value) override;
    Log& operator<<(char value) override;
    Log& operator<<(short value) override;
    Log& operator<<(unsigned short value) override;
    Log& operator<<(int value) override;
    Log& operator<<(unsigned int value) override;
    Log& operator<<(long value) override;
    Log& operator<<(unsigned long value) override;
    Log& operator<<(double value) override;
    Log& operator<<(const char* value) override;
    Log& operator<<(const QString& value) override;

    int SendMessage() const { return 1; }

private:
    Log& Append(const QString& value);
    void Flush();

    QByteArray m_source;
    ZQ_SEND_MESSAGE m_send = nullptr;
    void* m_core = nullptr;
    coreLogMsgLevel m_level = LogLevel0;
    QString m_line;
};
