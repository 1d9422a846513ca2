#include "framework/tips/msgstoretipwindow.h"

#include <cstring>

int MsgStoreTipWindow::SetHintMsg(const QString* hint, std::vector<char16_t>& buffer)
{
    if (!hint || hint->isEmpty())
        return 0;
    const int size = int(hint->size()) + 1;
    buffer.assign(size_t(size), u'\0');
    std::memcpy(buffer.data(), hint->utf16(), size_t(hint->size()) * sizeof(char16_t));
    text = buffer.data();
    textLength = size;
    return size;
}
