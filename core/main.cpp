/*
 * Starts the process, runs the main window and tears everything down in a fixed order. The core is
 * created first, because its log, folders and modules are used throughout, and is released last.
 * Graphics and web sandbox settings are applied before the application object exists, user
 * directories are prepared before the log folder is opened, and modules are loaded before the
 * interface is built. The exit code is 1 when the multi-user folder check stops the start and 0
 * after a full run.
 */
#include "core/host/ccore.h"
#include "core/host/descriptorlimit.h"
#include "core/host/graphicsbackend.h"
#include "core/host/sessionbus.h"
#include "core/host/terminationrequest.h"
#include "core/host/vantorapplication.h"
#include "core/host/webenginesandbox.h"
#include "core/userdirs/cuserdirectorymanager.h"
#include "gui/qml/splashscreen.h"

#include <QPalette>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
std::unique_ptr<CCore> core;

void SetZeroOffsetZone()
{
    // putenv keeps the pointer instead of copying the text, so the buffer must be static and
    // outlive this function.
    static char tz[] = "TZ=GST0";
    putenv(tz);
    tzset();
}

void SetApplicationColors()
{
    QPalette palette = QApplication::palette();
    const QBrush link(QColor(QStringLiteral("#2a528c")), Qt::SolidPattern);
    // Setting the brush per colour group keeps links the same colour in active, inactive and
    // disabled widgets.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        palette.setBrush(QPalette::ColorGroup(g), QPalette::Link, link);
        palette.setBrush(QPalette::ColorGroup(g), QPalette::LinkVisited, link);
    }
    QApplication::setPalette(palette);
}

int FinishApplication(std::unique_ptr<VantorApplication>& application, CCore* c)
{
    // Modules are unloaded while the application object still exists, and Xerces is terminated
    // after both. The core must still be alive here, so callers reset it afterwards.
    c->UnloadModules();
    application.reset();
    xercesc::XMLPlatformUtils::Terminate();
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    SessionBus::DisableAutolaunch();
    core = std::make_unique<CCore>();
    core->SetDeltaTime(MeasureDeltaTime());
    SetZeroOffsetZone();
    core->log()->AddMessage(QStringLiteral("Start program"), QStringLiteral("main"), 1, 0);
    core->log()->AddMessage(DescriptorLimit::RaiseToHard(), QStringLiteral("main"), 1, 0);
    xercesc::XMLPlatformUtils::Initialize("en_US");

    // Web views are opened by modules later, which load Qt WebEngine then; its OpenGL wishes
    // must be settled before the application object.
    GraphicsBackend::Apply();
    if (WebEngineSandbox::Apply())
        core->log()->AddMessage(QStringLiteral("Started as root: web views run without their sandbox"),
            QStringLiteral("main"), 1, 0);
    auto application = std::make_unique<VantorApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvel.com"));
    CCoreFolders& folders = core->folders();
    folders.setCurrentDir();
    folders.GetBranchData();
    folders.GetDemoFolderPath();
    // A result of 1 ends the run before the splash screen, the log folder and the modules; the
    // teardown is the same as at a normal exit.
    if (ControlFoldersForMultiusers(
            folders.branch(), folders.GetNameFolderForType(ZqFoldPrefix), folders.manager().GetHome())
        == 1) {
        FinishApplication(application, core.get());
        core.reset();
        return 1;
    }
    // The resources must be registered before the splash screen loads its qrc address.
    Q_INIT_RESOURCE(splash);
    Q_INIT_RESOURCE(qmlcache_splash);
    auto splash = std::make_unique<Gui::SplashScreen>(QStringLiteral("qrc:/Splash.qml"));
    splash->show();
    QCoreApplication::addLibraryPath(folders.GetNameFolderForType(ZqPluginsFold));
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    SetApplicationColors();

    // With SIGPIPE ignored, writing to a closed socket or pipe fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<Core::CUserDirectoryManager> userDirectories(Core::CUserDirectoryManager::Create(
        folders.manager().GetPreffix(), folders.manager().GetHome(), folders.manager().GetHomeTavrin()));
    userDirectories->Execute();
    core->OpenLogFolder();
    QCoreApplication::installTranslator(core->localization().translator());

    core->ReadConfiguration();
    core->ReadLocalization();
    core->LoadModules();
    core->InicModuleFunction(&SendMessage);
    core->CreateInterface(argc, argv);
    core->FillTranslateInfo();
    core->UpdateLocalization();
    core->localization().InstallApplicationMenuTranslator(QStringLiteral("%1/%2%3").arg(
        QCoreApplication::applicationDirPath(), QStringLiteral("../Resources"), QStringLiteral("/l10n")));
    // Set again after the modules and the interface were created, so the start objects run at
    // offset zero whatever those steps did to TZ.
    SetZeroOffsetZone();
    core->RunStartObjects(argc, argv);
    splash->finish(nullptr);
    splash.reset();

    {
        // Taken before the main window shows: a request that comes meanwhile ends the event loop
        // as soon as it runs.
        const TerminationRequest termination;
        // A result of 1 skips the event loop and goes straight to the stop objects. Otherwise the
        // loop runs until something quits it, such as the last window closing.
        if (core->RunStartMainWindow(argc, argv) != 1) {
            QObject::connect(application.get(), &QGuiApplication::lastWindowClosed, application.get(),
                &QCoreApplication::quit);
            application->exec();
        }
    }
    core->RunStopObjects();
    FinishApplication(application, core.get());
    core->log()->AddMessage(QStringLiteral("Finish program"), QStringLiteral("main"), 1, 0);
    core.reset();
    return 0;
}
