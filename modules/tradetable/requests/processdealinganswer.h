#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// A deal, a price request or a deal at a price started: every card is greyed, the dealt one shows the
// request.
class ProcessDealingAnswer : public IDealingAnswer
{
public:
    ProcessDealingAnswer(void* session, const void* data);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;

private:
    DealingProcessData m_data;
};

} // namespace TradeTable
