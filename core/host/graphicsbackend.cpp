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

// With Qt Quick on software the shared contexts stay off on purpose (above); Qt WebEngine takes
// that for a late start from a plugin and warns at every start. Every other message goes on.
void WebEngineStartNoticeOff(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void GraphicsBackend::QuietWebEngineStartNotice()
{
    static const bool installed
        = (g_previousHandler = qInstallMessageHandler(&WebEngineStartNoticeOff), true);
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
