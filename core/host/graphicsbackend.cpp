#include "core/host/graphicsbackend.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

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
    }
    return kind;
}
