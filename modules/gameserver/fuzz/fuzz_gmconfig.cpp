// "gm.cfg" as the game-mode servers read it, from arbitrary bytes: whatever the file holds,
// the limits stay in their ranges.
#include "common/fuzz/fuzzinput.h"
#include "modules/gameserver/server/gameconfig.h"

#include <QString>

#include <xercesc/util/PlatformUtils.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("gm.cfg"), data, size);
    const GameServerModule::GameConfig config = GameServerModule::GameConfig::Read(path);
    if (config.limits.maxConnections < 1 || config.limits.maxConnections > 1024)
        __builtin_trap();
    if (config.limits.maxLineLength < 256 || config.limits.maxLineLength > 16ul * 1024 * 1024)
        __builtin_trap();
    (void)config.quotes.loginLine();
    (void)config.news.loginLine();
    return 0;
}
