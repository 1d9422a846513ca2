#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// Offered on exit to a temporary account: open a practice account, stay, or quit (accepted).
class ExitRequestRegistration : public BaseForm
{
    Q_OBJECT
public:
    ExitRequestRegistration();

public slots:
    void RegisterDemoAccount();
    void ContinueWithoutRegistration() { emit Reject(); }
    void CloseProgram() { emit Accept(); }
};

} // namespace Gui
