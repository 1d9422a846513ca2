#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <memory>
#include <vector>

class QWidget;

namespace Msg {

// Tip requests sent together, with the text buffers they point into.
class TipsWindowList
{
public:
    void AddWindow(const QString& text, int number, int width, int height, QWidget* pointed,
        WindowPointerType pointer, int shiftX, int shiftY);
    size_t GetSize() const { return m_windows.size(); }
    // `index` below GetSize().
    std::shared_ptr<MsgStoreTipWindow> GetAt(unsigned long index) const { return m_windows.at(index); }
    void Clear();

private:
    std::vector<std::shared_ptr<MsgStoreTipWindow>> m_windows;
    std::vector<std::shared_ptr<std::vector<char16_t>>> m_texts;
};

} // namespace Msg
