#pragma once

#include "modules/news/protocol/citemjob.h"

namespace NewsfeedModule {

// "GET id": the body of one news item.
class CBodyJob : public CItemJob
{
public:
    explicit CBodyJob(int id)
        : m_id(id)
    {
    }
    QString createQuest() const override { return QString::asprintf("GET %d\r\n", m_id); }
    int GetId() const { return m_id; }

private:
    int m_id;
};

} // namespace NewsfeedModule
