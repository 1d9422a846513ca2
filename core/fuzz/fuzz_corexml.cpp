// The core's serializer messages over a memory document read from arbitrary text, driven as
// a module drives them: every element is counted, sized and copied out into buffers of the
// sizes the core gave, written back, and the document written to memory and read again.
#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "core/xml/ccorexml.h"
#include "core/xml/serialize.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Passes the pointers as message parameters, as a module would; the callers below take 0 as
// success.
int send(unsigned message, const void* p1, const void* p2 = nullptr)
{
    return CCoreXml::ReceiveMessage(message, ZQ_WPARAM(p1), ZQ_LPARAM(p2));
}

// Visits a node and its children depth first. The budget is shared by reference, so it limits the
// whole tree and not one branch.
void walk(void* serializer, void* node, int depth, int& budget)
{
    // The root has depth 0, so 17 levels are visited at most. A budget of 512 lets 512 nodes
    // through; the depth test comes first, so a node that is too deep costs nothing.
    if (depth > 16 || --budget < 0)
        return;
    coreSzNode ref {};
    ref.serializer = serializer;
    ref.node = node;
    int count = 0;
    send(CORE_SZ_GET_COUNT_ITEMS, &ref, &count);
    if (count <= 0 || count > 256)
        return;
    // One entry more than needed, so the wrong count below still describes real memory.
    std::vector<int32_t> sizes(static_cast<size_t>(count) + 1);
    // An array whose count differs from the node's must be refused; success here stops the run.
    r2::coreSzIntArray wrong { count + 1, sizes.data() };
    if (send(CORE_SZ_GET_SIZE_OF_DATA, &ref, &wrong) == 0)
        __builtin_trap();
    r2::coreSzIntArray right { count, sizes.data() };
    if (send(CORE_SZ_GET_SIZE_OF_DATA, &ref, &right) != 0)
        __builtin_trap();
    std::vector<r2::coreSzItem> items(static_cast<size_t>(count));
    std::vector<std::vector<char16_t>> buffers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::memset(&items[size_t(i)], 0, sizeof(r2::coreSzItem));
        // Short values inline, long ones in a buffer of exactly the size the core gave.
        if (sizes[size_t(i)] <= 255) {
            items[size_t(i)].isInline = 1;
            items[size_t(i)].capacity = 255;
        } else {
            // A size of 255 still goes inline, 256 gets a buffer of 256 units. The buffers must
            // live until the items are copied back.
            buffers[size_t(i)].resize(size_t(sizes[size_t(i)]));
            items[size_t(i)].buffer = buffers[size_t(i)].data();
            items[size_t(i)].capacity = sizes[size_t(i)];
        }
    }
    r2::coreSzArrayItem array { count, items.data() };
    send(CORE_SZ_COPY_TO_ARRAY, &ref, &array);
    for (const r2::coreSzItem& item : items) {
        // The name must have a zero byte inside its field, or reading it as text would run past
        // the end.
        if (!std::memchr(item.name, 0, sizeof(item.name)))
            __builtin_trap();
        if (item.kind == 1 && item.node)
            walk(serializer, item.node, depth + 1, budget);
    }
    // Sent after the recursion, so children are written back before their parent.
    send(CORE_SZ_COPY_FROM_ARRAY, &ref, &array);
}

std::vector<unsigned char> written(r2::coreSzCreateMemo& memo)
{
    send(CORE_SZ_WRITE_TO_BUFFER, &memo);
    // The first message gives the size, the second fills the bytes. A negative size becomes 0, as
    // converting it to size_t would ask for a huge buffer.
    std::vector<unsigned char> bytes(size_t(std::max(memo.size, 0)));
    memo.bytes = bytes.data();
    send(CORE_SZ_GET_MEMO, &memo);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Xerces must be initialized before it parses; libFuzzer calls this once, ahead of the first
    // input.
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs above 262144 bytes are skipped, which also keeps the size within an int.
    if (size > 1 << 18)
        return 0;
    std::vector<unsigned char> input(data, data + size);
    r2::coreSzCreateMemo memo { int(size), input.data(), nullptr };
    send(CORE_SZ_START_MEMO, &memo);
    // A serializer is demanded for any text, even one that is not XML; the root may be null, and
    // then only the walk is skipped.
    if (!memo.serializer)
        __builtin_trap();
    if (void* root = static_cast<xml::Serialize*>(memo.serializer)->GetRoot()) {
        int budget = 512;
        walk(memo.serializer, root, 0, budget);
    }
    std::vector<unsigned char> text = written(memo);
    // Reads the core's own output again. Only the serializer is checked, not that both documents
    // are equal.
    r2::coreSzCreateMemo again { int(text.size()), text.data(), nullptr };
    send(CORE_SZ_START_MEMO, &again);
    if (!again.serializer)
        __builtin_trap();
    written(again);
    return 0;
}
