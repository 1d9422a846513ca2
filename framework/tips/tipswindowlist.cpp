/*
 * Builds tip records whose texts live in separate shared buffers, and fills and clears both
 * vectors together so that entry i of one belongs to entry i of the other.
 */
#include "framework/tips/tipswindowlist.h"

namespace Msg {

void TipsWindowList::AddWindow(const QString& text, int number, int width, int height, QWidget* pointed,
    WindowPointerType pointer, int shiftX, int shiftY)
{
    auto window = std::make_shared<MsgStoreTipWindow>();
    auto buffer = std::make_shared<std::vector<char16_t>>();
    window->pointed = pointed;
    window->classType = QWidgetClass;
    window->width = width;
    window->height = height;
    window->number = number;
    window->pointer = pointer;
    window->shiftX = shiftX;
    window->shiftY = shiftY;
    window->SetHintMsg(&text, *buffer);
    m_windows.push_back(window);
    // Holding the buffer here keeps the record's text alive after this method returns.
    m_texts.push_back(buffer);
}

void TipsWindowList::Clear()
{
    m_windows.clear();
    m_texts.clear();
}

} // namespace Msg
