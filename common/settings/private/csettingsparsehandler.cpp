/*
 * Lets a parse run on through warnings and validity errors, stops it with an exception on a fatal
 * one, and answers outside entities with empty input.
 */
#include "common/settings/private/csettingsparsehandler.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

XERCES_CPP_NAMESPACE_USE

namespace Common {
namespace Private {

void CSettingsParseHandler::warning(const SAXParseException&) { }

void CSettingsParseHandler::error(const SAXParseException&) { }

void CSettingsParseHandler::fatalError(const SAXParseException& exception)
{
    m_failed = true;
    m_failureText = QStringLiteral("line %1, column %2: %3")
                        .arg(exception.getLineNumber())
                        .arg(exception.getColumnNumber())
                        .arg(QString::fromUtf16(exception.getMessage()));
    // The text is stored before the throw because ParseBytes reads it from this object afterwards.
    throw exception;
}

InputSource* CSettingsParseHandler::resolveEntity(const XMLCh* const, const XMLCh* const systemId)
{
    static const XMLByte nothing[1] = { 0 };
    // The parser deletes the returned source; the static buffer stays, as the last argument says
    // it is not adopted.
    return new MemBufInputSource(nothing, 0, systemId ? systemId : u"", false);
}

void CSettingsParseHandler::resetErrors()
{
    m_failed = false;
    m_failureText.clear();
}

} // namespace Private
} // namespace Common
