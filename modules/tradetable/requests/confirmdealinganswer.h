#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// The deal was made: every card is free again and takes the default lot, unless the user chose one.
class ConfirmDealingAnswer : public IDealingAnswer
{
public:
    ConfirmDealingAnswer(void* session, const void* data);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;

private:
    uint8_t m_data[kDealingNoticeDataSize];
};

} // namespace TradeTable
