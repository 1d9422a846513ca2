#pragma once

// A core of the test process over a folder of language files, kept apart: its headers and the
// framework's do not mix in one file.

#include "api/zqtypes.h"

#include <QString>
#include <QStringList>

namespace LanguageCore {

// Starts a core whose folders lie under `prefix`, with a main language file for each name and
// the platform language `uiLanguage`; the core handle, or null.
void* Start(const QString& prefix, const QStringList& languages, const QString& uiLanguage);
void Stop();
// The core's bus, as the modules reach it.
int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

} // namespace LanguageCore
