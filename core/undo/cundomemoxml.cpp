#include "core/undo/cundomemoxml.h"

#include "core/undo/undoexception.h"

#include <new>

void CUndoMemoXml::ShiftMemo(int n, size_t limit)
{
    if (n < 1)
        return;
    m_buffer.reset();
    m_length = 0;
    unsigned char* fresh = size_t(n) <= limit ? new (std::nothrow) unsigned char[size_t(n)] : nullptr;
    if (!fresh)
        throw UndoException("Undo error <CUndoMemoXml::ShiftMemo>");
    m_buffer.reset(fresh);
    m_length = n;
}
