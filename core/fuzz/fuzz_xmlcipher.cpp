// The enciphered-file reader: the first 8 bytes of the input are the key, the rest the file.
#include "api/xmlrecords.h"
#include "common/fuzz/fuzzinput.h"
#include "core/xml/serialize.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    unsigned char key[8];
    std::memcpy(key, data, sizeof key);
    const QString path = ZqFuzz::writeInput(QStringLiteral("cipher.xml"), data + 8, size - 8);
    xml::Serialize file(path, 0);
    coreSzCipher cipher { key, 8 };
    if (file.ReadFromCipherFile(&cipher))
        file.WriteToBuffer();
    // Nothing read may be written back over the file.
    file.Clear();
    return 0;
}
