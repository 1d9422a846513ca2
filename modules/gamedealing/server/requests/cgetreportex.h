#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 200: the account's statement over a date range: 198, the 203s, 199.
class CGetReportEx : public BinaryQuery
{
public:
    CGetReportEx(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    OperatHeadReportFIO m_record {};
    bool m_valid = false;
};

} // namespace base_query
