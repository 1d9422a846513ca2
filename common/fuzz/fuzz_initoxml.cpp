// The INI-to-XML conversion over arbitrary file text, under the three names whose dialects
// differ, followed by the settings reader over whatever the conversion left.
#include "common/fuzz/fuzzinput.h"
#include "common/settings/conversion/converttoxml.h"
#include "common/settings/csettingsio.h"

#include <xercesc/util/PlatformUtils.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = { "transport.cfg", "gm.cfg", "tavrin.cfg" };
    const char* name = names[size % 3];
    const QString path = ZqFuzz::writeInput(QString::fromLatin1(name), data, size);
    Common::ConvertToXml(path);
    Common::CSettingsIO settings(Common::CSettings::ReturnDummy, QStringLiteral("root"));
    settings.Open(path, Common::CSettings::ReturnDummy);
    return 0;
}
