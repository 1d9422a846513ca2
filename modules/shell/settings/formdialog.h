#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// A yes/no question form; accepted means yes.
class FormDialog : public BaseForm
{
    Q_OBJECT
public:
    FormDialog(const QString& title, const QString& description, const QString& question,
        const QString& acceptText, const QString& rejectText);

public slots:
    void ContinueWork() { emit Accept(); }
    void Close() { emit Reject(); }
};

} // namespace Gui
