#pragma once

#include <atomic>

// Intrusive reference count of the job and socket subjects. The count is atomic because the
// owner and the worker thread release their references on different threads.
class ReferenceCounter
{
public:
    ReferenceCounter() = default;
    ReferenceCounter(const ReferenceCounter&) = delete;
    ReferenceCounter& operator=(const ReferenceCounter&) = delete;
    virtual ~ReferenceCounter() = default;

    void AddReference() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    // Answers true when this was the last reference.
    bool RemoveReference() const { return m_count.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    int GetReferenceCount() const { return m_count.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int> m_count { 0 };
};

inline void intrusive_ptr_add_ref(const ReferenceCounter* object)
{
    object->AddReference();
}

inline void intrusive_ptr_release(const ReferenceCounter* object)
{
    if (object->RemoveReference())
        delete object;
}
