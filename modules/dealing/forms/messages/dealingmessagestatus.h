#pragma once

namespace Gui {

// The status of a dealing message form: its layout and its sound.
enum DealingMessageStatus { Notice = 0, Success = 1, Error = 2 };

} // namespace Gui
