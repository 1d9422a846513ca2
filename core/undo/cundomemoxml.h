#pragma once

#include <cstddef>
#include <memory>

// The stored bytes of one undo memo; owns its buffer.
class CUndoMemoXml
{
public:
    CUndoMemoXml() = default;
    CUndoMemoXml(const CUndoMemoXml&) = delete;
    CUndoMemoXml& operator=(const CUndoMemoXml&) = delete;

    // Discards the contents and allocates a fresh buffer of n bytes; nothing for n < 1. Sizes
    // above `limit` fail like an exhausted allocation.
    void ShiftMemo(int n, size_t limit);
    // Replaces the contents by a copy of the other memo's bytes; the same limit applies.
    void CopyMemo(const CUndoMemoXml& other, size_t limit);

    unsigned char* data() const { return m_buffer.get(); }
    int length() const { return m_length; }

private:
    std::unique_ptr<unsigned char[]> m_buffer;
    int m_length = 0;
};
