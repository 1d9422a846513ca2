/*
 * Resolves the web windows' library on first request, keeps the object its entry function returns
 * for the rest of the process, and lends that object the application's own way to open a browser.
 */
#include "weblibrary.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "services/files/bundlelibrary.h"
#include "services/files/desktop.h"

#include <QStringList>

namespace IdsModule {

namespace {

const char kLibraryName[] = "/Web/libZqWebWindows.so";

QString& Location()
{
    static QString location;
    return location;
}

} // namespace

void WebLibrary::SetLocation(const QString& path)
{
    Location() = path;
}

Gui::WebWindows* WebLibrary::Get()
{
    // Only a success is kept: after a failure the next call searches and logs again, and after a
    // success SetLocation changes nothing.
    static Gui::WebWindows* windows = nullptr;
    if (windows)
        return windows;
    QStringList tried;
    const auto entry = reinterpret_cast<ZqWebWindowsEntry>(
        Common::ResolveBundleLibrary(kLibraryName, ZQ_WEB_WINDOWS_ENTRY, tried, Location()));
    if (entry && (windows = entry())) {
        windows->SetBrowser([](QString const& url) { return Common::OpenBrowser(url); });
        return windows;
    }
    LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
        QStringLiteral("The web windows library did not load: no web page is shown %1")
            .arg(tried.join(QLatin1String("; "))));
    return nullptr;
}

} // namespace IdsModule
