/*
 * Turns a news text into HTML pieces in which the phrases found by the language's dictionary
 * become anchors. Load fills the dictionary, which the constructor picks by language, and
 * UpdateText then walks the found links from left to right and emits the plain text between them.
 */
#include "modules/news/linking/textsearcher.h"

#include "modules/news/linking/dictonaryasia.h"
#include "modules/news/linking/dictonaryeurope.h"

#include <algorithm>

namespace NewsfeedModule {

namespace {
QString Piece(const QString& text, int from, int to)
{
    // Escaping comes first; done afterwards, it would turn the ampersand of each inserted
    // non-breaking space into text.
    return text.mid(from, to - from).toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}
} // namespace

TextSearcher::TextSearcher(const QString& language)
    : m_dictonary(CreateDictonary(language))
{
}

TextSearcher::~TextSearcher() = default;

std::unique_ptr<Private::Dictonary> TextSearcher::CreateDictonary(const QString& language)
{
    if (language == QLatin1String("cn_simp") || language == QLatin1String("cn_trad"))
        return std::make_unique<Private::DictonaryAsia>();
    return std::make_unique<Private::DictonaryEurope>();
}

void TextSearcher::Load(const Common::CSettings& languageElement)
{
    if (languageElement.IsDummy())
        return;
    for (Common::CSettings child = languageElement.GetFirstChild(); !child.IsDummy(); child = child.GetNextSibling())
        m_dictonary->AddPhrase(
            child.GetAttribute(QStringLiteral("text")), child.GetAttribute(QStringLiteral("link")));
}

QStringList TextSearcher::UpdateText(const QString& text) const
{
    QStringList pieces;
    const int length = int(text.size());
    int position = 0;
    for (const Private::Link& link : m_dictonary->Find(text)) {
        // The clamps keep links in order and inside the text: after a link that ended at 10, one
        // from 8 to 14 covers only 10 to 14.
        const int begin = std::clamp(link.GetBegin(), position, length);
        const int end = std::clamp(link.GetEnd(), begin, length);
        if (position < begin)
            pieces << Piece(text, position, begin);
        pieces << QStringLiteral("<a style=\"cursor: hand; cursor: pointer;\" href=\"")
                + link.GetLink().toHtmlEscaped() + QStringLiteral("\">") + Piece(text, begin, end)
                + QStringLiteral("</a>");
        position = end;
    }
    if (position < length)
        pieces << Piece(text, position, length);
    return pieces;
}

} // namespace NewsfeedModule
