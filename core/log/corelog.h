#pragma once

#include <QString>

class CCore;
struct PROPERTY_PAGE;
struct PROPERTY_CHANGE;
struct coreLogColumns;

typedef int32_t coreLogMsgType;
typedef int32_t coreLogMsgLevel;

// One line handed to the log; the type is carried but never written.
struct coreLogMsg
{
    const char16_t* source;
    coreLogMsgType type;
    coreLogMsgLevel level;
    const char16_t* text;
};

// The process-wide text log of the executable.
class CoreLog
{
public:
    virtual ~CoreLog() = default;
    virtual int SetMessageLevel(coreLogMsgLevel level) = 0;
    virtual int AddMessage(
        const QString& text, const QString& source, coreLogMsgType type, coreLogMsgLevel level) const = 0;
    virtual int AddMessage(const coreLogMsg* message) const = 0;
    virtual int GetColumns(coreLogColumns* columns) const = 0;
    virtual int GetPropertyPage(PROPERTY_PAGE* page) = 0;
    virtual int SetPropertyPage(PROPERTY_PAGE* page) = 0;
    virtual int ApplyProperty(PROPERTY_CHANGE* change) = 0;
    virtual int SendMail() const = 0;
    virtual void ReloadProperties() = 0;
};
