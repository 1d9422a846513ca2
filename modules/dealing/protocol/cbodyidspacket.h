#pragma once

#include <cstdint>

// The bytes of one frame body, in a block of its own.
class CBodyIdsPacket
{
public:
    CBodyIdsPacket() = default;
    CBodyIdsPacket(const CBodyIdsPacket& other);
    CBodyIdsPacket& operator=(const CBodyIdsPacket& other);
    ~CBodyIdsPacket();

    // Replaces the bytes with n bytes of src; a null src reserves n zeroed bytes and leaves
    // the body empty. n <= 0 empties it.
    void copyMemo(const void* src, int n);
    // Empties the body and makes room for n bytes that CatData fills.
    void Reserve(int n);
    // Appends n > 0 bytes.
    void CatData(const void* src, int n);
    void freeData();

    int GetSize() const { return m_size; }
    const char* GetData() const { return m_data; }

private:
    int32_t m_size = 0;
    int32_t m_capacity = 0;
    char* m_data = nullptr;
};
