/*
 * Looks a key up in two stages, the installed translator first and then the built-in English
 * table, and falls back to the key's own text.
 */
#include "properties/propertytranslate.h"

#include <cstring>

namespace Properties {
namespace {

Translator installed = nullptr;

struct Text
{
    const char* key;
    const char* english;
};

const Text builtIn[] = {
    { "C0009Color", "Colour" },
    { "LS0058", "Line style" },
    { "G0042", "Line width" },
    { "IndR0023", "Lines" },
    { "C0098", "Solid" },
    { "LS0061", "Dash" },
    { "LS0064", "Dot" },
    { "LS0163", "Dash-dot" },
    { "LS0063", "Dash-dot-dot" },
    { "C0035SetAsDef", "Set as default" },
};

} // namespace

void SetTranslator(Translator translator)
{
    installed = translator;
}

QString Translate(const char* key)
{
    // Must come first, as strcmp needs a real string.
    if (!key)
        return QString();
    if (installed) {
        const QString text = installed(key);
        // An empty answer counts as untranslated, so the table gets its turn.
        if (!text.isEmpty())
            return text;
    }
    for (const Text& text : builtIn) {
        if (std::strcmp(text.key, key) == 0)
            return QString::fromLatin1(text.english);
    }
    return QString::fromLocal8Bit(key);
}

} // namespace Properties
