/*
 * Loads, creates and writes the XML document behind a settings tree with Xerces. Files and strings
 * both end in ParseBytes, which builds a new parser, while CreateDocument makes a document without
 * one; each drops what the other left, so at most one document is held. Writing goes from a node
 * back to its document, through Write into memory, and from there to a string or a file. Nodes
 * point into the document, so they must not be used once it is replaced or this object is
 * destroyed.
 */
#include "common/settings/private/csettingsioxml.h"

#include "common/files/savefile.h"
#include "common/settings/private/csettingsparsehandler.h"
#include "common/settings/private/csettingsxml.h"

#include <QFile>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

XERCES_CPP_NAMESPACE_USE

namespace Common {
namespace Private {

namespace {

// Enough for any hand-written internal entity; stops "billion laughs" documents early.
const XMLSize_t EntityExpansionLimit = 100;

void SetParameter(DOMConfiguration* configuration, const XMLCh* name, bool value)
{
    if (configuration->canSetParameter(name, value))
        configuration->setParameter(name, value);
}

// The name has to give the byte order, since the units need not start with a byte order mark: on a
// little-endian host A is the bytes 41 00, which read the other way would be U+4100.
const XMLCh* HostUtf16Encoding()
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return u"UTF-16LE";
#else
    return u"UTF-16BE";
#endif
}

// The pretty-printer adds its own line breaks around the white space that a parsed file
// keeps between its elements, so every save of a hand-edited file would grow it. The
// tree never shows text nodes, so their outer white space can go before the file is
// written.
void TrimText(DOMNode* parent)
{
    DOMNode* node = parent->getFirstChild();
    while (node) {
        // Taken before the node can be released, after which its sibling link is gone.
        DOMNode* next = node->getNextSibling();
        if (node->getNodeType() == DOMNode::TEXT_NODE) {
            // Only the ends are cut, so blanks between words stay. CDATA sections have their own
            // node type and are left alone.
            const QString text = QString::fromUtf16(node->getNodeValue()).trimmed();
            if (text.isEmpty())
                parent->removeChild(node)->release();
            else
                node->setNodeValue(reinterpret_cast<const XMLCh*>(text.utf16()));
        } else if (node->getNodeType() == DOMNode::ELEMENT_NODE) {
            TrimText(node);
        }
        node = next;
    }
}

// Whether the element tree nests deeper than the readers take; walked without recursion.
bool TooDeep(const DOMNode* root)
{
    // The level of the node being visited. ParseBytes passes the document, so the root element is
    // level 1. Node kinds are not told apart, so text takes a level too: x inside b inside a
    // reaches 3.
    int depth = 1;
    const DOMNode* node = root->getFirstChild();
    while (node) {
        if (depth > MaxXmlDepth)
            return true;
        if (const DOMNode* child = node->getFirstChild()) {
            node = child;
            ++depth;
            continue;
        }
        // A node with neither children nor a next sibling sends the walk up until an ancestor has
        // a sibling left; coming back to the root means the whole tree was within the limit.
        while (!node->getNextSibling()) {
            node = node->getParentNode();
            --depth;
            if (!node || node == root)
                return false;
        }
        node = node->getNextSibling();
    }
    return false;
}

} // namespace

CSettingsIOXml::CSettingsIOXml() = default;

CSettingsIOXml::~CSettingsIOXml()
{
    // The parser holds plain pointers to the error handler and the security manager. Members are
    // destroyed in reverse order of declaration, which would delete those two first, so the parser
    // goes explicitly before them.
    m_parser.reset();
    if (m_createdDocument)
        m_createdDocument->release();
}

CSettingsImpl* CSettingsIOXml::GetRoot()
{
    DOMDocument* document = m_createdDocument ? m_createdDocument
        : m_parser                            ? m_parser->getDocument()
                                              : nullptr;
    return new CSettingsXml(document ? document->getDocumentElement() : nullptr);
}

bool CSettingsIOXml::Open(const QString& path, CSettingsIOXml* target)
{
    return target && target->ParserDocument(path);
}

bool CSettingsIOXml::Create(const QString& rootName, CSettingsIOXml* target)
{
    return target && target->CreateDocument(rootName);
}

bool CSettingsIOXml::Parse(const QString& text, CSettingsIOXml* target)
{
    return target && target->ParseBuffer(text);
}

bool CSettingsIOXml::CreateDocument(const QString& rootName)
{
    m_parser.reset();
    if (m_createdDocument) {
        m_createdDocument->release();
        m_createdDocument = nullptr;
    }
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(u"");
    if (!implementation)
        return false;
    try {
        // The root name is used as given: unlike child names, its blanks do not become
        // underscores. A name that is not an XML name throws, which leaves the pointer null, and
        // GetRoot then gives a dummy.
        m_createdDocument = implementation->createDocument(
            nullptr, reinterpret_cast<const XMLCh*>(rootName.utf16()), nullptr);
        m_createdDocument->setXmlStandalone(true);
    } catch (const DOMException&) {
        return false;
    }
    return true;
}

bool CSettingsIOXml::ParserDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failureText = file.errorString();
        return false;
    }
    return ParseBytes(file.readAll(), false);
}

