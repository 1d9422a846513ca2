#pragma once

#include "modules/tradetable/requests/idealinganswer.h"

namespace TradeTable {

// The dealing desk offers another price: the dealt card asks whether to take it.
class RequoteDealingAnswer : public IDealingAnswer
{
public:
    RequoteDealingAnswer(void* session, const void* data);

    void ProcessNotice(const std::shared_ptr<accounts::Item>& account) override;
    using IDealingAnswer::ProcessNotice;

protected:
    void ProcessTable(components::Table& table) override;

private:
    DealingRequoteData m_data;
};

} // namespace TradeTable
