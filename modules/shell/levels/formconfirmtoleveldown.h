#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// Asks before a switch that loses what the lower level does not support; accepted means switch.
class FormConfirmToLevelDown : public BaseForm
{
    Q_OBJECT
public:
    explicit FormConfirmToLevelDown(int level);

public slots:
    void ContinueSwitch() { emit Accept(); }
    void Close() { emit Reject(); }
};

} // namespace Gui
