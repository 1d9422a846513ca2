#pragma once

// The shell's English texts as the core's translator gives them, for tests on the fake core,
// which keeps no translations.

#include "modules/shell/module/shelltranslations.h"

#include <QTranslator>

#include <cstring>

class ShellTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (!context || std::strcmp(context, "CTranslateMainGui") != 0 || !key)
            return QString();
        for (size_t i = 0; i < kShellTranslationCount; ++i)
            if (std::strcmp(kShellTranslations[i].key, key) == 0)
                return QString::fromUtf8(kShellTranslations[i].text);
        return QString();
    }
};
