/*
 * Lets callers write log lines without knowing where they go. A Create overload names the source,
 * and two of the three also take the core's send function. After that a line is either passed
 * whole to ShowLogInfo or built from streamed values.
 */
#pragma once

#include "api/logtypes.h"
#include "api/zqtypes.h"

#include <QChar>
#include <QString>

// The stream-style log interface of a module.
class BaseLog
{
public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~BaseLog() = default;

    virtual void Create(const QString& name, eLogMsgType kind, unsigned size) = 0;
    virtual void Create(char* name, ZQ_SEND_MESSAGE send, void* core, eLogMsgType kind) = 0;
    virtual void Create(const QString& name, ZQ_SEND_MESSAGE send, void* core) = 0;
    virtual void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) = 0;

    // Without their own overloads, unscoped enumeration values would convert and be logged as
    // plain numbers.
    virtual BaseLog& operator<<(coreLogMsgType value) = 0;
    virtual BaseLog& operator<<(coreLogMsgLevel value) = 0;
    virtual BaseLog& operator<<(eLogMsgType value) = 0;
    virtual BaseLog& operator<<(QChar value) = 0;
    virtual BaseLog& operator<<(char value) = 0;
    virtual BaseLog& operator<<(short value) = 0;
    virtual BaseLog& operator<<(unsigned short value) = 0;
    virtual BaseLog& operator<<(int value) = 0;
    virtual BaseLog& operator<<(unsigned int value) = 0;
    virtual BaseLog& operator<<(long value) = 0;
    virtual BaseLog& operator<<(unsigned long value) = 0;
    virtual BaseLog& operator<<(double value) = 0;
    virtual BaseLog& operator<<(const char* value) = 0;
    virtual BaseLog& operator<<(const QString& value) = 0;
};
