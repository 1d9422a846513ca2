#pragma once

#include <QString>

namespace Gui {

// Opens a link of a message text in the system's browser or mail program. Only http, https
// and mailto links are opened: message texts come from servers, and any other scheme (file,
// a custom handler) could start a program on this machine. Answers whether it was opened.
bool OpenExternalLink(const QString& link);

} // namespace Gui
