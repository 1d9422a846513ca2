// The message web library's entry: the message store maps this library, and the web engine with
// it, when it opens its first pop-up.
#include "modules/messages/web/webmessagebody.h"

extern "C" __attribute__((visibility("default"))) MsgGui::MessageBody* ZqMessageBody(
    QWidget* parent, MsgGui::MessageBodyHandlers handlers)
{
    return new MsgGui::WebMessageBody(parent, std::move(handlers));
}
