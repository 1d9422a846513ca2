/*
 * Carries a request from a card to the dealing interface through the module's send function. The
 * session and data block must be set before sending, since both start as null.
 */
#include "modules/tradetable/requests/idealingrequest.h"

#include "api/dealingmessages.h"
#include "framework/module/cmodule.h"

#include <algorithm>
#include <cstring>

namespace TradeTable {

IDealingRequest::IDealingRequest(DealingRequestTypes type)
    : m_request { int32_t(type), nullptr, nullptr }
{
}

IDealingRequest::~IDealingRequest() = default;

// False also covers a request that never left, for want of a module, send function or interface.
bool IDealingRequest::Send(void* dealing)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction() || !dealing)
        return false;
    return module->GetSendFunction()(dealing, ZQDEALING_REQUEST, reinterpret_cast<ZQ_WPARAM>(&m_request), 0)
        == 0;
}

void IDealingRequest::CopyIdentifier(char (&field)[kDealingIdentifierSize], const QString& identifier)
{
    std::memset(field, 0, sizeof field);
    const QByteArray ascii = identifier.toLatin1();
    // Clips at the field size: 25 characters lose their last 5.
    std::memcpy(field, ascii.constData(), std::min<size_t>(size_t(ascii.size()), sizeof field));
}

} // namespace TradeTable
