#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// The dealing desk is busy with something else.
class DealingIsBusyDealingAnswer : public IDealingAnswer
{
public:
    explicit DealingIsBusyDealingAnswer(void* session);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;
};

} // namespace TradeTable
