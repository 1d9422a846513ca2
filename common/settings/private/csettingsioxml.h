#pragma once

#include "common/settings/private/csettingsioimpl.h"

#include <QByteArray>

#include <memory>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XercesDOMParser;
class DOMDocument;
class SecurityManager;
XERCES_CPP_NAMESPACE_END

namespace Common {
namespace Private {

class CSettingsParseHandler;

// A Xerces DOM document: either parsed (the parser owns it) or created empty.
class CSettingsIOXml : public CSettingsIOImpl
{
public:
    CSettingsIOXml();
    ~CSettingsIOXml() override;

    CSettingsImpl* GetRoot() override;
    bool Serialize(QString& out, const CSettingsImpl* root) const override;
    bool Save(const QString& path, const CSettingsImpl* root) override;

    // Forwarders to the members below; false for a null target.
    static bool Open(const QString& path, CSettingsIOXml* target);
    static bool Create(const QString& rootName, CSettingsIOXml* target);
    static bool Parse(const QString& text, CSettingsIOXml* target);

    // Each answers whether a document with a root element now exists.
    bool ParserDocument(const QString& path);
    bool CreateDocument(const QString& rootName);
    bool ParseBuffer(const QString& text);

    // Why the last parse failed, for the log.
    QString FailureText() const { return m_failureText; }

private:
    bool ParseBytes(const QByteArray& bytes, bool utf16);
    bool Write(QByteArray& out, const CSettingsImpl* root, bool pretty) const;

    std::unique_ptr<XERCES_CPP_NAMESPACE::XercesDOMParser> m_parser;
    std::unique_ptr<CSettingsParseHandler> m_errorHandler;
    std::unique_ptr<XERCES_CPP_NAMESPACE::SecurityManager> m_securityManager;
    XERCES_CPP_NAMESPACE::DOMDocument* m_createdDocument = nullptr;
    QString m_failureText;
};

} // namespace Private
} // namespace Common
