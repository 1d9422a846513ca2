#include "modules/gameserver/server/gameconfig.h"

#include "common/settings/csettingsio.h"

#include <QFile>

namespace GameServerModule {

const char* const GameConfig::DefaultGameFile = "GMData.qgf";

namespace {

// A number outside its range keeps the default: a server without connections or lines
// serves nobody, and an unbounded one is what the limits are there to prevent.
template <class T> T Bounded(const Common::CSettings& node, const char* name, T fallback, T low, T high)
{
    const qlonglong value = node.GetAttribute<qlonglong>(QLatin1String(name), qlonglong(fallback));
    return value < qlonglong(low) || value > qlonglong(high) ? fallback : T(value);
}

} // namespace

GameConfig GameConfig::Read(const QString& path)
{
    if (!QFile::exists(path))
        return GameConfig();
    Common::CSettingsIO settings(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    settings.Open(path, Common::CSettings::ReturnDummy);
    return Read(settings);
}

GameConfig GameConfig::Read(const Common::CSettingsIO& settings)
{
    GameConfig config;
    config.gameFileName = settings.GetChild(QStringLiteral("GMFile"))
                              .GetAttribute<QString>(QStringLiteral("FileName"), config.gameFileName);
    const Common::CSettings node = settings.GetChild(QStringLiteral("GameServer"));
    auto read = [&node](const char* name, std::string& value) {
        value = node.GetAttribute<QString>(QLatin1String(name), QString::fromStdString(value)).toStdString();
    };
    read("QuoteUser", config.quotes.user);
    read("QuotePassword", config.quotes.password);
    read("NewsUser", config.news.user);
    read("NewsPassword", config.news.password);
    config.limits.maxConnections = Bounded(node, "MaxConnections", config.limits.maxConnections, 1, 1024);
    config.limits.maxLineLength
        = Bounded(node, "MaxLineLength", config.limits.maxLineLength, 256ul, 16ul * 1024 * 1024);
    config.limits.loginTimeout = std::chrono::seconds(Bounded(node, "LoginTimeout",
        qlonglong(std::chrono::duration_cast<std::chrono::seconds>(config.limits.loginTimeout).count()), 1ll,
        3600ll));
    // How often the clients keep alive: the idle grace and time-out follow from it.
    const qlonglong keepAlive = Bounded(node, "KeepAlive", 0ll, 1ll, 3600ll);
    if (keepAlive > 0)
        config.limits.SetKeepAlive(std::chrono::seconds(keepAlive));
    return config;
}

} // namespace GameServerModule
