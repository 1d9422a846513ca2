#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// Dealing is not possible for now (no data link, a report being made).
class DealDisabledDealingAnswer : public IDealingAnswer
{
public:
    DealDisabledDealingAnswer(void* session, const void* data);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;

private:
    uint8_t m_data[kDealingNoticeDataSize];
};

} // namespace TradeTable
