#include "modules/dealing/session/base/generatorpasswords.h"

#include "common/settings/csettings.h"

namespace ids {

GeneratorPasswords& GeneratorPasswords::Instance()
{
    static GeneratorPasswords passwords;
    return passwords;
}

void GeneratorPasswords::Load(const Common::CSettings& node)
{
    Reset();
    if (node.IsAttribute(QStringLiteral("DemoServicePassword")))
        m_demoService = node.GetAttribute(QStringLiteral("DemoServicePassword")).toLatin1();
    if (node.IsAttribute(QStringLiteral("AccountGenerationPassword")))
        m_accountGeneration = node.GetAttribute(QStringLiteral("AccountGenerationPassword")).toLatin1();
}

void GeneratorPasswords::Reset()
{
    m_demoService = QByteArrayLiteral("QuillanBrookfield");
    m_accountGeneration = QByteArrayLiteral("ProvisionalSecret");
}

} // namespace ids
