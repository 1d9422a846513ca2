/*
 * Builds a new font table on each call, Chinese or default, for the platform it is compiled for;
 * without a language argument it asks the core for one first.
 */
#include "fonts/createmanager.h"

#include "fonts/linux/chinamanager.h"
#include "fonts/linux/defaultmanager.h"
#include "fonts/macos/chinamanager.h"
#include "fonts/macos/defaultmanager.h"
#include "fonts/windows/chinamanager.h"
#include "fonts/windows/defaultmanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace font {

std::shared_ptr<Manager> CreateManager()
{
    return CreateManager(CCoreModuleWrapper().GetCurrentLanguage());
}

std::shared_ptr<Manager> CreateManager(const QString& language)
{
    // The match is exact: "chinese (simplified)" or a trailing blank gives the default table.
    const bool chinese = language == QLatin1String("Chinese (Simplified)");
#if defined(Q_OS_MACOS)
    if (chinese)
        return std::make_shared<Private::MacOS::ChinaManager>();
    return std::make_shared<Private::MacOS::DefaultManager>();
#elif defined(Q_OS_WIN)
    if (chinese)
        return std::make_shared<Private::Windows::ChinaManager>();
    return std::make_shared<Private::Windows::DefaultManager>();
#else
    // Platforms other than macOS and Windows take the Linux tables.
    if (chinese)
        return std::make_shared<Private::Linux::ChinaManager>();
    return std::make_shared<Private::Linux::DefaultManager>();
#endif
}

} // namespace font
