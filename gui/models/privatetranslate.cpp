/*
 * Looks a key up in the current module's translation and turns line break marks into real breaks;
 * an empty key comes straight back.
 */
#include "gui/models/privatetranslate.h"

#include "framework/module/cmodule.h"

namespace Private {

QString Translate(const QString& key)
{
    if (key.isEmpty())
        return key;
    CModule* module = GetModule();
    QString text = module ? module->tr(key, QString()) : key;
    // Replaces two characters, a backslash and an n, by one line feed. A key returned for want of
    // a module passes through here as well.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

} // namespace Private
