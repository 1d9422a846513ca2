#include "weblibrary.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "services/files/desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>

namespace IdsModule {

namespace {

const char kLibraryName[] = "/Web/libZqWebWindows.so";

void Anchor() { }

QString& Location()
{
    static QString location;
    return location;
}

// Beside the library this code is in (the plug-in), then in the bundle's plug-in folder.
QStringList Candidates()
{
    if (!Location().isEmpty())
        return { Location() };
    QStringList paths;
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&Anchor), &info) && info.dli_fname)
        paths << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                + QLatin1String(kLibraryName);
    paths << QCoreApplication::applicationDirPath() + QStringLiteral("/../PlugIns")
            + QLatin1String(kLibraryName);
    return paths;
}

} // namespace

void WebLibrary::SetLocation(const QString& path)
{
    Location() = path;
}

Gui::WebWindows* WebLibrary::Get()
{
    static Gui::WebWindows* windows = nullptr;
    if (windows)
        return windows;
    QStringList tried;
    for (const QString& path : Candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // The library stays mapped for the rest of the run.
        QLibrary library(path);
        const auto entry = reinterpret_cast<ZqWebWindowsEntry>(library.resolve(ZQ_WEB_WINDOWS_ENTRY));
        if (entry && (windows = entry())) {
            windows->SetBrowser([](QString const& url) { return Common::OpenBrowser(url); });
            return windows;
        }
        tried << library.errorString();
    }
    LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
        QStringLiteral("The web windows library did not load: no web page is shown %1")
            .arg(tried.join(QLatin1String("; "))));
    return nullptr;
}

} // namespace IdsModule
