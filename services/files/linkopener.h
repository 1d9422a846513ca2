#pragma once

#include <QString>

class QWidget;

namespace Gui {

// Opens a page in the system's browser (Common::OpenBrowser); where none starts, a notice over
// `parent` says so and gives the address to select and copy. Whether the browser started.
bool OpenLinkOrTell(const QString& url, QWidget* parent);
// The same for a file the terminal wrote itself, given by its absolute path; any other path opens
// nothing and tells nothing (Common::OpenLocalFile logs it).
bool OpenFileOrTell(const QString& path, QWidget* parent);

} // namespace Gui
