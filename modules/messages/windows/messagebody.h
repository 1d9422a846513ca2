#pragma once

#include <QSizeF>

#include <functional>

class QString;
class QWidget;

namespace MsgGui {

// What the pop-up's page view tells its pop-up.
struct MessageBodyHandlers
{
    std::function<void(const QSizeF&)> contentsSizeChanged;
    std::function<void()> loadFinished;
    // The clicked link's own text.
    std::function<void(const QString&)> linkClicked;
};

// The pop-up's page view on the web engine. It comes from the message web library
// (PlugIns/Web/libZqMessageWeb.so), mapped with the web engine when the first pop-up opens; the
// view is a child of its pop-up and goes with it.
class MessageBody
{
public:
    virtual QWidget* View() = 0;
    virtual void LoadHtml(const QString& html) = 0;

protected:
    ~MessageBody() = default;
};

} // namespace MsgGui

#define ZQ_MESSAGE_BODY_ENTRY "ZqMessageBody"
using ZqMessageBodyEntry = MsgGui::MessageBody* (*)(QWidget* parent, MsgGui::MessageBodyHandlers handlers);
