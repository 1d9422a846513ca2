#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace MsgGui {

// A message page as the message views load it: a content policy comes first, before any byte of
// the page, so that nothing the page says can move or undo it. The page may show what it carries
// inline and the images, styles, fonts and media of `servers` (origins such as
// "https://host:port"); it runs no script, embeds no frame or plug-in and sends no form. Its text
// is in `font` unless it sets its own. An empty page stays empty.
QString GuardMessagePage(const QString& page, const QStringList& servers, const QFont& font);

// The origin ("scheme://host[:port]") of an http or https address; empty for any other.
QString ServerOrigin(const QString& address);

} // namespace MsgGui
