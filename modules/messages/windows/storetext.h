#pragma once

#include "framework/module/cmodule.h"

#include <QString>

namespace MsgGui {

// A text of the store's zone; the default while the key has no translation.
inline QString StoreText(const char* key, const char* fallback)
{
    CModule* module = GetModule();
    const QString text = module ? module->tr(key) : QString();
    return text.isEmpty() || text == QLatin1String(key) ? QString::fromUtf8(fallback) : text;
}

} // namespace MsgGui
