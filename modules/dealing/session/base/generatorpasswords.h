#pragma once

#include <QByteArray>

namespace Common {
class CSettings;
}

namespace ids {

// The passwords of the two generated-account logins, settings of the module: the demo-service
// password of the demo requester and the account-generation password of the account session.
// Never logged.
class GeneratorPasswords
{
public:
    static GeneratorPasswords& Instance();

    // Attributes "DemoServicePassword" and "AccountGenerationPassword" of the node; an absent
    // one keeps its default.
    void Load(const Common::CSettings& node);
    void Reset();

    QByteArray DemoServicePassword() const { return m_demoService; }
    QByteArray AccountGenerationPassword() const { return m_accountGeneration; }

private:
    GeneratorPasswords() { Reset(); }

    QByteArray m_demoService;
    QByteArray m_accountGeneration;
};

} // namespace ids
