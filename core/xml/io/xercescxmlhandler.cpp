/*
 * Turns the SAX events of a Xerces parse into a tree of tags. The stack holds the elements still
 * open; a tag gets its attributes at its start and joins its parent at its end, so after the last
 * end m_current is the root. The format instruction changes how later names and values are
 * unescaped. ParseWithXerces ties a handler to a reader, and errors leave it as exceptions.
 */
#include "core/xml/io/xercescxmlhandler.h"

#include "common/files/savefile.h"

#include "core/xml/escape/protectorv1.h"
#include "core/xml/escape/protectorv2.h"
#include "core/xml/io/emptyencoder.h"
#include "core/xml/tree/attralloc.h"
#include "core/xml/tree/tagalloc.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

namespace xml {

namespace {

// Unit for unit: a decoder would drop a leading U+FEFF of a name or value as a byte order mark.
QString toQString(const XMLCh* text)
{
    return text ? QStringView(text).toString() : QString();
}

// Entity expansions allowed in one document before the parse is stopped.
constexpr XMLSize_t EntityExpansionLimit = 10000;

} // namespace

XercescXmlHandler::XercescXmlHandler(TagAlloc& tags, AttrAlloc& attrs)
    : m_tags(tags)
    , m_attrs(attrs)
    , m_encoder(std::make_shared<EmptyEncoder>())
    , m_protector(std::make_shared<ProtectorV1>())
{
}

void XercescXmlHandler::startDocument()
{
    m_current = nullptr;
}

void XercescXmlHandler::startElement(
    const XMLCh*, const XMLCh* localname, const XMLCh*, const Attributes& attrs)
{
    // Checked here, so that no walker of the tree ever meets a deeper one.
    if (m_stack.size() >= size_t(Common::MaxXmlDepth))
        throw XercescXmlHandlerError(TooDeepText);
    Tag* tag = m_tags.malloc();
    if (!tag)
        throw XercescXmlHandlerError("out of memory");
    tag->item.name = m_encoder->toUnicode(m_protector->UnProtectTag(toQString(localname)));
    m_current = tag;
    m_stack.push_back(tag);
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        Item* item = m_attrs.malloc();
        if (!item)
            continue;
        // An attribute name is decoded but not unescaped, unlike the element name and the value.
        item->name = m_encoder->toUnicode(toQString(attrs.getLocalName(i)));
        item->value = m_encoder->toUnicode(m_protector->UnProtectAttr(toQString(attrs.getValue(i))));
        tag->AddAttr(item);
    }
}

void XercescXmlHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*)
{
    if (m_stack.empty())
        return;
    m_stack.pop_back();
    if (!m_stack.empty()) {
        // For <a><b/></a>, the end of b leaves a on the stack, adds b to it and makes a current.
        // The end of a empties the stack and leaves a in m_current as the root.
        m_stack.back()->AddChild(m_current);
        m_current = m_stack.back();
    }
}

void XercescXmlHandler::processingInstruction(const XMLCh* target, const XMLCh* data)
{
    // The instruction works from here on, so it has to stand before the root element.
    if (toQString(target) == QLatin1String("quorvel")
        && toQString(data).contains(QLatin1String("subst=\"1.0\"")))
        m_protector = std::make_shared<ProtectorV2>();
}

void XercescXmlHandler::fatalError(const SAXParseException& exc)
{
    // The exception carries bytes, so the message goes out in the local 8-bit encoding; Serialize
    // turns it back with fromLocal8Bit.
    throw XercescXmlHandlerError(toQString(exc.getMessage()).toLocal8Bit().toStdString());
}

InputSource* XercescXmlHandler::resolveEntity(const XMLCh*, const XMLCh*)
{
    // The input source refers to these bytes without copying them, so they are static. The parser
    // deletes the source it gets; with a length of 0 the entity reads as empty.
    static const XMLByte nothing[] = { 0 };
    return new MemBufInputSource(nothing, 0, "external");
}

void ParseWithXerces(const InputSource& source, XercescXmlHandler& handler)
{
    // Declared before the reader, which keeps just a pointer to it, so that it is destroyed after
    // the reader.
    SecurityManager security;
    security.setEntityExpansionLimit(EntityExpansionLimit);
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    // The reader may go on after a fatal error, but fatalError throws, so the first one still ends
    // the parse.
    reader->setFeature(XMLUni::fgXercesContinueAfterFatalError, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, &security);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    reader->setEntityResolver(&handler);
    reader->parse(source);
}

} // namespace xml
