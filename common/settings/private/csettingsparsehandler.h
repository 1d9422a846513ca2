#pragma once

#include <QString>

#include <xercesc/sax/HandlerBase.hpp>

namespace Common {
namespace Private {

// Errors and warnings of a settings parse are ignored (no grammar is ever supplied, so
// validity errors are expected); a fatal error ends the parse and is remembered.
// Outside entities and DTDs resolve to nothing, so a file or packet never makes the
// parser read another file or fetch a URL.
class CSettingsParseHandler : public XERCES_CPP_NAMESPACE::HandlerBase
{
public:
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(
        const XMLCh* const publicId, const XMLCh* const systemId) override;
    void resetErrors() override;

    bool HasFailed() const { return m_failed; }
    QString FailureText() const { return m_failureText; }

private:
    bool m_failed = false;
    QString m_failureText;
};

} // namespace Private
} // namespace Common
