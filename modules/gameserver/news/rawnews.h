#pragma once

#include <QString>

namespace gms {

// A news item as the replay delivers it.
struct RawNews
{
    RawNews() = default;
    RawNews(const QString& title, const QString& text, bool hasText, bool flag)
        : title(title)
        , text(text)
        , hasText(hasText)
        , flag(flag)
    {
    }

    QString title;
    QString text;
    bool hasText = false;
    bool flag = false;
};

} // namespace gms
