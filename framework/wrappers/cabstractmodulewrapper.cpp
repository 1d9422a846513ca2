/*
 * Sends messages to a wrapper's own target or to the core through the module's send function. The
 * senders call Init first, which fetches and caches both handles, and they return the receiver's
 * answer as it is. The Wrap variants reduce that answer to a bool, true only for 0.
 */
#include "framework/wrappers/cabstractmodulewrapper.h"

#include "api/coremessages.h"
#include "framework/module/cmodule.h"

ZQ_SEND_MESSAGE CAbstractModuleWrapper::SendFunction()
{
    CModule* module = GetModule();
    return module ? module->GetSendFunction() : nullptr;
}

void CAbstractModuleWrapper::Init() const
{
    // Each handle is fetched separately and only while it is null, so a lookup that found nothing
    // is repeated on the next call, while a found handle stays fixed.
    if (!m_handle)
        m_handle = InitHandle();
    if (!m_coreHandle) {
        if (CModule* module = GetModule())
            m_coreHandle = module->GetCoreHandle();
    }
}

void* CAbstractModuleWrapper::GetHandle() const
{
    Init();
    return m_handle;
}

int CAbstractModuleWrapper::SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    Init();
    ZQ_SEND_MESSAGE send = SendFunction();
    // Without a send function the answer is -1, which the Wrap variants and ConvertToBool count as
    // failure.
    return send ? send(m_handle, message, p1, p2) : -1;
}

bool CAbstractModuleWrapper::SendMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    return SendFunction() && SendMessage(message, p1, p2) == 0;
}

bool CAbstractModuleWrapper::LevelChanged(const mwiLevelChanged* change) const
{
    return SendMessageWrap(MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(change), 0);
}

int CAbstractModuleWrapper::SendCoreMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    Init();
    ZQ_SEND_MESSAGE send = SendFunction();
    return send ? send(m_coreHandle, message, p1, p2) : -1;
}

bool CAbstractModuleWrapper::SendCoreMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    return SendFunction() && SendCoreMessage(message, p1, p2) == 0;
}

bool CAbstractModuleWrapper::CoreStartModule() const
{
    return SendMessageWrap(CORE_START_MODULE, 0, 0);
}
