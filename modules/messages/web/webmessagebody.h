#pragma once

#include "modules/messages/windows/messagebody.h"

#include <QWebEngineView>

namespace MsgGui {

class MessagePage;

// The pop-up's page: a web view on a page that runs nothing and never navigates.
class WebMessageBody : public QWebEngineView, public MessageBody
{
    Q_OBJECT
public:
    WebMessageBody(QWidget* parent, MessageBodyHandlers handlers);

    QWidget* View() override { return this; }
    void LoadHtml(const QString& html) override;

private:
    MessagePage* m_page;
    MessageBodyHandlers m_handlers;
};

} // namespace MsgGui
