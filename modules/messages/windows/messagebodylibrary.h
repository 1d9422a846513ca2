#pragma once

#include "modules/messages/windows/messagebody.h"

namespace MsgGui {

// The message web library (PlugIns/Web/libZqMessageWeb.so), mapped with the web engine when
// the first pop-up opens rather than with the plug-in.
class MessageBodyLibrary
{
public:
    // A page view for the pop-up `parent`; null, and logged, when the library cannot be loaded.
    static MessageBody* Create(QWidget* parent, MessageBodyHandlers handlers);
};

} // namespace MsgGui
