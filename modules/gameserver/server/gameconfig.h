#pragma once

#include "modules/gameserver/server/credentials.h"
#include "modules/gameserver/server/serverlimits.h"

#include <QString>

namespace Common {
class CSettingsIO;
}

namespace GameServerModule {

// What "gm.cfg" tells the game-mode servers; a missing node or value keeps its default.
class GameConfig
{
public:
    static const char* const DefaultGameFile;

    // The file at the path; a missing file gives the defaults.
    static GameConfig Read(const QString& path);
    static GameConfig Read(const Common::CSettingsIO& settings);

    QString gameFileName = QLatin1String(DefaultGameFile);
    // The defaults are the clients' own logins.
    Credentials quotes { "solvane", "586" };
    Credentials news { "anonymous", "586" };
    ServerLimits limits;
};

} // namespace GameServerModule
