#include "modules/news/protocol/creaditembody.h"

#include "modules/news/protocol/replyclass.h"

#include <cstring>

namespace NewsfeedModule {

// Each GET starts with an empty body: a reply without a body line gives none, not the last one.
void CReadItemBody::StartWork()
{
    m_lines = 0;
    m_body.clear();
    m_header.clear();
}

void CReadItemBody::InitWork()
{
    m_lines = 0;
    m_body.clear();
    m_header.clear();
}

int CReadItemBody::DoWork(const Communication::Buffer& line)
{
    if (!isOk(line))
        AddBody(line.GetData(), line.GetSize());
    return 0;
}

void CReadItemBody::AddBody(const char* data, unsigned long size)
{
    if (!data)
        return;
    const QString text = QString::fromLatin1(data, int(strnlen(data, size)));
    if (m_lines == 0) {
        m_header = text;
        m_lines = 1;
    } else {
        m_body = text;
    }
}

} // namespace NewsfeedModule
