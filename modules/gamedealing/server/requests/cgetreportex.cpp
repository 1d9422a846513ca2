#include "modules/gamedealing/server/requests/cgetreportex.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <set>

namespace base_query {

CGetReportEx::CGetReportEx(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CGetReportEx::DoPacket()
{
    if (!m_valid || !m_owner.account)
        return;
    m_worker.Accounts().Apply(m_owner.account, [this](main_client::CMainClient& account) {
        report::CListOperation category;
        const bool whole = m_record.selector1 == 0 && m_record.selector2 == 0;
        if (!whole)
            account.Journal().CreateListForCategory(category);
        const report::CListOperation& journal = whole ? account.Journal() : category;
        std::set<int> indexes;
        journal.FillIndexesByDateRange(m_record.from, m_record.to, indexes);

        main_work::CBuffOutPaket buffer;
        unsigned char begin[22];
        WireRecords::PutLe<int32_t>(begin, m_record.reportId);
        begin[4] = m_record.selector1;
        begin[5] = m_record.selector2;
        WireRecords::PutLe<double>(begin + 6, m_worker.StartDeposit());
        WireRecords::PutLe<double>(begin + 14, account.getDepo());
        server_packet::CIdsPacket frame(198, begin, int(sizeof begin));
        m_worker.SendFrame(m_owner, frame, buffer);

        const unsigned count = journal.getCountPacketsEx(&indexes);
        unsigned long next = 0;
        std::vector<unsigned char> data(report::CListOperation::kPacketBytes + 4, 0);
        for (unsigned k = 0; k < count; ++k) {
            std::fill(data.begin(), data.end(), 0);
            WireRecords::PutLe<int32_t>(data.data(), m_record.reportId);
            const int length = journal.fillData(next, data.data() + 4, &indexes);
            frame = server_packet::CIdsPacket(203, data.data(), length + 4);
            m_worker.SendFrame(m_owner, frame, buffer);
        }

        unsigned char end[4];
        WireRecords::PutLe<int32_t>(end, m_record.reportId);
        frame = server_packet::CIdsPacket(199, end, int(sizeof end));
        m_worker.SendFrame(m_owner, frame, buffer);
    });
}

} // namespace base_query
