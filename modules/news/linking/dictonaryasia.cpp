#include "modules/news/linking/dictonaryasia.h"

namespace NewsfeedModule::Private {

void DictonaryAsia::AddPhrase(const QString& phrase, const QString& link)
{
    m_phrases.emplace(phrase, link);
}

std::vector<Link> DictonaryAsia::Find(const QString& text) const
{
    std::vector<Link> links;
    const int length = int(text.size());
    for (int i = 0; i < length;) {
        const QChar first = text.at(i);
        int next = i + 1;
        for (auto it = m_phrases.lower_bound(QString(first));
             it != m_phrases.end() && it->first.startsWith(first); ++it) {
            if (QStringView(text).mid(i).startsWith(it->first)) {
                links.emplace_back(i, i + int(it->first.size()), it->second);
                next = i + int(it->first.size());
                break;
            }
        }
        i = next;
    }
    return links;
}

} // namespace NewsfeedModule::Private
