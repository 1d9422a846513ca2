/*
 * Joins streamed values into one line and sends it to the core's log file. Value operators go
 * through Append, type and kind markers call Flush, and Flush hands the line to ShowLogInfo; the
 * destructor flushes what is left. Lines are dropped until a Create overload has supplied the send
 * function and the core.
 */
#include "framework/log/log.h"

#include "api/coremessages.h"
#include "api/corerecords.h"

#include <cstdint>

Log::~Log()
{
    Flush();
}

void Log::Create(const QString& name, eLogMsgType, unsigned)
{
    // Changes the name alone; a send function and core set earlier stay in use.
    m_source = name.toLocal8Bit();
}

void Log::Create(char* name, ZQ_SEND_MESSAGE send, void* core, eLogMsgType)
{
    m_source = QByteArray(name ? name : "");
    m_send = send;
    m_core = core;
}

void Log::Create(const QString& name, ZQ_SEND_MESSAGE send, void* core)
{
    m_source = name.toLocal8Bit();
    m_send = send;
    m_core = core;
}

void Log::ShowLogInfo(coreLogMsgType, coreLogMsgLevel level, const QString& text)
{
    if (!m_send || !m_core || level < LogLevel3)
        return;
    const QByteArray line = text.toLocal8Bit();
    // The record only points into line and m_source, which both outlive the call.
    coreLogMessage record { line.constData(), m_source.constData() };
    m_send(m_core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

void Log::Flush()
{
    if (m_line.isEmpty())
        return;
    const QString line = std::move(m_line);
    // A moved-from QString has no guaranteed content, so it is emptied explicitly.
    m_line.clear();
    ShowLogInfo(LogTypeInfo, m_level, line);
}

Log& Log::Append(const QString& value)
{
    // Streaming "a" and then 5 gives "a 5".
    if (!m_line.isEmpty())
        m_line += QLatin1Char(' ');
    m_line += value;
    return *this;
}

Log& Log::operator<<(coreLogMsgType)
{
    Flush();
    return *this;
}
Log& Log::operator<<(coreLogMsgLevel value)
{
    // Read only at the flush, so it applies to the whole pending line and stays for later ones.
    m_level = value;
    return *this;
}
Log& Log::operator<<(eLogMsgType)
{
    Flush();
    return *this;
}
Log& Log::operator<<(QChar value)
{
    return Append(QString(value));
}
Log& Log::operator<<(char value)
{
    return Append(QString(QLatin1Char(value)));
}
Log& Log::operator<<(short value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(unsigned short value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(int value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(unsigned int value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(long value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(unsigned long value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(double value)
{
    return Append(QString::number(value));
}
Log& Log::operator<<(const char* value)
{
    return Append(QString::fromLocal8Bit(value ? value : ""));
}
Log& Log::operator<<(const QString& value)
{
    return Append(value);
}
