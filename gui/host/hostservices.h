#pragma once

#include <QFont>
#include <QString>

namespace Gui {

// The hosting module's services that the library's widgets use.

// The font of a screen element from the module's font model, bold as the model says; the
// default font in a module that registered no font model.
QFont ElementFont(int elementCode);

// Element codes of the font model that the library asks for.
enum FontElement {
    FontSemiboldStandartLabel = 5,
    FontMainButtonLabel = 82,
};

} // namespace Gui
