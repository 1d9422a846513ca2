#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// An error form of the level check: it shows the texts of the modules that refused.
class BaseLevelErrorForm : public BaseForm
{
    Q_OBJECT
public:
    using BaseForm::BaseForm;

public slots:
    void CloseForm() { emit Reject(); }

protected:
    // The texts one after the other, a blank line between two.
    void Load(const QStringList& errors);
};

} // namespace Gui
