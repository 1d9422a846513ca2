#pragma once

#include "api/folderrecords.h"
#include "common/exceptions/coreexception.h"

#include <QString>

// What the configuration classes take from the core: folder paths, the core's error entry
// and the rule that keeps names read from outside inside their folder.
class CConfigEnvironment
{
public:
    // The path of a folder kind as the core answers it; empty without a core.
    static QString Folder(ZQ_FOLDERS kind);
    // Hands a text error to the core's message file (type 1, level 5).
    static void ReportError(const QString& text);
    // The version in the game-mode data file; -1 without a core or a readable file.
    static int GMFileVersion();
    // A name that stays inside the folder it is joined to: no separator, no "..", no
    // NUL or control character, not empty.
    static bool IsPlainName(const QString& name);
};

// The text errors the configuration code raises; callers catch them at their edge.
class CConfigTextError : public CoreException
{
public:
    explicit CConfigTextError(const QString& text)
        : CoreException(text.toStdString())
    {
    }
    QString text() const { return QString::fromStdString(what()); }
};
