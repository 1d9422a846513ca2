/*
 * Shows text in which only links react to the mouse. The handlers drop or undo whatever would
 * select text, by drag, double click or keyboard, and pass the rest to QTextBrowser. A clicked
 * link arrives at MyLinkClicked through anchorClicked.
 */
#include "modules/shell/mainwindow/widgets/textbrowsernoselection.h"

#include "services/files/desktop.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Gui {

TextBrowserNoSelection::TextBrowserNoSelection(QWidget* parent)
    : QTextBrowser(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
    setReadOnly(true);
    // Stops QTextBrowser from loading the link as its own document; anchorClicked is still
    // emitted.
    setOpenLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextBrowser::anchorClicked, this, &TextBrowserNoSelection::MyLinkClicked);
}

// The text control extends a selection on a drag even when only links take the mouse.
void TextBrowserNoSelection::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        event->ignore();
        return;
    }
    QTextBrowser::mouseMoveEvent(event);
}

void TextBrowserNoSelection::mouseReleaseEvent(QMouseEvent* event)
{
    // The base goes first because it recognises the link click. textCursor() returns a copy, so
    // the cleared cursor has to be set back.
    QTextBrowser::mouseReleaseEvent(event);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

void TextBrowserNoSelection::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base would select the word under the pointer.
    event->ignore();
}

void TextBrowserNoSelection::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll || event == QKeySequence::Copy) {
        event->ignore();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void TextBrowserNoSelection::MyLinkClicked(const QUrl& url)
{
    // Only http, https and mailto links leave the program.
    if (m_openLinks)
        Common::OpenBrowser(url.toString());
    // Emitted even when m_openLinks is off, so an owner can handle links itself.
    emit LinkClicked(url);
}

} // namespace Gui
