/*
 * Keeps the send function and core handle in process-wide atomics used by every sender.
 */
#include "common/series/corechannel.h"

#include <atomic>

namespace Common {
namespace DataArray {

namespace {

std::atomic<ZQ_SEND_MESSAGE> g_send { nullptr };
std::atomic<void*> g_core { nullptr };

} // namespace

void CoreChannel::Set(ZQ_SEND_MESSAGE send, void* core)
{
    // The handle goes first, so a thread that sees the function also finds its handle stored.
    g_core.store(core);
    g_send.store(send);
}

bool CoreChannel::IsSet()
{
    return g_send.load() != nullptr;
}

int CoreChannel::Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const ZQ_SEND_MESSAGE send = g_send.load();
    if (!send)
        return 0;
    return send(g_core.load(), message, p1, p2);
}

} // namespace DataArray
} // namespace Common
