/*
 * Forwards the data item table's requests to the core: each method makes one call on the core or
 * returns a handle to it. Handle and function from CoreHandle and CoreSend belong together, the
 * first being an argument of the second.
 */
#include "core/dataitems/ccoredatahost.h"

#include "core/host/ccore.h"

int CCoreDataHost::SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_core->SendMessage(handle, message, p1, p2);
}

bool CCoreDataHost::IsStopping() const
{
    return m_core->isStopping();
}

const bool* CCoreDataHost::StoppingFlag() const
{
    return m_core->stoppingFlag();
}

bool CCoreDataHost::GetInterfaceTriple(void* handle, coreInterfaceTriple* out) const
{
    // Zero from the lookup means success, so it becomes true here.
    return m_core->interfaces().getNameInterface(
               out->type, out->provider, out->name, sizeof(out->type), handle)
        == 0;
}

bool CCoreDataHost::IsUndoRestoring() const
{
    return m_core->undo().UnodIsInProcess();
}

void* CCoreDataHost::CoreHandle() const
{
    return m_core;
}

ZQ_SEND_MESSAGE CCoreDataHost::CoreSend() const
{
    return &::SendMessage;
}

void CCoreDataHost::LogError(const QString& text) const
{
    m_core->log()->AddMessage(text, QStringLiteral("core"), 1, 5);
}
