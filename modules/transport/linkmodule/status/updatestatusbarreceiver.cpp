#include "modules/transport/linkmodule/status/updatestatusbarreceiver.h"

#include "modules/transport/client/updatestatusbarevent.h"

namespace Transport {

UpdateStatusBarReceiver::UpdateStatusBarReceiver(Forward forward)
    : m_forward(std::move(forward))
{
}

void UpdateStatusBarReceiver::customEvent(QEvent* event)
{
    if (event->type() != UpdateStatusBarEvent::Type || !m_forward)
        return;
    if (const auto* report = dynamic_cast<const UpdateStatusBarEvent*>(event))
        m_forward(report->record());
}

} // namespace Transport
