#pragma once

#include <functional>

class QWidget;

namespace Gui {

// Runs `work` once from the event loop after `window` has painted for the first time: for what
// the first window need not wait for. A window that is not shown (or shown minimized), or that
// goes before it paints, runs it at the next turn of the event loop; so does a null window.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

} // namespace Gui
