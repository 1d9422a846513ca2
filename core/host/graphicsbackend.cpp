#include "core/host/graphicsbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>

namespace {

bool IsSet(const QByteArray& value)
{
    return !value.isEmpty() && value != "0" && value.toLower() != "false";
}

// A GPU driver shows as a DRM node or as an NVIDIA device; without one OpenGL is software.
bool HasGpuDevice(const QString& devices)
{
#if defined(Q_OS_LINUX)
    const QDir dri(devices + QStringLiteral("/dri"));
    if (!dri.entryList({ QStringLiteral("renderD*"), QStringLiteral("card*") }, QDir::System | QDir::Files)
             .isEmpty())
        return true;
    return !QDir(devices).entryList({ QStringLiteral("nvidia[0-9]*") }, QDir::System | QDir::Files).isEmpty();
#else
    Q_UNUSED(devices);
    return true;
#endif
}

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Qt WebEngine 6.4 logs the shared OpenGL context's format when it starts and reads that context
// without a null check: with Qt Quick on software there is none and the first web view crashes.
// Its start-up category stays off; every other category keeps the rules it had.
void WebEngineContextLogOff(QLoggingCategory* category)
{
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        for (QtMsgType type : { QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg })
            category->setEnabled(type, false);
        return;
    }
    if (g_previousFilter)
        g_previousFilter(category);
}

QtMessageHandler g_previousHandler = nullptr;

// What Qt WebEngine prints when its first view starts on the software start, none of it a fault:
// - with Qt Quick on software the shared contexts stay off on purpose (above), which it takes for a
//   late start from a plugin ("Qt WebEngine seems to be initialized from a plugin ...");
// - it composites in software, having no GPU to draw with ("No suitable graphics backend found");
// - its QML module registers three value types the QML engine warns about ("... is neither a
//   QObject, nor default- and copy-constructible. You should not use it as a QML type.");
// - started as root, it runs without its sandbox as the start-up script asks
//   ("Sandboxing disabled by user.").
// Exactly these lines go; every other message goes on.
} // namespace

bool GraphicsBackend::IsWebEngineStartNotice(const QString& message)
{
    static const char* const kWholeLines[] = {
        "No suitable graphics backend found",
        "Sandboxing disabled by user.",
        "QWebEngineCertificateError is neither a QObject, nor default- and copy-constructible. You should "
        "not "
        "use it as a QML type.",
        "QWebEngineFullScreenRequest is neither a QObject, nor default- and copy-constructible. You should "
        "not "
        "use it as a QML type.",
        "QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. You should not use "
        "it as a QML type.",
    };
    for (const char* line : kWholeLines)
        if (message == QLatin1String(line))
            return true;
    return message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"));
}

namespace {

void WebEngineStartNoticesOff(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtInfoMsg) && GraphicsBackend::IsWebEngineStartNotice(message))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void GraphicsBackend::QuietWebEngineStartNotice()
{
    static const bool installed
        = (g_previousHandler = qInstallMessageHandler(&WebEngineStartNoticesOff), true);
    Q_UNUSED(installed);
}

GraphicsBackend::Environment GraphicsBackend::Current()
{
    Environment environment;
    environment.quickBackend = qgetenv("QT_QUICK_BACKEND");
    environment.rhiBackend = qgetenv("QSG_RHI_BACKEND");
    environment.softwareOpenGL = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    return environment;
}

GraphicsBackend::Kind GraphicsBackend::Choose(const Environment& environment)
{
    // A backend the user names wins over the probe.
    if (!environment.quickBackend.isEmpty())
        return environment.quickBackend == "software" ? Software : SharedOpenGL;
    if (!environment.rhiBackend.isEmpty())
        return SharedOpenGL;
    if (IsSet(environment.softwareOpenGL))
        return Software;
    return HasGpuDevice(environment.devices) ? SharedOpenGL : Software;
}

GraphicsBackend::Kind GraphicsBackend::Apply()
{
    const Kind kind = Choose(Current());
    if (kind == SharedOpenGL) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        static const bool filtered
            = (g_previousFilter = QLoggingCategory::installFilter(&WebEngineContextLogOff), true);
        Q_UNUSED(filtered);
        QuietWebEngineStartNotice();
    }
    return kind;
}
