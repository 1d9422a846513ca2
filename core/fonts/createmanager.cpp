#include "core/fonts/createmanager.h"

#include "core/fonts/linux/chinamanager.h"
#include "core/fonts/linux/defaultmanager.h"
#include "core/fonts/macos/chinamanager.h"
#include "core/fonts/macos/defaultmanager.h"

namespace font {

namespace {
// The core's language list (3116, 3117) is not answered yet; a core that marks no language reads as English.
QString CurrentLanguage()
{
    return QStringLiteral("English");
}
} // namespace

std::shared_ptr<Manager> CreateManager()
{
    return CreateManager(CurrentLanguage());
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
