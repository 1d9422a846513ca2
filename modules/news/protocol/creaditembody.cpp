#include "modules/news/protocol/creaditembody.h"

#include "modules/news/protocol/replyclass.h"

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
    // The whole line, a NUL byte inside it too: only the packet's suffix is left off.
    if (size > 0 && data[size - 1] == '\0')
        --size;
    const QString text = QString::fromLatin1(data, qsizetype(size));
    if (m_lines == 0) {
        m_header = text;
        m_lines = 1;
    } else {
        m_body = text;
    }
}

} // namespace NewsfeedModule
