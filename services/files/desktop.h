#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

namespace Common {

// Opens a link in the system's browser or mail program. Links come from messages, news and
// server pages, so only http, https and mailto are opened; anything else is ignored.
bool OpenBrowser(const QString& url);
// Opens a file the terminal wrote itself, by its absolute path, with the system's program for it
// (the browser for a page). A relative or empty path is refused and logged.
bool OpenLocalFile(const QString& path);
bool OpenEmail(const QString& address);
int SendMailTo(const QString& address, const QString& text);
QString GetInfoOS();
// The name of the command key in shortcut texts.
QString GetCtrlKeyName();
// Asks the user for a printer over `parent` and prints the HTML report there.
void PrintReport(const QString& html, QWidget* parent, QPageLayout::Orientation orientation, bool);
// Prints the HTML on the printer as laid out, through a hidden web view; waits for the end.
bool PrintHtml(const QString& html, QPrinter& printer);

} // namespace Common
