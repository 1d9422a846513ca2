#pragma once

#include <QString>

#include <xercesc/sax2/DefaultHandler.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

namespace xml {

class AttrAlloc;
class Encoder;
class Protector;
class Tag;
class TagAlloc;

// Builds the tree of a current-format file or memory text: elements and attributes only.
// Why a document nested deeper than Common::MaxXmlDepth is refused.
constexpr char TooDeepText[] = "elements nested too deep";

class XercescXmlHandler : public XERCES_CPP_NAMESPACE::DefaultHandler
{
public:
    // Raised at the first fatal parse error; carries the parser's message.
    class XercescXmlHandlerError : public std::runtime_error
    {
    public:
        explicit XercescXmlHandlerError(const std::string& text)
            : std::runtime_error(text)
        {
        }
    };

    XercescXmlHandler(TagAlloc& tags, AttrAlloc& attrs);

    void setEncoder(std::shared_ptr<Encoder> encoder) { m_encoder = std::move(encoder); }
    void setProtector(std::shared_ptr<Protector> protector) { m_protector = std::move(protector); }

    // The root once the document has ended.
    Tag* root() const { return m_current; }

    void startDocument() override;
    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
        const XERCES_CPP_NAMESPACE::Attributes& attrs) override;
    void endElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) override;
    void processingInstruction(const XMLCh* target, const XMLCh* data) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& exc) override;
    // No external entity or DTD is ever fetched.
    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(const XMLCh* publicId, const XMLCh* systemId) override;

private:
    TagAlloc& m_tags;
    AttrAlloc& m_attrs;
    std::vector<Tag*> m_stack;
    std::shared_ptr<Encoder> m_encoder;
    std::shared_ptr<Protector> m_protector;
    Tag* m_current = nullptr;
};

// Parses the source into the handler with the reader's safe settings; throws the
// handler's error on the first fatal error.
void ParseWithXerces(const XERCES_CPP_NAMESPACE::InputSource& source, XercescXmlHandler& handler);

} // namespace xml
