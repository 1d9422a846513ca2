#pragma once

#include <QString>

namespace levels {

// Loads and saves every module's property manager from and to one file: "properties.qvd" of
// the common settings (main) or "properties.xml" in the logged-in account's folder.
class SettingsSerializer
{
public:
    static void Load(bool main);
    static void Save(bool main);
    // Empty when there is no logged-in account, or its login cannot name a folder.
    static QString GetFileName(bool main);
    static void SendMessage(bool main, int save);
    // A login used as a folder name must stay one path component below the users folder.
    static bool IsSafeFolderName(const QString& name);
};

} // namespace levels
