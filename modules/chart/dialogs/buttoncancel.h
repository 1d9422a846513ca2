#pragma once

#include "modules/chart/dialogs/button.h"

namespace gui {

// The panel's cancel button: Return or Enter cancels the selection.
class ButtonCancel : public Button
{
public:
    using Button::Button;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gui
