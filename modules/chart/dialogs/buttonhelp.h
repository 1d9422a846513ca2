#pragma once

#include "modules/chart/dialogs/button.h"

namespace gui {

// The panel's help button: Return or Enter opens the help page.
class ButtonHelp : public Button
{
public:
    using Button::Button;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gui
