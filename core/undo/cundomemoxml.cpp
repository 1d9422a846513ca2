/*
 * Allocates and copies the bytes of a memo. Both functions drop the old contents first, so after a
 * failure the memo is empty with length 0.
 */
#include "core/undo/cundomemoxml.h"

#include "core/undo/undoexception.h"

#include <cstring>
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

void CUndoMemoXml::CopyMemo(const CUndoMemoXml& other, size_t limit)
{
    // Copying onto itself must stop here, since the reset below would free the source.
    if (&other == this)
        return;
    m_buffer.reset();
    m_length = 0;
    if (other.m_length < 1)
        return;
    const size_t n = size_t(other.m_length);
    unsigned char* fresh = n <= limit ? new (std::nothrow) unsigned char[n] : nullptr;
    if (!fresh)
        throw UndoException("Undo error <CUndoMemoXml::CopyMemo>");
    std::memcpy(fresh, other.m_buffer.get(), n);
    m_buffer.reset(fresh);
    m_length = other.m_length;
}
