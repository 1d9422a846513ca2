/*
 * Encodes text for HTML unit by unit while copying complete entities and tags, so "a<b>" becomes
 * "&#97;<b>".
 */
#include "modules/dealing/session/texts/htmlconstructs.h"

namespace IdsModule {

bool KeepHtmlConstruct(const QString& text, QChar open, QChar close, QString& out, int& index)
{
    if (index < 0 || index >= text.size() || text.at(index) != open)
        return false;
    const int end = text.indexOf(close, index + 1);
    if (end < 0)
        return false;
    out += text.mid(index, end - index + 1);
    // The caller's loop adds one more, which steps past the closing character.
    index = end;
    return true;
}

QString ConverStringToHtmlStringKeepingHtmlConstructs(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (KeepHtmlConstruct(text, QLatin1Char('&'), QLatin1Char(';'), out, i)
            || KeepHtmlConstruct(text, QLatin1Char('<'), QLatin1Char('>'), out, i))
            continue;
        // An opening character without its closing one lands here too: a lone "<" becomes "&#60;".
        out += QStringLiteral("&#%1;").arg(unsigned(text.at(i).unicode()));
    }
    return out;
}

} // namespace IdsModule
