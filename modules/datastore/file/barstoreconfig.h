#pragma once

#include <QString>

// What the bar store takes from "tavrin.cfg", node "DATASTORE"; a missing file or value keeps
// its default.
class BarStoreConfig
{
public:
    static BarStoreConfig Read(const QString& path);

    // "~" (or empty) for the user's data folder, else the folder of the bar files.
    QString pathData = QStringLiteral("~");
    bool writable = true;

    bool UsesDefaultFolder() const { return pathData.isEmpty() || pathData.startsWith(QLatin1Char('~')); }
};
