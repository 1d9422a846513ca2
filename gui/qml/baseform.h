#pragma once

#include "gui/qml/baseqmlform.h"

namespace Gui {

// A form with the standard context objects "QmlCursor", "translate" and "fontModel" set.
class BaseForm : public BaseQmlForm
{
public:
    explicit BaseForm(QWidget* parent = nullptr);
};

} // namespace Gui
