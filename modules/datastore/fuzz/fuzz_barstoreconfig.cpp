// The bar store's "tavrin.cfg" from arbitrary bytes: a data folder is either the default or
// a name of at most 1024 bytes of local 8-bit text.
#include "common/fuzz/fuzzinput.h"
#include "modules/datastore/file/barstoreconfig.h"

#include <xercesc/util/PlatformUtils.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("tavrin.cfg"), data, size);
    const BarStoreConfig config = BarStoreConfig::Read(path);
    if (config.pathData.toLocal8Bit().size() > 1024 + 3)
        __builtin_trap();
    return 0;
}