bool CSettingsIOXml::ParseBuffer(const QString& text)
{
    // The text's own UTF-16 units, whatever encoding a declaration inside it names.
    return ParseBytes(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2), true);
}

bool CSettingsIOXml::ParseBytes(const QByteArray& bytes, bool utf16)
{
    if (m_createdDocument) {
        m_createdDocument->release();
        m_createdDocument = nullptr;
    }
    m_errorHandler.reset(new CSettingsParseHandler);
    m_securityManager.reset(new SecurityManager);
    m_securityManager->setEntityExpansionLimit(EntityExpansionLimit);
    m_parser.reset(new XercesDOMParser);
    m_parser->setValidationScheme(XercesDOMParser::Val_Always);
    m_parser->setDoNamespaces(true);
    m_parser->setErrorHandler(m_errorHandler.get());
    m_parser->setEntityResolver(m_errorHandler.get());
    m_parser->setLoadExternalDTD(false);
    m_parser->setDisableDefaultEntityResolution(true);
    m_parser->setSecurityManager(m_securityManager.get());
    // Entity content goes straight into the tree. Reference nodes would sit between parent and
    // child, and the searches in CSettingsXml, which step into elements only, would miss what is
    // below them.
    m_parser->setCreateEntityReferenceNodes(false);

    m_failureText.clear();
    // The last argument leaves the buffer with the caller, so bytes must stay alive until parse
    // returns.
    MemBufInputSource source(
        reinterpret_cast<const XMLByte*>(bytes.constData()), bytes.size(), u"bufId", false);
    // File bytes get no fixed encoding, so the byte order mark or the declaration in the file
    // decides.
    if (utf16)
        source.setEncoding(HostUtf16Encoding());
    try {
        m_parser->parse(source);
    } catch (const XMLException& exception) {
        m_failureText = QString::fromUtf16(exception.getMessage());
    } catch (const DOMException& exception) {
        m_failureText = QString::fromUtf16(exception.getMessage());
    } catch (...) {
        // fatalError throws a SAXParseException, which neither catch above takes, so it arrives
        // here with its text already stored in the error handler.
        if (!m_errorHandler->HasFailed())
            m_failureText = QStringLiteral("the parser stopped");
    }
    if (m_errorHandler->HasFailed())
        m_failureText = m_errorHandler->FailureText();
    const DOMDocument* document = m_parser->getDocument();
    if (m_failureText.isEmpty() && document && TooDeep(document)) {
        m_failureText = QStringLiteral("elements nested deeper than %1").arg(MaxXmlDepth);
        m_parser.reset();
        return false;
    }
    return m_failureText.isEmpty() && document && document->getDocumentElement();
}

// The root argument only serves to find the document: all of it is written, even when root is a
// node deep inside. A null or dummy node, or one of another class, gives false, and out changes
// only on success.
bool CSettingsIOXml::Write(QByteArray& out, const CSettingsImpl* root, bool pretty) const
{
    const CSettingsXml* node = dynamic_cast<const CSettingsXml*>(root);
    if (!node || !node->GetElement())
        return false;
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(u"");
    if (!implementation)
        return false;
    DOMImplementationLS* ls = static_cast<DOMImplementationLS*>(implementation);
    bool written = false;
    DOMLSOutput* output = nullptr;
    DOMLSSerializer* serializer = nullptr;
    MemBufFormatTarget target(1023);
    try {
        output = ls->createLSOutput();
        output->setByteStream(&target);
        output->setEncoding(u"UTF-8");
        serializer = ls->createLSSerializer();
        DOMConfiguration* configuration = serializer->getDomConfig();
        SetParameter(configuration, XMLUni::fgDOMWRTFormatPrettyPrint, pretty);
        SetParameter(configuration, XMLUni::fgDOMXMLDeclaration, pretty);
        written = serializer->write(node->GetElement()->getOwnerDocument(), output);
        if (written)
            out = QByteArray(reinterpret_cast<const char*>(target.getRawBuffer()), int(target.getLen()));
    } catch (...) {
        written = false;
    }
    // Both pointers start as null and are released outside the try block, so an exception halfway
    // still frees what was already made.
    if (serializer)
        serializer->release();
    if (output)
        output->release();
    return written;
}

// A character outside ASCII takes several places in out: U+00E9 is the bytes C3 A9 and so becomes
// two characters. Calling toLatin1 on the result gives the UTF-8 bytes back.
bool CSettingsIOXml::Serialize(QString& out, const CSettingsImpl* root) const
{
    QByteArray bytes;
    if (!Write(bytes, root, false))
        return false;
    // One character per byte of the UTF-8 text: the packet layer sends these units as they are.
    out = QString::fromLatin1(bytes);
    return true;
}

bool CSettingsIOXml::Save(const QString& path, const CSettingsImpl* root)
{
    const CSettingsXml* node = dynamic_cast<const CSettingsXml*>(root);
    // This edits the live tree although root is const. Only text nodes are changed or removed, so
    // nodes held elsewhere keep their elements.
    if (node && node->GetElement())
        TrimText(node->GetElement()->getOwnerDocument()->getDocumentElement());
    QByteArray bytes;
    if (!Write(bytes, root, true))
        return false;
    // Written beside the old file and renamed over it: a failed save leaves the old one whole.
    return SaveFile(path, bytes);
}

} // namespace Private
} // namespace Common
