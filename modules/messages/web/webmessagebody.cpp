/*
 * Shows a message's HTML in a web view and passes the page's link, size and load signals to
 * callbacks its creator supplies. A callback left empty is skipped when its signal arrives. The
 * page is a child of the view and is deleted with it.
 */
#include "modules/messages/web/webmessagebody.h"

#include "modules/messages/web/messagepage.h"

namespace MsgGui {

WebMessageBody::WebMessageBody(QWidget* parent, MessageBodyHandlers handlers)
    : QWebEngineView(parent)
    , m_page(new MessagePage(this))
    , m_handlers(std::move(handlers))
{
    setPage(m_page);
    connect(m_page, &MessagePage::LinkClicked, this, [this](const QString& link) {
        if (m_handlers.linkClicked)
            m_handlers.linkClicked(link);
    });
    connect(m_page, &QWebEnginePage::contentsSizeChanged, this, [this](const QSizeF& size) {
        if (m_handlers.contentsSizeChanged)
            m_handlers.contentsSizeChanged(size);
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        if (m_handlers.loadFinished)
            m_handlers.loadFinished();
    });
}

void WebMessageBody::LoadHtml(const QString& html)
{
    m_page->LoadHtml(html);
}

} // namespace MsgGui
