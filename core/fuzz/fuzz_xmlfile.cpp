// The core's XML file readers over arbitrary file text: the current format through
// Xerces (with the bad-character repair) and, for files without the format marker,
// the legacy reader. The tree read is written back out.
#include "common/fuzz/fuzzinput.h"
#include "core/xml/serialize.h"

#include <xercesc/util/PlatformUtils.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("state.xml"), data, size);
    xml::Serialize file(path, 0);
    if (file.GetRoot())
        file.WriteToBuffer();
    xml::Serialize legacy(path, 1);
    legacy.ReadFromFileOld();
    legacy.Clear();
    return 0;
}
