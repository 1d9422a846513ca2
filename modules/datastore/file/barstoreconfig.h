#pragma once

#include <QString>

// What the bar store takes from "tavrin.cfg", node "DATASTORE"; a missing file or value keeps
// its default.
class BarStoreConfig
{
public:
    static BarStoreConfig Read(const QString& path);
    // The user's copy when there is one (an old INI form converted there), else the shipped
    // file read as it stands, its converted form saved as the user's copy: the program's
    // folder is never written.
    static BarStoreConfig Read(const QString& shipped, const QString& user);

    // "~" (or empty) for the user's data folder, else the folder of the bar files.
    QString pathData = QStringLiteral("~");
    bool writable = true;

    bool UsesDefaultFolder() const { return pathData.isEmpty() || pathData.startsWith(QLatin1Char('~')); }
};
