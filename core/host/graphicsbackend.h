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
    // Drops Qt WebEngine's start-up warning about shared contexts, which the software choice
    // leaves off on purpose; once per process.
    static void QuietWebEngineStartNotice();
};
