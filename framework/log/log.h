#pragma once

#include "framework/log/baselog.h"

// The module log: a sink. Lines meant for the terminal's log file go to the core with
// CCoreModuleWrapper::CoreOutToLogfile.
class Log : public BaseLog
{
public:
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
};
