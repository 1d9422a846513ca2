#pragma once

#include <QString>

namespace NewsfeedModule::Private {

// A phrase found in a text: the units [begin, end) and the target they link to.
class Link
{
public:
    Link(int begin, int end, const QString& link)
        : m_begin(begin)
        , m_end(end)
        , m_link(link)
    {
    }
    int GetBegin() const { return m_begin; }
    int GetEnd() const { return m_end; }
    int GetSize() const { return m_end - m_begin; }
    const QString& GetLink() const { return m_link; }

private:
    int m_begin;
    int m_end;
    QString m_link;
};

} // namespace NewsfeedModule::Private
