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

// Subjects are always made with new. A subject that is a QObject first holds its count at an
// offset, and GCC, inlining a reset, takes the virtual delete for a free of that inner address.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
#endif
inline void intrusive_ptr_release(const ReferenceCounter* object)
{
    if (object->RemoveReference())
        delete object;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
