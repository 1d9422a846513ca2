#pragma once

#include "modules/news/protocol/citemjob.h"

namespace NewsfeedModule {

// "HISN n": the server's n most recent news.
class CHistJob : public CItemJob
{
public:
    explicit CHistJob(int count)
        : m_count(count)
    {
    }
    QString createQuest() const override { return QString::asprintf("HISN %d\r\n", m_count); }
    int GetCount() const { return m_count; }

private:
    int m_count;
};

} // namespace NewsfeedModule
