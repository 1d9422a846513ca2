#include "framework/log/log.h"

void Log::Create(const QString&, eLogMsgType, unsigned) { }
void Log::Create(char*, ZQ_SEND_MESSAGE, void*, eLogMsgType) { }
void Log::Create(const QString&, ZQ_SEND_MESSAGE, void*) { }
void Log::ShowLogInfo(coreLogMsgType, coreLogMsgLevel, const QString&) { }

Log& Log::operator<<(coreLogMsgType)
{
    return *this;
}
Log& Log::operator<<(coreLogMsgLevel)
{
    return *this;
}
Log& Log::operator<<(eLogMsgType)
{
    return *this;
}
Log& Log::operator<<(QChar)
{
    return *this;
}
Log& Log::operator<<(char)
{
    return *this;
}
Log& Log::operator<<(short)
{
    return *this;
}
Log& Log::operator<<(unsigned short)
{
    return *this;
}
Log& Log::operator<<(int)
{
    return *this;
}
Log& Log::operator<<(unsigned int)
{
    return *this;
}
Log& Log::operator<<(long)
{
    return *this;
}
Log& Log::operator<<(unsigned long)
{
    return *this;
}
Log& Log::operator<<(double)
{
    return *this;
}
Log& Log::operator<<(const char*)
{
    return *this;
}
Log& Log::operator<<(const QString&)
{
    return *this;
}
