/*
 * Splits a name frame's body into four texts, clearing the old ones first so that a short body
 * leaves none behind.
 */
#include "modules/dealing/statements/data/cfioreport.h"

#include "modules/dealing/statements/data/reportutf16.h"

namespace fio {

void CFioReport::InitData()
{
    m_first.clear();
    m_email.clear();
    m_fullName.clear();
    m_fourth.clear();
}

void CFioReport::InitPacket(const char* body, int length)
{
    InitData();
    int offset = 4;
    QString* texts[] = { &m_first, &m_email, &m_fullName, &m_fourth };
    for (int i = 0; i < 4 && offset < length; ++i) {
        // Read as unsigned, or lengths above 127 could turn negative.
        const int size = static_cast<unsigned char>(body[offset]);
        ++offset;
        if (i == 3) {
            // The fourth text's length byte is skipped: the text runs to the body's end.
            *texts[i] = Report::ReadUtf16(body + offset, length - offset);
            break;
        }
        const int take = size < length - offset ? size : length - offset;
        *texts[i] = Report::ReadUtf16(body + offset, take);
        // Advances by the stated size, so a length beyond the body ends the loop.
        offset += size;
    }
}

} // namespace fio
