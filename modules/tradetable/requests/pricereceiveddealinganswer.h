#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// A requested price arrived: the requested card shows it for its life time, the others stay grey.
class PriceReceivedDealingAnswer : public IDealingAnswer
{
public:
    PriceReceivedDealingAnswer(void* session, const void* data);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;

private:
    DealingPriceReceivedData m_data;
};

} // namespace TradeTable
