#pragma once

#include <QByteArray>
#include <QString>

// How Qt Quick draws, chosen before the application object as Qt requires. Web views want
// shared OpenGL contexts and Qt Quick on OpenGL; without a GPU that OpenGL is Mesa's software
// renderer, which costs more at start than Qt Quick's own software renderer, and web views then
// draw without the GPU anyway.
class GraphicsBackend
{
public:
    enum Kind { SharedOpenGL, Software };

    struct Environment
    {
        QByteArray quickBackend;   // QT_QUICK_BACKEND
        QByteArray rhiBackend;     // QSG_RHI_BACKEND
        QByteArray softwareOpenGL; // LIBGL_ALWAYS_SOFTWARE
        QString devices = QStringLiteral("/dev");
    };

    static Environment Current();
    static Kind Choose(const Environment& environment);
    // Sets the choice for the process; runs before the application object.
    static Kind Apply();
    // Drops the lines Qt WebEngine prints as its first view starts on the software choice (the
    // shared contexts it leaves off on purpose, the software compositing, its QML value types,
    // the sandbox the start-up script turns off as root); once per process.
    static void QuietWebEngineStartNotice();
    // Whether the line is one of those.
    static bool IsWebEngineStartNotice(const QString& message);
};
