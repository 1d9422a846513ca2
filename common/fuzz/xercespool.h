#pragma once

// A memory manager for Xerces-C in the fuzz targets: the blocks a parse frees are kept by size
// and handed to the next parse. A reader that opens its file for every value it reads parses
// several times per input, and each parse's large buffers would otherwise come fresh from the
// system and fault their pages in, which costs more than the parses themselves. The blocks are
// Xerces' own: the reader's code stays under the address sanitizer's full watch. The pool's own
// code is left out of the coverage the fuzzer follows.

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <mutex>
#include <new>

// The fuzzing compiler's coverage left out of a function; other compilers build the targets as
// plain runners over the corpus and have nothing to leave out.
#if defined(__clang__)
#define ZQ_FUZZ_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define ZQ_FUZZ_UNTRACED
#endif

namespace ZqFuzz {

class XercesPool : public XERCES_CPP_NAMESPACE::MemoryManager
{
public:
    XERCES_CPP_NAMESPACE::MemoryManager* getExceptionMemoryManager() override { return this; }

    ZQ_FUZZ_UNTRACED void* allocate(XMLSize_t size) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (Bucket* bucket = Find(size, false); bucket && bucket->count > 0)
                return static_cast<char*>(bucket->blocks[--bucket->count]) + kHeader;
        }
        void* block = ::operator new(size + kHeader);
        *static_cast<XMLSize_t*>(block) = size;
        return static_cast<char*>(block) + kHeader;
    }

    ZQ_FUZZ_UNTRACED void deallocate(void* pointer) override
    {
        if (!pointer)
            return;
        void* block = static_cast<char*>(pointer) - kHeader;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Bucket* bucket = Find(*static_cast<XMLSize_t*>(block), true);
            if (bucket && bucket->count < kPerSize) {
                bucket->blocks[bucket->count++] = block;
                return;
            }
        }
        ::operator delete(block);
    }

    // Xerces set up over the pool, once per process.
    static void Initialize()
    {
        static XercesPool pool;
        XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(
            XERCES_CPP_NAMESPACE::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &pool);
    }

private:
    static constexpr size_t kHeader = alignof(std::max_align_t);
    static constexpr size_t kSizes = 1024;
    static constexpr int kPerSize = 32;

    struct Bucket
    {
        XMLSize_t size = 0;
        int count = 0;
        void* blocks[kPerSize];
    };

    // The bucket of the size, made when asked and there is room; null otherwise.
    ZQ_FUZZ_UNTRACED Bucket* Find(XMLSize_t size, bool make)
    {
        for (size_t probe = 0, at = (size * 2654435761u) % kSizes; probe < kSizes;
             ++probe, at = (at + 1) % kSizes) {
            Bucket& bucket = m_buckets[at];
            if (bucket.size == size)
                return &bucket;
            if (bucket.size == 0) {
                if (!make)
                    return nullptr;
                bucket.size = size;
                return &bucket;
            }
        }
        return nullptr;
    }

    std::mutex m_mutex;
    Bucket m_buckets[kSizes];
};

} // namespace ZqFuzz
