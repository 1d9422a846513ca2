#pragma once

#include "gui/qml/resizableqmlformdialog.h"

namespace Gui {

// The dealing desk's one reusable host: a resizable host of its own type.
class QmlFormDialog : public ResizableQmlFormDialog
{
public:
    using ResizableQmlFormDialog::ResizableQmlFormDialog;
};

} // namespace Gui
