// The core's memory reader over arbitrary text. A tree it reads is written to memory and
// must read back to the same text.
#include "common/fuzz/fuzzinput.h"
#include "core/xml/serialize.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <vector>

namespace {

QByteArray written(xml::Serialize& tree)
{
    const int length = tree.WriteToBuffer();
    if (length <= 0)
        return QByteArray();
    std::vector<unsigned char> out(size_t(length) + 1);
    tree.GetXmlBuffer(out.data());
    return QByteArray(reinterpret_cast<const char*>(out.data()), length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    xml::Serialize first(data, int(size));
    if (!first.GetRoot())
        return 0;
    const QByteArray text = written(first);
    first.Clear();
    xml::Serialize second(reinterpret_cast<const unsigned char*>(text.constData()), int(text.size()));
    const QByteArray again = second.GetRoot() ? written(second) : QByteArray();
    second.Clear();
    if (again != text)
        __builtin_trap();
    return 0;
}
