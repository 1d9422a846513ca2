#include "fonts/createmanager.h"

#include "fonts/linux/chinamanager.h"
#include "fonts/linux/defaultmanager.h"
#include "fonts/macos/chinamanager.h"
#include "fonts/macos/defaultmanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace font {

std::shared_ptr<Manager> CreateManager()
{
    return CreateManager(CCoreModuleWrapper().GetCurrentLanguage());
}

std::shared_ptr<Manager> CreateManager(const QString& language)
{
    const bool chinese = language == QLatin1String("Chinese (Simplified)");
#ifdef Q_OS_MACOS
    if (chinese)
        return std::make_shared<Private::MacOS::ChinaManager>();
    return std::make_shared<Private::MacOS::DefaultManager>();
#else
    if (chinese)
        return std::make_shared<Private::Linux::ChinaManager>();
    return std::make_shared<Private::Linux::DefaultManager>();
#endif
}

} // namespace font
