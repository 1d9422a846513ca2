#pragma once

#include <QSplashScreen>

namespace gui {

// The module's splash screen type; the terminal's start-up splash belongs to the core.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    using QSplashScreen::QSplashScreen;
};

} // namespace gui
