#pragma once

namespace Marigane {

class MariganeWidget;

// The page that shows a maximized frame alone in place of its desk. Frames find it among the
// ancestors of their root; without one they do not maximize.
class ICentralWidgetPage
{
public:
    virtual ~ICentralWidgetPage() = default;
    // Takes the frame out of its splitter and shows it alone.
    virtual void SetCentralWidget(MariganeWidget* frame) = 0;
    // Shows the desk again; the frame goes back into its splitter afterwards.
    virtual void RestoreCentralWidget(MariganeWidget* frame) = 0;
};

} // namespace Marigane
