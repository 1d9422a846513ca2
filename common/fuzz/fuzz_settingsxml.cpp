// The settings reader over arbitrary XML text: the tree is walked, written out, and the
// written text must read back to the same text.
#include "common/fuzz/fuzzinput.h"
#include "common/settings/csettingsio.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace {

void walk(const Common::CSettings& node, int depth)
{
    if (depth > 64)
        return;
    const unsigned attributes = node.AttributesCount();
    for (unsigned i = 0; i < attributes && i < 64; ++i)
        node.GetAttribute((unsigned long)i);
    node.GetAttribute<int>(QStringLiteral("id"));
    node.GetAttribute<double>(QStringLiteral("value"));
    for (auto child = node.begin(); child != node.end(); ++child)
        walk(*child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(ZqFuzz::bytes(data, size));
    Common::CSettingsIO first(Common::CSettings::ReturnDummy, QStringLiteral("root"));
    if (!first.Parse(text, Common::CSettings::ReturnDummy))
        return 0;
    walk(first, 0);
    QString written;
    if (!first.Serialize(written))
        return 0;
    // The written text holds one UTF-8 byte per character.
    const QString reread = QString::fromUtf8(written.toLatin1());
    Common::CSettingsIO second(Common::CSettings::ReturnDummy, QStringLiteral("root"));
    QString again;
    if (!second.Parse(reread, Common::CSettings::ReturnDummy) || !second.Serialize(again) || again != written)
        __builtin_trap();
    return 0;
}
