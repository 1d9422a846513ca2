#pragma once

#include "core/api/zqtypes.h"

// Base of the proxies: finds its target lazily and sends to it with the module's send function.
class CAbstractModuleWrapper
{
public:
    CAbstractModuleWrapper() = default;
    virtual ~CAbstractModuleWrapper() = default;

    void Init() const;
    void* GetHandle() const;
    void* GetCoreHandle() const { return m_coreHandle; }

    int SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool SendMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    int SendCoreMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool SendCoreMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool ConvertToBool(int answer) const { return answer == 0; }
    bool CoreStartModule() const;

protected:
    virtual void* InitHandle() const = 0;
    // The module's send function, null before Initialize.
    static ZQ_SEND_MESSAGE SendFunction();

private:
    mutable void* m_handle = nullptr;
    mutable void* m_coreHandle = nullptr;
};
