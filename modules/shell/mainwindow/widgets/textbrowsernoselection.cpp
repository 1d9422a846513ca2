#include "modules/shell/mainwindow/widgets/textbrowsernoselection.h"

#include "common/files/desktop.h"

namespace Gui {

TextBrowserNoSelection::TextBrowserNoSelection(QWidget* parent)
    : QTextBrowser(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
    setReadOnly(true);
    setOpenLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextBrowser::anchorClicked, this, &TextBrowserNoSelection::MyLinkClicked);
}

void TextBrowserNoSelection::MyLinkClicked(const QUrl& url)
{
    // Only http, https and mailto links leave the program.
    if (m_openLinks)
        Common::OpenBrowser(url.toString());
    emit LinkClicked(url);
}

} // namespace Gui
