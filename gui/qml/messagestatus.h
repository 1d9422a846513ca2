#pragma once

namespace Gui {

// The kind of a message shown by the message forms; 2 and 3 are errors.
enum MessageStatus {
    MessageInformation = 0,
    MessageWarning = 1,
    MessageError = 2,
    MessageCriticalError = 3,
};

} // namespace Gui
