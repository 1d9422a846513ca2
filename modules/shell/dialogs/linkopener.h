#pragma once

#include <QString>

class QWidget;

namespace Gui {

// Opens a page in the system's browser; where none starts, a notice over `parent` says so and
// gives the address. Whether the browser started.
bool OpenLinkOrTell(const QString& url, QWidget* parent);

} // namespace Gui
