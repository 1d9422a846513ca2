#pragma once

#include <QStatusBar>

namespace Gui {

// The base of the main window's status bar.
class StatusBar : public QStatusBar
{
public:
    using QStatusBar::QStatusBar;
};

} // namespace Gui
