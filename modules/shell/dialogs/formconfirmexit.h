#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// Asks whether to exit the program; accepted means exit.
class FormConfirmExit : public BaseForm
{
    Q_OBJECT
public:
    FormConfirmExit(
        const QString& description, const QString& supplementDescription, const QString& question);

public slots:
    void ContinueWork() { emit Accept(); }
    void Close() { emit Reject(); }
};

} // namespace Gui
