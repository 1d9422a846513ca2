#pragma once

#include <QString>
#include <QUrl>

namespace Gui {

// Opens a link of a message text in the system's browser or mail program. Only http, https
// and mailto links are opened: message texts come from servers, and any other scheme (file,
// a custom handler) could start a program on this machine. Answers whether it was opened.
bool OpenExternalLink(const QString& link);

// The link handed to the system: a mail link with its address, subject and body only (a field
// such as "attach" would have the mail program add a file of this machine); any other unchanged.
QUrl OutgoingLink(const QUrl& url);

} // namespace Gui
